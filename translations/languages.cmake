# translations/languages.cmake: the one list of the languages the game speaks.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every part of the build reads this list: the window's Language enum and its table of codes
# (language_list.h), the translation files translations/ippodrom_<code>.ts and their compiled .qm,
# the pictures drawn with words in each language, the packaging's translated names, and the tests'
# tables of languages. Each entry is code_TERRITORY:Name: the language's code, the territory of
# its usual desktop (the tests run the game under LANG=code_TERRITORY.UTF-8), and QLocale's name of
# the language, which the Language enum takes. Russian, the language the game is written in,
# comes first; English, which every other desktop gets, second.
set(IPPODROM_LANGUAGES
  ru_RU:Russian
  en_US:English
  uk_UA:Ukrainian
  pl_PL:Polish
  de_DE:German
  fr_FR:French
  es_ES:Spanish
)

set(IPPODROM_LANGUAGE_CODES)
set(IPPODROM_LANGUAGE_LOCALES)
set(IPPODROM_LANGUAGE_NAMES)
foreach(entry IN LISTS IPPODROM_LANGUAGES)
  if(NOT entry MATCHES "^(([a-z][a-z][a-z]?)_[A-Z][A-Z]):([A-Z][A-Za-z]+)$")
    message(FATAL_ERROR "translations/languages.cmake: \"${entry}\" is not code_TERRITORY:Name")
  endif()
  list(APPEND IPPODROM_LANGUAGE_CODES ${CMAKE_MATCH_2})
  list(APPEND IPPODROM_LANGUAGE_LOCALES ${CMAKE_MATCH_1})
  list(APPEND IPPODROM_LANGUAGE_NAMES ${CMAKE_MATCH_3})
endforeach()
list(GET IPPODROM_LANGUAGE_CODES 0 IPPODROM_SOURCE_LANGUAGE)
# The languages the game is translated into, all but its own.
set(IPPODROM_TRANSLATED_LANGUAGES ${IPPODROM_LANGUAGE_CODES})
list(REMOVE_AT IPPODROM_TRANSLATED_LANGUAGES 0)

# The translation file of every language, its own included: the Russian one gives Russian its
# plural forms.
set(IPPODROM_TS_FILES)
foreach(code IN LISTS IPPODROM_LANGUAGE_CODES)
  list(APPEND IPPODROM_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/ippodrom_${code}.ts)
endforeach()

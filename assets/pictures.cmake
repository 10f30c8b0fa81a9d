# assets/pictures.cmake: the one list of the game's pictures, their sizes, densities, languages and icon sizes.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every part of the build reads this file: assets/ embeds the files it names and makes
# picture_list.h of it for the C++ side (the drawing program draws what it lists, the window loads
# and the tests check it), and packaging/ installs the icons.

# The icon's sides in pixels.
set(IPPODROM_ICON_SIZES 16 22 24 32 48 64 128 256)
# The icon once more as a scalable drawing, by the same code; installed, never embedded, so the
# game itself needs no SVG support.
set(IPPODROM_SCALABLE_ICON icon.svg)

# The density ratios every picture is drawn at: 1, and 2 for high-density screens.
set(IPPODROM_PICTURE_SCALES 1 2)

# Every picture as name:WIDTHxHEIGHT, in logical pixels (the size of its file at ratio 1). The
# runner cells horseN_E are horse N (1 to 4, top lane down), element E (0 the runner, 1 to 5 the
# gallop's cells); their sizes differ by a few pixels, as the runners' right edges show.
set(IPPODROM_PICTURES
  background:800x600
  title:151x44
  web:336x35
  mail:284x35
  horse1_0:83x68 horse1_1:83x68 horse1_2:84x70 horse1_3:83x67 horse1_4:85x71 horse1_5:84x70
  horse2_0:83x69 horse2_1:83x69 horse2_2:84x70 horse2_3:82x64 horse2_4:81x69 horse2_5:80x68
  horse3_0:81x68 horse3_1:81x68 horse3_2:82x68 horse3_3:82x65 horse3_4:81x69 horse3_5:82x69
  horse4_0:82x68 horse4_1:82x68 horse4_2:82x69 horse4_3:82x65 horse4_4:82x69 horse4_5:81x68
)
foreach(side IN LISTS IPPODROM_ICON_SIZES)
  list(APPEND IPPODROM_PICTURES icon_${side}:${side}x${side})
endforeach()

# The pictures kept as PNG alone. Every other one is also embedded as its pixels, unpacked by the
# build, so that loading it is a copy: decoding a small PNG costs Qt and libpng a fixed price per
# file on top of its pixels, and the game loads some forty of them as it starts. The background,
# a few megabytes of pixels in each language and density, is decoded; and the icon's large sizes,
# which the window does not show, are only decoded where something asks for them.
set(IPPODROM_PNG_ONLY_PICTURES background icon_128 icon_256)

# The pictures that carry words (the toolbar's labels, the title). Their plain file is Russian, the
# game's own language; every language the game is translated into (translations/languages.cmake)
# has a file of its own for each of them, with the words its translation gives.
set(IPPODROM_WORDED_PICTURES background title)
set(IPPODROM_PICTURE_LANGUAGES ${IPPODROM_TRANSLATED_LANGUAGES})

# ippodrom_picture_file(<out> <name> <language> <scale>): the file of a picture, e.g. "horse1_2.png",
# "background_en.png", "title_en@2x.png". An empty language is the plain (Russian) picture.
function(ippodrom_picture_file out name language scale)
  set(file "${name}")
  if(NOT language STREQUAL "")
    string(APPEND file "_${language}")
  endif()
  if(scale GREATER 1)
    string(APPEND file "@${scale}x")
  endif()
  set(${out} "${file}.png" PARENT_SCOPE)
endfunction()

# ippodrom_picture_languages(<out> <name>): the languages a picture has a file of its own in, besides
# its plain one; empty for a picture without words. Loop over `"" ${out}` for every file.
function(ippodrom_picture_languages out name)
  set(languages)
  if(name IN_LIST IPPODROM_WORDED_PICTURES)
    set(languages ${IPPODROM_PICTURE_LANGUAGES})
  endif()
  set(${out} "${languages}" PARENT_SCOPE)
endfunction()

// language.h: which language the game speaks, and putting its texts and Qt's own into that language.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The Language enum, made from translations/languages.cmake: Russian, English, then the others.
#include <language_list.h>

// The locale variables a program's messages follow, as the environment gives them ("" unset).
struct LocaleVariables {
    QString language;  // LANGUAGE: a list of languages, best first, "fr:de_DE:en"
    QString lcAll;
    QString lcMessages;
    QString lang;
};

// The game's language under these variables, by gettext's rules: the messages locale is the first
// of LC_ALL, LC_MESSAGES and LANG that is set. The first language of LANGUAGE's list that the game
// speaks wins, then the messages locale's; when the game speaks neither, English. A "C" or "POSIX"
// messages locale (or none) means the program's own texts, Russian, and wins over LANGUAGE.
Language languageFor(const LocaleVariables& variables);

// The language the environment asks for.
Language systemLanguage();

// "ru", "en", "de"...: the suffix of the translation files and of the pictures that carry words.
QString languageCode(Language language);

// The game's own translation and Qt's (the context menus of the text boxes and the name list),
// installed on the application for as long as this object lives.
class Translations {
public:
    // Installs the texts of language in place of those installed before. A text that a language's
    // translation lacks comes in English, never in Russian, except in Russian itself, whose own
    // translation gives it its plural forms. False when a translation could not be loaded (the
    // game then shows the texts it was written with).
    bool use(Language language);

private:
    QTranslator m_english;  // under every other language's, for what it lacks
    QTranslator m_game;
    QTranslator m_qt;
};

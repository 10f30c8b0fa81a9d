// language.h: which language the game speaks, and putting its texts and Qt's own into that language.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// Russian is the language the game is written in; English is a translation of it.
enum class Language { Russian, English };

// The game's language for a system that prefers the languages uiLanguages (QLocale's list, best
// first) and whose messages locale is messagesLocale (LC_ALL, else LC_MESSAGES, else LANG). The first
// language of the list that the game speaks wins; when none is, Russian. As with every program that
// speaks gettext's rules, a "C" or "POSIX" messages locale means the program's own texts and wins
// over LANGUAGE.
Language languageFor(const QStringList& uiLanguages, const QString& messagesLocale);

// The language the system asks for: languageFor with QLocale::system() and the environment.
Language systemLanguage();

// "ru" or "en": the suffix of the translation files and of the pictures that carry words.
QString languageCode(Language language);

// The game's own translation and Qt's (the context menus of the text boxes and the name list),
// installed on the application for as long as this object lives.
class Translations {
public:
    // Installs the texts of language in place of those installed before. Russian needs only Qt's
    // own texts, the game's being Russian already. False when a translation could not be loaded
    // (the game then shows the texts it was written with).
    bool use(Language language);

private:
    QTranslator m_game;
    QTranslator m_qt;
};

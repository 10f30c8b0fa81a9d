// language.cpp: choosing the game's language from the system's locale and loading its translations.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QtGlobal>

#include <array>
#include <span>

namespace {

// Each language the game speaks: the one it is written in first, then its translations.
struct Spoken {
    Language language;
    QLocale::Language locale;
    const char* code;
};

constexpr std::array kSpoken = {Spoken{Language::Russian, QLocale::Russian, "ru"},
                                Spoken{Language::English, QLocale::English, "en"}};
constexpr auto kLanguages = [] {
    std::array<Language, kSpoken.size()> languages{};
    for (size_t i = 0; i < kSpoken.size(); ++i) languages[i] = kSpoken[i].language;
    return languages;
}();

const Spoken& spoken(Language language) {
    for (const Spoken& s : kSpoken)
        if (s.language == language) return s;
    Q_UNREACHABLE();
}

QString messagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) return value;
    }
    return QString();
}

bool isPlainLocale(const QString& locale) {
    const QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return name.isEmpty() || name == u"C" || name == u"POSIX";
}

}  // namespace

Language languageFor(const QStringList& uiLanguages, const QString& messagesLocale) {
    if (isPlainLocale(messagesLocale)) return Language::Russian;
    for (const QString& tag : uiLanguages)
        for (const Spoken& s : kSpoken)
            if (QLocale(tag).language() == s.locale) return s.language;
    return Language::Russian;
}

Language systemLanguage() {
    return languageFor(QLocale::system().uiLanguages(), messagesLocale());
}

// Declared for the tests only, in window/tests/every_language.h.
std::span<const Language> gameLanguages() {
    return kLanguages;
}

QString languageCode(Language language) {
    return QString::fromLatin1(spoken(language).code);
}

bool Translations::use(Language language) {
    QCoreApplication::removeTranslator(&m_game);
    QCoreApplication::removeTranslator(&m_qt);
    const QString code = languageCode(language);
    // The game's texts are written in Russian and Qt's in English: each needs a translation in
    // every language but its own.
    bool loaded = true;
    const auto install = [&loaded](QTranslator& translator, const QString& file, const QString& folder) {
        if (translator.load(file, folder)) {
            QCoreApplication::installTranslator(&translator);
        } else {
            qWarning("The translation %s could not be loaded from %s", qPrintable(file), qPrintable(folder));
            loaded = false;
        }
    };
    if (language != Language::Russian) install(m_game, QStringLiteral("ippodrom_") + code, QStringLiteral(":/i18n"));
    if (language != Language::English)
        install(m_qt, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded;
}

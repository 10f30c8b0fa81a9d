// language.cpp: choosing the game's language from the system's locale and loading its translations.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

namespace {

constexpr auto kLanguages = [] {
    std::array<Language, std::size(LanguageList::rows)> languages{};
    for (size_t i = 0; i < languages.size(); ++i) languages[i] = LanguageList::rows[i].language;
    return languages;
}();

const LanguageList::Row& rowOf(Language language) {
    for (const LanguageList::Row& row : LanguageList::rows)
        if (row.language == language) return row;
    Q_UNREACHABLE();
}

// "de_DE.UTF-8@euro" is "de_DE": the code set and the modifier say nothing of the language.
QString localeName(const QString& locale) {
    return locale.section(u'.', 0, 0).section(u'@', 0, 0);
}

bool isPlainLocale(const QString& locale) {
    const QString name = localeName(locale);
    return name.isEmpty() || name == u"C" || name == u"POSIX";
}

std::optional<Language> spokenLanguage(const QString& tag) {
    const QString name = localeName(tag);
    if (isPlainLocale(name)) return std::nullopt;  // QLocale would read "C" as a language
    const QLocale::Language asked = QLocale(name).language();
    for (const LanguageList::Row& row : LanguageList::rows)
        if (row.locale == asked) return row.language;
    return std::nullopt;
}

}  // namespace

Language languageFor(const LocaleVariables& variables) {
    QString messagesLocale;
    for (const QString& value : {variables.lcAll, variables.lcMessages, variables.lang})
        if (!value.isEmpty()) {
            messagesLocale = value;
            break;
        }
    if (isPlainLocale(messagesLocale)) return Language::Russian;
    for (const QString& entry : variables.language.split(u':', Qt::SkipEmptyParts))
        if (const std::optional<Language> language = spokenLanguage(entry)) return *language;
    return spokenLanguage(messagesLocale).value_or(Language::English);
}

Language systemLanguage() {
    return languageFor({qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                        qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")});
}

// Declared for the tests only, in window/tests/every_language.h.
std::span<const Language> gameLanguages() {
    return kLanguages;
}

QString languageCode(Language language) {
    return QString::fromLatin1(rowOf(language).code);
}

bool Translations::use(Language language) {
    for (QTranslator* translator : {&m_english, &m_game, &m_qt}) QCoreApplication::removeTranslator(translator);
    bool loaded = true;
    const auto install = [&loaded](QTranslator& translator, const QString& file, const QString& folder) {
        if (translator.load(file, folder)) {
            QCoreApplication::installTranslator(&translator);
        } else {
            qWarning("The translation %s could not be loaded from %s", qPrintable(file), qPrintable(folder));
            loaded = false;
        }
    };
    const QString game = QStringLiteral(":/i18n");
    // The translator installed last is asked first: English goes under the language's own.
    if (language != Language::Russian && language != Language::English)
        install(m_english, QStringLiteral("ippodrom_en"), game);
    install(m_game, QStringLiteral("ippodrom_") + languageCode(language), game);
    // Qt's own texts are written in English.
    if (language != Language::English)
        install(m_qt, QStringLiteral("qtbase_") + languageCode(language),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded;
}

// window_language_test.cpp: the choice of language, every text whole in its control, Qt's texts in the language.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "caption_label.h"
#include "embedded_fonts.h"
#include "every_language.h"
#include "form_driver.h"
#include "language.h"
#include "test_programs.h"
#include "wording.h"

Q_DECLARE_METATYPE(Language)

namespace {

QString tooBig(QSize need, QSize have) {
    if (need.width() <= have.width() && need.height() <= have.height()) return QString();
    return QStringLiteral("needs %1 × %2, has %3 × %4")
        .arg(need.width())
        .arg(need.height())
        .arg(have.width())
        .arg(have.height());
}

// A label wraps at blanks and shows whole lines only, so its wrapped text must fit its shown lines.
QString labelOverflow(const QLabel* label) {
    const QRect shown = label->contentsRect();
    const QRect text = label->fontMetrics().boundingRect(QRect(shown.topLeft(), QSize(shown.width(), 10000)),
                                                         int(label->alignment()) | Qt::TextWordWrap, label->text());
    return tooBig(text.size(), shown.size());
}

// What the control needs beyond what it has to show its text whole; empty when the text fits.
// A button or an option button must be as large as the style asks for its caption; a panel's
// caption is set into its top border.
QString overflow(const scene::ControlRow& row, QWidget* control) {
    switch (row.kind) {
    case scene::ControlKind::Label: return labelOverflow(static_cast<QLabel*>(control));
    case scene::ControlKind::CommandButton:
    case scene::ControlKind::OptionButton: return tooBig(control->sizeHint(), control->size());
    case scene::ControlKind::Frame: {
        // As the panel paints it: six pixels in, with two pixels of its own colour either side.
        const QString caption = QCoreApplication::translate("Form1", row.text);
        const int width = 6 + control->fontMetrics().horizontalAdvance(caption) + 2 * 2;
        return tooBig(QSize(width, 0), control->size());
    }
    default: return QString();
    }
}

// A menu's entries as they read, without the accelerator marks and the shortcuts after the tab.
QStringList entriesOf(const QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) entries << action->text().section(u'\t', 0, 0).remove(u'&');
    return entries;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void languageFromTheLocale_data();
    void languageFromTheLocale();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void textBoxMenusSpeakTheGamesLanguage_data();
    void textBoxMenusSpeakTheGamesLanguage();
};

// Each row: LANGUAGE, LC_ALL, LC_MESSAGES, LANG ("" unset) and the language they choose. "qaa" is
// reserved for local use, so no release will ever speak it: the example of a language the game lacks.
void LanguageTest::languageFromTheLocale_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<Language>("expected");
    const auto row = [](const char* name, const char* language, const char* lcAll, const char* lcMessages,
                        const char* lang, Language expected) {
        QTest::newRow(name) << QString::fromUtf8(language) << QString::fromUtf8(lcAll) << QString::fromUtf8(lcMessages)
                            << QString::fromUtf8(lang) << expected;
    };
    using enum Language;
    // Each language's own desktop, and another country's.
    row("LANG=ru_RU.UTF-8", "", "", "", "ru_RU.UTF-8", Russian);
    row("LANG=en_US.UTF-8", "", "", "", "en_US.UTF-8", English);
    row("LANG=en_GB.UTF-8", "", "", "", "en_GB.UTF-8", English);
    row("LANG=uk_UA.UTF-8", "", "", "", "uk_UA.UTF-8", Ukrainian);
    row("LANG=pl_PL.UTF-8", "", "", "", "pl_PL.UTF-8", Polish);
    row("LANG=de_DE.UTF-8", "", "", "", "de_DE.UTF-8", German);
    row("LANG=de_AT.UTF-8", "", "", "", "de_AT.UTF-8", German);
    row("LANG=fr_FR.UTF-8", "", "", "", "fr_FR.UTF-8", French);
    row("LANG=fr_CA, no code set", "", "", "", "fr_CA", French);
    row("LANG=es_ES.UTF-8", "", "", "", "es_ES.UTF-8", Spanish);
    row("LANG=es_MX.UTF-8", "", "", "", "es_MX.UTF-8", Spanish);
    row("LANG=de_DE@euro", "", "", "", "de_DE@euro", German);
    // A language the game lacks gets English.
    row("LANG=qaa_QA.UTF-8", "", "", "", "qaa_QA.UTF-8", English);
    row("LANG=be_BY.UTF-8", "", "", "", "be_BY.UTF-8", English);
    row("LANG=pt_BR.UTF-8", "", "", "", "pt_BR.UTF-8", English);
    // No locale keeps the game's own language, whatever LANGUAGE says.
    row("LANG=C", "", "", "", "C", Russian);
    row("LANG=POSIX", "", "", "", "POSIX", Russian);
    row("LANG=C.UTF-8", "", "", "", "C.UTF-8", Russian);
    row("nothing set", "", "", "", "", Russian);
    row("LANGUAGE=en under LANG=C.UTF-8", "en", "", "", "C.UTF-8", Russian);
    row("LANGUAGE=de with nothing else set", "de", "", "", "", Russian);
    row("LANGUAGE=fr under LC_ALL=C", "fr", "C", "", "de_DE.UTF-8", Russian);
    // LANGUAGE's list first, its first language the game speaks.
    row("LANGUAGE=fr under LANG=en_US", "fr", "", "", "en_US.UTF-8", French);
    row("LANGUAGE=qaa:pl:de, Polish the first known", "qaa:pl:de", "", "", "en_US.UTF-8", Polish);
    row("LANGUAGE=uk:ru under LANG=ru_UA", "uk:ru", "", "", "ru_UA.UTF-8", Ukrainian);
    row("LANGUAGE=ru:en over LANG=en_US", "ru:en", "", "", "en_US.UTF-8", Russian);
    row("LANGUAGE=es_ES.UTF-8, with territory and code set", "es_ES.UTF-8", "", "", "de_DE.UTF-8", Spanish);
    row("LANGUAGE=:qaa::de, empty entries", ":qaa::de", "", "", "fr_FR.UTF-8", German);
    // None of LANGUAGE's known: the messages locale's language, else English.
    row("LANGUAGE=qaa under LANG=de_DE", "qaa", "", "", "de_DE.UTF-8", German);
    row("LANGUAGE=qaa:be under LANG=qaa_QA", "qaa:be", "", "", "qaa_QA.UTF-8", English);
    // The messages locale is the first of LC_ALL, LC_MESSAGES, LANG that is set.
    row("LC_ALL=fr_FR over LC_MESSAGES=de_DE and LANG=es_ES", "", "fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", French);
    row("LC_MESSAGES=de_DE over LANG=es_ES", "", "", "de_DE.UTF-8", "es_ES.UTF-8", German);
    row("LC_MESSAGES=en_US under LANG=ru_RU", "", "", "en_US.UTF-8", "ru_RU.UTF-8", English);
    row("LC_ALL=be_BY over LANG=de_DE: English, not LANG's German", "", "be_BY.UTF-8", "", "de_DE.UTF-8", English);
    row("LC_MESSAGES=C over LANG=pl_PL", "", "", "C", "pl_PL.UTF-8", Russian);
}

void LanguageTest::languageFromTheLocale() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(Language, expected);
    QCOMPARE(languageFor({language, lcAll, lcMessages, lang}), expected);
}

void LanguageTest::everyTextFitsItsControl_data() {
    QTest::addColumn<Language>("language");
    for (Language language : gameLanguages()) QTest::newRow(qPrintable(languageCode(language))) << language;
}

// At the embedded fonts and sizes, with every panel shown: the captions the controls are made with,
// then the lines the window words.
void LanguageTest::everyTextFitsItsControl() {
    QFETCH(Language, language);
    Translations translations;
    QVERIFY(translations.use(language));
    FormDriver driver(1, language);
    for (scene::Id panelOpener : {scene::Id::i_inf_0, scene::Id::reg_i_0, scene::Id::Stavka_0}) driver.click(panelOpener);
    QStringList tooLong;
    int checked = 0;
    for (const scene::ControlRow& row : scene::controlTable()) {
        if (QByteArrayView(row.text).isEmpty()) continue;
        const QString shortBy = overflow(row, driver.find(row.id));
        if (!shortBy.isEmpty())
            tooLong << QStringLiteral("%1 \"%2\": %3")
                           .arg(controlName(row.id), QCoreApplication::translate("Form1", row.text), shortBy);
        ++checked;
    }
    QVERIFY(checked > 0);

    // The lines the window words while the game runs, at every horse and at credits of each size.
    auto* winner = driver.find<QLabel>(scene::Id::Label1);
    auto* credit = driver.find<QLabel>(scene::Id::st_label2);
    QList<std::pair<QLabel*, QString>> worded;
    for (int horse = 1; horse <= game::kHorses; ++horse) worded.append({winner, winnerLine(horse)});
    // Each plural form of every language, and the widest numbers.
    for (int amount : {0, 1, 2, 5, 21, 22, 1001, 2000, 32767}) worded.append({credit, creditLine(amount)});
    for (const auto& [label, line] : worded) {
        label->setText(line);
        const QString shortBy = labelOverflow(label);
        if (!shortBy.isEmpty()) tooLong << QStringLiteral("%1 \"%2\": %3").arg(label->objectName(), line, shortBy);
    }
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(u"; ")));
}

void LanguageTest::textBoxMenusSpeakTheGamesLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("script");  // the letters every entry is written in
    for (Language language : gameLanguages()) {
        const bool cyrillic = QLocale(languageCode(language)).script() == QLocale::CyrillicScript;
        QTest::newRow(qPrintable(languageCode(language)))
            << language << (cyrillic ? QStringLiteral("\\p{Cyrillic}") : QStringLiteral("\\p{Latin}"));
    }
}

// The right-click menu of the name box, the amount box and the name list's text field, as the
// player opens it over the shown panels.
void LanguageTest::textBoxMenusSpeakTheGamesLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, script);
    Translations translations;
    QVERIFY(translations.use(language));
    FormDriver driver(1, language);
    const QRegularExpression onlyScript(QStringLiteral("^(%1|\\s)+$").arg(script));
    // Each panel opened before its field is tried; the stakes panel lies in front of the registration panel.
    struct Field {
        const char* name;
        scene::Id panelOpener;
        QWidget* widget;
    };
    const Field fields[] = {{"reg_text1", scene::Id::reg_i_0, driver.find(scene::Id::reg_text1)},
                            {"st_text1", scene::Id::Stavka_0, driver.find(scene::Id::st_text1)},
                            {"st_combo1's text field", scene::Id::Stavka_0, driver.find<QComboBox>(scene::Id::st_combo1)->lineEdit()}};
    for (const auto& [name, panelOpener, field] : fields) {
        driver.click(panelOpener);
        QVERIFY(field->isVisible());
        const QPoint at = field->mapTo(&driver.form(), field->rect().center());
        QTest::mouseClick(driver.form().windowHandle(), Qt::RightButton, {}, at);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        const QStringList entries = entriesOf(menu);
        QCOMPARE(entries.size(), 7);  // undo, redo, cut, copy, paste, delete, select all
        // Qt's own English, which a language without Qt's translation would show.
        const QStringList english{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString& entry = entries[i];
            QVERIFY2(onlyScript.match(entry).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(name, entry)));
            if (language != Language::English)
                QVERIFY2(entry != english[i], qPrintable(QStringLiteral("%1: %2 in English").arg(name, entry)));
            else
                QCOMPARE(entry, english[i]);
        }
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
}

WINDOW_TEST_PROGRAM("window_language_test", LanguageTest, WindowTests::Application::AsQTestMain);
#include "window_language_test.moc"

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

// The lists are those QLocale::system().uiLanguages() gives for the variables named.
void LanguageTest::languageFromTheLocale_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("messagesLocale");
    QTest::addColumn<Language>("expected");
    const QStringList english{"en-US", "en-Latn-US", "en"};
    const QStringList russian{"ru-RU", "ru-Cyrl-RU", "ru"};
    QTest::newRow("LANG=en_US.UTF-8") << english << "en_US.UTF-8" << Language::English;
    QTest::newRow("LANG=en_GB, no bare en in the list")
        << QStringList{"en-GB", "en-Latn-GB"} << "en_GB.UTF-8" << Language::English;
    QTest::newRow("LANG=ru_RU.UTF-8") << russian << "ru_RU.UTF-8" << Language::Russian;
    QTest::newRow("LANG=C") << QStringList{"C"} << "C" << Language::Russian;
    QTest::newRow("LANG=POSIX") << QStringList{"C"} << "POSIX" << Language::Russian;
    QTest::newRow("nothing set") << QStringList{"C"} << "" << Language::Russian;
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de_DE.UTF-8" << Language::Russian;
    QTest::newRow("LANGUAGE=de:en, English the first known")
        << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"} << "de_DE.UTF-8" << Language::English;
    QTest::newRow("LANGUAGE=ru:en over LANG=en_US")
        << QStringList{"ru", "ru-Cyrl-RU", "ru-RU", "en", "en-Latn-US", "en-US"} << "en_US.UTF-8" << Language::Russian;
    QTest::newRow("LANGUAGE=en is ignored under LANG=C.UTF-8")
        << QStringList{"en", "en-Latn-US", "en-US"} << "C.UTF-8" << Language::Russian;
    QTest::newRow("LC_MESSAGES=en_US.UTF-8 under LANG=ru_RU") << english << "en_US.UTF-8" << Language::English;
}

void LanguageTest::languageFromTheLocale() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, messagesLocale);
    QFETCH(Language, expected);
    QCOMPARE(languageFor(uiLanguages, messagesLocale), expected);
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
    for (int amount : {0, 1, 2, 2000, 32767}) worded.append({credit, creditLine(amount)});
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
    QTest::newRow("Russian") << Language::Russian << QStringLiteral("\\p{Cyrillic}");
    QTest::newRow("English") << Language::English << QStringLiteral("\\p{Latin}");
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
        for (const QString& entry : entries)
            QVERIFY2(onlyScript.match(entry).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(name, entry)));
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
}

WINDOW_TEST_PROGRAM("window_language_test", LanguageTest, WindowTests::Application::AsQTestMain);
#include "window_language_test.moc"

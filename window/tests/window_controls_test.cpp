// window_controls_test.cpp: Form1's controls as the game lays them out, their stacking, labels and pictures.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <map>

#include "caption_label.h"
#include "colours.h"
#include "embedded_fonts.h"
#include "form_driver.h"
#include "hot_spot.h"
#include "picture.h"
#include "pictures.h"
#include "test_programs.h"
#include "twips.h"

namespace {

using scene::Id;

const QString kRules = QStringLiteral(
    "Правила игры:\n"
    "В игре участвуют до 4-х человек. Каждому игроку, после регистрации предоставляется кредит в размере 2000$. "
    "Каждый игрок может делать ставки на одну или несколько лошадей. Если у игрока кончились деньги, то он выбывает "
    "из игры.  \n\nПорядок игры:\n1. надо зарегистрироваться\n2. сделать ставки\n3. нажать на кнопку «старт»");

// What a control shows as its text: a caption, a typed text, or a hot spot's tooltip.
QString shownText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(control)) return list->currentText();
    if (qobject_cast<const HotSpot*>(control)) return control->toolTip();
    return QString();
}

// Rows of text-colour pixels in an image of a label: where its lines of text are drawn.
QList<int> rowsWithText(const QImage& image, QColor text) {
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAbs(image.pixelColor(x, y).lightness() - text.lightness()) < 40) {
                rows.append(y);
                break;
            }
    return rows;
}

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void controlsAsLaidOut_data();
    void controlsAsLaidOut();
    void everyControlAsTheTableHasIt();
    void animationCells_data();
    void animationCells();
    void picturesNotInTheFirstFrameComeAfterIt();
    void picturesComeAtOnceWhenTheGameNeedsThem();
    void windowItself();
    void fontsDoNotFollowTheScreen();
    void panelsInFrontOfEachOther_data();
    void panelsInFrontOfEachOther();
    void longCaptionWrapsAndLosesItsLowerLines();
    void labelsAlignAtTheTop();
    void doubleDensityPictures();
};

void ControlsTest::controlsAsLaidOut_data() {
    QTest::addColumn<Id>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    const auto row = [](Id control, const char* name, const char* className, const char* container, QRect pixels,
                        const QString& text, bool visible) {
        QTest::newRow(name) << control << QString::fromUtf8(name) << QString::fromUtf8(className)
                            << QString::fromUtf8(container) << pixels << text << visible;
    };
    // A few controls where they have always been: a deliberate check of the twips-to-pixels conversion
    // and of the texts, beside the table-derived check of every control below.
    row(Id::Frame1, "Frame1", "Panel", "", QRect(208, 144, 387, 377), QStringLiteral(""), false);
    row(Id::Label4, "Label4", "CaptionLabel", "Frame1", QRect(16, 48, 353, 177), kRules, true);
    row(Id::Label3_3, "Label3(3)", "CaptionLabel", "cr_frame", QRect(128, 56, 49, 17), QStringLiteral(""), true);
    row(Id::st_label2, "st_label2", "CaptionLabel", "st_frame", QRect(16, 72, 241, 17), QStringLiteral(""), true);
    row(Id::st_option1_1, "st_option1(1)", "OptionButton", "st_f2", QRect(16, 16, 89, 33), QStringLiteral("Лошадь1"), true);
    row(Id::reg_text1, "reg_text1", "QLineEdit", "reg_frame", QRect(120, 48, 129, 19), QStringLiteral(""), true);
    row(Id::Run1, "Run1", "HotSpot", "", QRect(224, 0, 265, 33), QStringLiteral(" Старт "), true);
    row(Id::horse4_0, "horse4(0)", "Picture", "", QRect(8, 464, 82, 68), QStringLiteral(""), true);
}

void ControlsTest::controlsAsLaidOut() {
    QFETCH(Id, control);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, container);
    QFETCH(QRect, pixels);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    Form1 form(1);
    QWidget* widget = form.control(control);
    QCOMPARE(widget->objectName(), name);
    QCOMPARE(widget->metaObject()->className(), className);
    QCOMPARE(widget->parentWidget()->objectName(), container.isEmpty() ? QString() : container);
    if (container.isEmpty()) QCOMPARE(widget->parentWidget(), &form);
    QCOMPARE(widget->geometry(), pixels);
    QCOMPARE(shownText(widget), text);
    QCOMPARE(!widget->isHidden(), visible);
    QVERIFY(widget->isEnabled());
    if (auto* spot = qobject_cast<HotSpot*>(widget)) QCOMPARE(spot->accessibleName(), text.trimmed());
}

// What the window makes of each row, for all the controls of the table at once: one class for
// each kind of control (the few rows above name them), the container as its parent, its place
// through the twips, its text and its visibility.
void ControlsTest::everyControlAsTheTableHasIt() {
    Form1 form(1);
    std::map<scene::ControlKind, QString> classOfKind;
    for (const scene::ControlRow& row : scene::controlTable()) {
        const QByteArray name(scene::name(row.id).data(), qsizetype(scene::name(row.id).size()));
        QWidget* widget = form.control(row.id);
        const QString className = QString::fromLatin1(widget->metaObject()->className());
        const auto [kind, inserted] = classOfKind.try_emplace(row.kind, className);
        QVERIFY2(kind->second == className, name);
        QVERIFY2(widget->parentWidget() == (row.container ? form.control(*row.container) : &form), name);
        QRect place = rectFromTwips(row.place);
        if (row.kind == scene::ControlKind::Image) place.setSize(pictureSize(QString::fromUtf8(row.picture)));
        QVERIFY2(widget->geometry() == place, name);
        const bool showsText = row.kind != scene::ControlKind::Frame && row.kind != scene::ControlKind::Image;
        const char* text = row.kind == scene::ControlKind::HotSpot ? row.toolTip : row.text;
        QVERIFY2(shownText(widget) == (showsText ? QCoreApplication::translate("Form1", text) : QString()), name);
        QVERIFY2(!widget->isHidden() == row.visible, name);
        QVERIFY2(widget->isEnabled(), name);
    }
    // No two kinds share a class: the accessible faces and the events go by the class.
    QSet<QString> classes;
    for (const auto& [kind, className] : classOfKind) classes.insert(className);
    QCOMPARE(classes.size(), qsizetype(classOfKind.size()));
}

void ControlsTest::animationCells_data() {
    QTest::addColumn<int>("horse");
    QTest::addColumn<int>("element");
    QTest::addColumn<QSize>("size");
    const QSize sizes[game::kHorses + 1][game::kCells + 1] = {{},
                               {{83, 68}, {83, 68}, {84, 70}, {83, 67}, {85, 71}, {84, 70}},
                               {{83, 69}, {83, 69}, {84, 70}, {82, 64}, {81, 69}, {80, 68}},
                               {{81, 68}, {81, 68}, {82, 68}, {82, 65}, {81, 69}, {82, 69}},
                               {{82, 68}, {82, 68}, {82, 69}, {82, 65}, {82, 69}, {81, 68}}};
    for (int horse = 1; horse <= game::kHorses; ++horse)
        for (int element = 0; element <= game::kCells; ++element)
            QTest::addRow("horse%d(%d)", horse, element) << horse << element << sizes[horse][element];
}

// Every element holds its embedded picture at its natural size; only element 0, the runner, is seen.
void ControlsTest::animationCells() {
    QFETCH(int, horse);
    QFETCH(int, element);
    QFETCH(QSize, size);
    FormDriver driver;
    Form1& form = driver.form();
    auto* cell = form.control<Picture>(scene::runner(horse, element));
    QVERIFY(cell);
    QCOMPARE(cell->parentWidget(), &form);
    QVERIFY(!cell->picture().isNull());
    QCOMPARE(cell->picture().deviceIndependentSize().toSize(), size);
    QCOMPARE(cell->size(), size);
    QCOMPARE(cell->isHidden(), element != 0);
    if (element == 0) {
        auto* cell1 = form.control<Picture>(scene::runner(horse, 1));
        QCOMPARE(cell->picture().toImage(), cell1->picture().toImage());
    }
}

namespace {
constexpr Id kLaterPictures[] = {Id::horse1_1, Id::horse1_5, Id::horse2_3, Id::horse3_2, Id::horse4_4,
                                 Id::Image9,   Id::ima,      Id::Imag_0};
}

// The first frame shows the background and the four runners; the hidden cells, the information
// panel's pictures and the icon are decoded just after it, and then every picture is there.
void ControlsTest::picturesNotInTheFirstFrameComeAfterIt() {
    Form1 form(1);
    for (int h = 1; h <= game::kHorses; ++h) QVERIFY(!form.control<Picture>(scene::runner(h))->picture().isNull());
    for (Id id : kLaterPictures)
        QVERIFY2(form.control<Picture>(id)->picture().isNull(), scene::name(id).data());
    QVERIFY(!form.startUpFinished());
    QVERIFY(form.windowIcon().isNull());
    const QRect laidOut = form.control<Picture>(scene::Id::Image9)->geometry();

    form.showGame();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.startUpFinished());
    for (Id id : kLaterPictures)
        QVERIFY2(!form.control<Picture>(id)->picture().isNull(), scene::name(id).data());
    QCOMPARE(form.control<Picture>(scene::Id::Image9)->geometry(), laidOut);
    QVERIFY(!form.windowIcon().isNull());
}

// A window that paints no frame (never exposed) still races with its cells and shows the panel's pictures.
void ControlsTest::picturesComeAtOnceWhenTheGameNeedsThem() {
    {
        Form1 form(1);
        form.Run1_Click();
        form.Timer1_Timer();
        auto* runner = form.control<Picture>(scene::Id::horse2_0);
        const int cell = form.game().state().cur == 0 ? 5 : form.game().state().cur;
        const QPixmap shown = form.control<Picture>(scene::runner(2, cell))->picture();
        QVERIFY(!shown.isNull());
        QCOMPARE(runner->picture().toImage(), shown.toImage());
        QCOMPARE(runner->size(), shown.deviceIndependentSize().toSize());
    }
    {
        Form1 form(1);
        form.i_inf_Click();
        QVERIFY(!form.control<QWidget>(scene::Id::Frame1)->isHidden());
        for (Id id : {Id::Image9, Id::ima, Id::Imag_0})
            QVERIFY2(!form.control<Picture>(id)->picture().isNull(), scene::name(id).data());
    }
}

void ControlsTest::windowItself() {
    FormDriver driver;
    Form1& form = driver.form();
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    // A tool window has no taskbar entry, and a minimised one could not be brought back.
    QCOMPARE(form.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    QCOMPARE(form.windowTitle(), QStringLiteral("Ипподром"));
    QVERIFY(!form.windowIcon().isNull());
    QVERIFY(form.isMaximized());
    QCOMPARE(form.geometry(), form.screen()->availableGeometry());

    // The offscreen screen is larger than the picture: the picture stays at the top left, unscaled,
    // and the rest is black.
    const QImage shot = form.grab().toImage();
    const QImage background(QStringLiteral(":/pictures/background.png"));
    QCOMPARE(background.size(), QSize(800, 600));
    QVERIFY(form.height() > 600);
    for (QPoint at : {QPoint(400, 300), QPoint(799, 599), QPoint(150, 590), QPoint(600, 120)})
        QCOMPARE(shot.pixelColor(at), background.pixelColor(at));
    QCOMPARE(shot.pixelColor(400, 650), qColor(scene::kBeyondTheScene));
    QCOMPARE(shot.pixelColor(400, form.height() - 1), qColor(scene::kBeyondTheScene));
    // The track's grey is the runner's ground: no rectangle around a horse.
    QCOMPARE(shot.pixelColor(driver.find(scene::Id::horse1_0)->geometry().topLeft()), qColor(scene::kTrackGrey));
}

void ControlsTest::fontsDoNotFollowTheScreen() {
    QVERIFY(QFile::exists(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")));
    QVERIFY(QFile::exists(QStringLiteral(":/fonts/LiberationSans-Bold.ttf")));
    Form1 form(1);
    const auto font = [&](Id id) { return form.control<QWidget>(id)->font(); };
    QCOMPARE(QFontInfo(font(Id::Label2_0)).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font(Id::Label2_0).pixelSize(), 11);
    QCOMPARE(font(Id::reg_command2).pixelSize(), 11);
    QCOMPARE(font(Id::Label4).pixelSize(), 13);
    QCOMPARE(font(Id::Label1).pixelSize(), 18);
    QVERIFY(font(Id::Label1).bold());
    QVERIFY(!font(Id::Label4).bold());
    QCOMPARE(form.control<QWidget>(scene::Id::Label1)->palette().color(QPalette::WindowText),
             colourValue(scene::Colour::RoyalBlue));
}

void ControlsTest::panelsInFrontOfEachOther_data() {
    QTest::addColumn<QList<Id>>("shown");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Id>("inFront");
    // Stakes and registration panels lie inside the information panel's area.
    QTest::newRow("information over stakes") << QList<Id>{Id::Frame1, Id::st_frame} << QPoint(250, 470) << Id::Frame1;
    QTest::newRow("stakes over registration") << QList<Id>{Id::st_frame, Id::reg_frame} << QPoint(300, 470) << Id::st_frame;
    QTest::newRow("information over registration") << QList<Id>{Id::Frame1, Id::reg_frame} << QPoint(300, 470) << Id::Frame1;
    // The credits panel and the information panel share a strip along the latter's top edge.
    QTest::newRow("information over credits") << QList<Id>{Id::Frame1} << QPoint(400, 150) << Id::Frame1;
    QTest::newRow("credits when alone") << QList<Id>{} << QPoint(400, 150) << Id::cr_frame;
    // Runners pass behind every panel.
    QTest::newRow("information over a runner") << QList<Id>{Id::Frame1} << QPoint(250, 290) << Id::Frame1;
    QTest::newRow("runner when no panel") << QList<Id>{} << QPoint(40, 290) << Id::horse1_0;
}

void ControlsTest::panelsInFrontOfEachOther() {
    QFETCH(QList<Id>, shown);
    QFETCH(QPoint, at);
    QFETCH(Id, inFront);
    Form1 form(1);
    for (Id panel : shown) form.control<QWidget>(panel)->show();
    if (inFront == Id::Frame1) {
        // A runner moved under the panel.
        auto* runner = form.control<QWidget>(scene::Id::horse1_0);
        runner->move(at.x() - 10, runner->y());
    }
    QWidget* top = form.childAt(at);
    QVERIFY(top);
    auto* expected = form.control<QWidget>(inFront);
    QVERIFY2(top == expected || expected->isAncestorOf(top), qPrintable(top->objectName()));
}

// A name with many stake marks is wider than its one-line label: it wraps at a blank and only the
// first line is seen; the label keeps its size.
void ControlsTest::longCaptionWrapsAndLosesItsLowerLines() {
    Form1 form(1);
    auto* name = form.control<CaptionLabel>(scene::Id::Label2_0);
    const QString caption = QStringLiteral("Вася (1) (2) (3) (4) (1) (2) (3)");
    QVERIFY(name->fontMetrics().horizontalAdvance(caption) > name->width());
    const QSize size = name->size();
    name->setCaption(caption);
    QCOMPARE(name->size(), size);

    const QColor text(224, 224, 224);
    // The same caption in a label three lines high shows the lines that wrapped below.
    CaptionLabel tall(caption, Qt::AlignLeft, nullptr);
    tall.setFont(name->font());
    QPalette onBlack = name->palette();
    onBlack.setColor(QPalette::Window, Qt::black);
    tall.setPalette(onBlack);
    tall.setAutoFillBackground(true);
    tall.setFixedSize(size.width(), 3 * name->fontMetrics().lineSpacing());
    const QList<int> tallRows = rowsWithText(tall.grab().toImage(), text);
    const QList<int> rows = rowsWithText(name->grab().toImage(), text);
    QVERIFY(!rows.isEmpty());
    const int lineSpacing = name->fontMetrics().lineSpacing();
    QVERIFY2(tallRows.last() >= lineSpacing, "the caption wrapped onto a second line");
    QVERIFY2(rows.last() < lineSpacing, "nothing of the second line is shown, not even its top");
    QCOMPARE(rows.first(), tallRows.first());
}

void ControlsTest::labelsAlignAtTheTop() {
    Form1 form(1);
    auto* name = form.control<CaptionLabel>(scene::Id::Label2_0);
    auto* credit = form.control<CaptionLabel>(scene::Id::Label3_0);
    name->setCaption(QStringLiteral("1"));
    credit->setCaption(QStringLiteral("1"));
    const QImage nameShot = name->grab().toImage();
    const QImage creditShot = credit->grab().toImage();
    const QColor text(224, 224, 224);
    const auto columnsWithText = [&](const QImage& image) {
        int first = image.width(), last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qAbs(image.pixelColor(x, y).lightness() - text.lightness()) < 40) {
                    first = qMin(first, x);
                    last = qMax(last, x);
                }
        return std::pair{first, last};
    };
    QVERIFY(columnsWithText(nameShot).first < 4);
    QVERIFY(columnsWithText(creditShot).second > credit->width() - 4);
    // The winner line's text starts at its top, not in its middle.
    auto* winner = form.control<CaptionLabel>(scene::Id::Label1);
    winner->setCaption(QStringLiteral("Победила 1 лошадь"));
    QVERIFY(rowsWithText(winner->grab().toImage(), colourValue(scene::Colour::RoyalBlue)).first() < 5);
}

void ControlsTest::doubleDensityPictures() {
    const QPixmap normal = loadPicture(QStringLiteral("horse1_2"), 1);
    const QPixmap dense = loadPicture(QStringLiteral("horse1_2"), 2);
    QCOMPARE(normal.size(), QSize(84, 70));
    QCOMPARE(dense.size(), QSize(168, 140));
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    QCOMPARE(dense.deviceIndependentSize().toSize(), QSize(84, 70));
    QVERIFY(loadPicture(QStringLiteral("no such picture"), 2).isNull());
}

WINDOW_TEST_PROGRAM("window_controls_test", ControlsTest, WindowTests::Application::AsQTestMain);
#include "window_controls_test.moc"

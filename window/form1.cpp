// form1.cpp: building Form1 from the control table, the rules' window operations, and the events.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <vector>

#include "caption_label.h"
#include "control_table.h"
#include "enter_key_filter.h"
#include "game_fonts.h"
#include "hot_spot.h"
#include "language.h"
#include "name_list.h"
#include "panel.h"
#include "picture.h"
#include "pictures.h"
#include "twips.h"
#include "wording.h"

namespace {

constexpr int kTimer1IntervalMs = 200;
constexpr QSize kNormalSize(794, 600);  // the client area of 11910 × 9000 twips

QString fromGameText(game::TextView text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

// The pictures that carry words are drawn in the language the texts are translated into.
QLocale::Language picturesLanguage() { return qtLanguage(gameLanguage()); }

void setColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
    if (colour == Colour::Default) return;
    QPalette palette = widget->palette();
    palette.setColor(role, colourValue(colour));
    widget->setPalette(palette);
}

}  // namespace

Form1::Form1(std::optional<uint64_t> seed, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_timer1(this), m_game(*this, seed) {
    // Frameless but an ordinary top-level window, so it keeps its taskbar entry: on Linux desktops a
    // minimised window without one often cannot be brought back, and the game with it.
    setWindowTitle(QCoreApplication::translate("Form1", "Ипподром"));
    setFont(gameFont(kDefaultFontPixels));
    // Black beyond the background picture; paintEvent covers every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kNormalSize);
    m_background = loadPicture(QStringLiteral("background"), devicePixelRatioF(), picturesLanguage());

    for (const ControlRow& row : controlTable()) createControl(row);
    loadPictures();
    stackControls();
    findControls();
    setTabOrder();
    m_frame1->stopClicksOnChildren();
    m_enterKeys = new EnterKeyFilter(this, control<QPushButton>(QStringLiteral("reg_command2")));

    m_game.Form_Load();
}

Form1::~Form1() = default;

void Form1::showGame() {
    setGeometry(screen()->availableGeometry());
    showMaximized();
}

void Form1::createControl(const ControlRow& row) {
    const QString name = QString::fromUtf8(row.name);
    if (row.kind == ControlKind::Timer) {
        m_timer1.setObjectName(name);
        m_timer1.setInterval(kTimer1IntervalMs);
        m_timer1.setTimerType(Qt::PreciseTimer);
        m_controls.insert(name, &m_timer1);
        connectHandler(row, &m_timer1);
        return;
    }

    QWidget* container = row.container ? qobject_cast<QWidget*>(m_controls.value(QString::fromUtf8(row.container))) : this;
    Q_ASSERT_X(container, row.name, "a container must come before its controls");
    const QString text = QCoreApplication::translate("Form1", row.text);
    QWidget* widget = nullptr;
    switch (row.kind) {
    case ControlKind::Frame: {
        auto* panel = new Panel(text, container);
        setColour(panel, QPalette::Window, row.background);
        widget = panel;
        break;
    }
    case ControlKind::Label: {
        auto* label = new CaptionLabel(text, row.alignRight ? Qt::AlignRight : Qt::AlignLeft, container);
        label->setAutoFillBackground(row.opaque);
        if (row.opaque) setColour(label, QPalette::Window, row.background);
        if (row.font == TextFont::Rules) label->setFont(gameFont(kRulesFontPixels));
        if (row.font == TextFont::Winner) label->setFont(gameFont(kWinnerFontPixels, true));
        widget = label;
        break;
    }
    case ControlKind::Image: widget = new Picture(container); break;
    case ControlKind::HotSpot: widget = new HotSpot(QCoreApplication::translate("Form1", row.toolTip), container); break;
    case ControlKind::CommandButton: widget = new QPushButton(text, container); break;
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(container);
        box->setFrame(false);
        setColour(box, QPalette::Base, row.background);
        widget = box;
        break;
    }
    case ControlKind::ComboBox: {
        auto* list = new NameList(container);
        list->setFrame(false);
        setColour(list, QPalette::Base, row.background);
        widget = list;
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(text, container);
        // Buttons paint with the button roles; an option button of the game has the panel's colours.
        option->setBackgroundRole(QPalette::Window);
        option->setForegroundRole(QPalette::WindowText);
        option->setAutoFillBackground(true);
        setColour(option, QPalette::Window, row.background);
        widget = option;
        break;
    }
    case ControlKind::Timer: break;
    }

    widget->setObjectName(name);
    setColour(widget, QPalette::WindowText, row.foreground);
    widget->setGeometry(rectFromTwips(row.left, row.top, row.width, row.height));
    // Only buttons, boxes, the list and the options take the keyboard focus, in tabIndex order.
    if (!isWindowedControl(row.kind) || row.kind == ControlKind::Frame) widget->setFocusPolicy(Qt::NoFocus);
    widget->setVisible(row.visible);
    m_controls.insert(name, widget);
    connectHandler(row, widget);
}

// Decoding a picture costs more than making its control, so only those the first frame shows (the
// background and the four runners) are decoded before it; the rest wait for finishStartUp. A
// control's laid-out size is its picture's, so nothing moves when they come.
void Form1::loadPictures() {
    for (const ControlRow& row : controlTable()) {
        if (row.kind != ControlKind::Image) continue;
        auto* picture = control<Picture>(QString::fromUtf8(row.name));
        const QString name = QString::fromUtf8(row.picture);
        if (picture->isVisibleTo(this)) picture->setPicture(loadPicture(name, devicePixelRatioF(), picturesLanguage()));
        else m_laterPictures.emplace_back(picture, name);
    }
}

void Form1::finishStartUp() {
    if (m_startUpFinished) return;
    m_startUpFinished = true;
    for (const auto& [picture, name] : m_laterPictures) picture->setPicture(loadPicture(name, devicePixelRatioF(), picturesLanguage()));
    m_laterPictures.clear();
    // Six sizes, and their double-size files on a dense screen: the window manager shows the icon
    // a moment after the window, which nobody sees.
    setWindowIcon(gameIcon());
}

void Form1::connectHandler(const ControlRow& row, QObject* control) {
    if (!row.handler) return;
    const auto handler = row.handler;
    const auto call = [this, handler] { (this->*handler)(); };
    switch (row.kind) {
    case ControlKind::HotSpot:
        if (row.event == ControlEvent::Click) connect(static_cast<HotSpot*>(control), &HotSpot::clicked, this, call);
        else connect(static_cast<HotSpot*>(control), &HotSpot::mouseUp, this, call);
        break;
    case ControlKind::Frame: connect(static_cast<Panel*>(control), &Panel::clicked, this, call); break;
    case ControlKind::CommandButton: connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, call); break;
    case ControlKind::ComboBox: connect(static_cast<NameList*>(control), &NameList::picked, this, call); break;
    case ControlKind::Timer: connect(static_cast<QTimer*>(control), &QTimer::timeout, this, call); break;
    default: Q_ASSERT_X(false, row.name, "this kind of control raises no event");
    }
}

// Qt puts a later sibling in front; the game puts the earlier control in front, and every windowed
// control in front of the labels, pictures and hot spots of its container. Raising in reverse
// creation order, the light controls first, gives both.
void Form1::stackControls() {
    const auto rows = controlTable();
    for (bool windowed : {false, true})
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            if (row->kind != ControlKind::Timer && isWindowedControl(row->kind) == windowed)
                control<QWidget>(QString::fromUtf8(row->name))->raise();
}

void Form1::setTabOrder() {
    std::vector<QWidget*> chain;
    std::vector<const ControlRow*> rows;
    for (const ControlRow& row : controlTable())
        if (row.tabIndex >= 0) rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    for (const ControlRow* row : rows) {
        auto* widget = control<QWidget>(QString::fromUtf8(row->name));
        if (widget->focusPolicy() & Qt::TabFocus) chain.push_back(widget);
    }
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

template <typename T>
T* Form1::control(const QString& name) const {
    auto* found = qobject_cast<T*>(m_controls.value(name));
    Q_ASSERT_X(found, qPrintable(name), "no control of that name and class");
    return found;
}

void Form1::findControls() {
    m_label1 = control<CaptionLabel>(QStringLiteral("Label1"));
    for (int i = 0; i < 4; ++i) {
        m_label2[i] = control<CaptionLabel>(QStringLiteral("Label2(%1)").arg(i));
        m_label3[i] = control<CaptionLabel>(QStringLiteral("Label3(%1)").arg(i));
    }
    m_stLabel2 = control<CaptionLabel>(QStringLiteral("st_label2"));
    m_stavka = control<HotSpot>(QStringLiteral("Stavka(0)"));
    m_regI = control<HotSpot>(QStringLiteral("reg_i(0)"));
    m_frame1 = control<Panel>(QStringLiteral("Frame1"));
    m_regFrame = control<Panel>(QStringLiteral("reg_frame"));
    m_stFrame = control<Panel>(QStringLiteral("st_frame"));
    m_regText1 = control<QLineEdit>(QStringLiteral("reg_text1"));
    m_stText1 = control<QLineEdit>(QStringLiteral("st_text1"));
    m_stCombo1 = control<NameList>(QStringLiteral("st_combo1"));
    for (int k = 1; k <= 4; ++k) m_stOption1[k] = control<QRadioButton>(QStringLiteral("st_option1(%1)").arg(k));
    for (int h = 1; h <= 4; ++h)
        for (int k = 0; k <= 5; ++k) m_horses[h][k] = control<Picture>(QStringLiteral("horse%1(%2)").arg(h).arg(k));
}

void Form1::paintEvent(QPaintEvent* event) {
    // The rest of the start-up comes once this first frame is on the screen.
    if (!m_startUpQueued) {
        m_startUpQueued = true;
        QTimer::singleShot(0, this, &Form1::finishStartUp);
    }
    QPainter painter(this);
    const QRect picture(QPoint(0, 0), m_background.deviceIndependentSize().toSize());
    // On a screen larger than the picture the rest is black; a tick repaints inside the picture only.
    if (!picture.contains(event->rect())) painter.fillRect(event->rect(), Qt::black);
    if (!m_background.isNull()) painter.drawPixmap(0, 0, m_background);
}

// ---- The events -------------------------------------------------------------------------------
// Each reads what its handler needs and calls it; once the game has ended the rules ignore them all.

void Form1::Run1_Click() {
    m_game.Run1_Click();
}

void Form1::Timer1_Timer() {
    m_game.Timer1_Timer();
}

void Form1::reg_i_MouseUp() {
    m_game.reg_i_MouseUp();
}

void Form1::reg_command2_Click() {
    m_game.reg_command2_Click(m_regText1->text().toStdU16String());
}

void Form1::reg_command1_Click() {
    m_game.reg_command1_Click();
}

void Form1::Stavka_MouseUp() {
    m_game.Stavka_MouseUp();
}

void Form1::st_combo1_Click() {
    m_game.st_combo1_Click(m_stCombo1->currentIndex());
}

void Form1::st_command1_Click() {
    int chosenHorse = 0;
    for (int k = 1; k <= 4; ++k)
        if (m_stOption1[k]->isChecked()) chosenHorse = k;
    m_game.st_command1_Click(m_stText1->text().toStdU16String(), chosenHorse);
}

void Form1::st_Command2_Click() {
    m_game.st_Command2_Click();
}

void Form1::i_inf_Click() {
    m_game.i_inf_Click();
}

void Form1::Frame1_Click() {
    m_game.Frame1_Click();
}

void Form1::Minimize_Click() {
    m_game.Minimize_Click();
}

void Form1::i_close_MouseUp() {
    m_game.i_close_MouseUp();
}

// ---- What the rules ask of the window ---------------------------------------------------------

CaptionLabel* Form1::label(game::Control label, int index) const {
    switch (label) {
    case game::Control::Label1: return m_label1;
    case game::Control::Label2: return m_label2.at(static_cast<size_t>(index));
    case game::Control::Label3: return m_label3.at(static_cast<size_t>(index));
    case game::Control::st_label2: return m_stLabel2;
    default: break;
    }
    Q_ASSERT_X(false, "Form1::label", "not a label the rules write");
    return nullptr;
}

QWidget* Form1::widget(game::Control control) const {
    switch (control) {
    case game::Control::Stavka: return m_stavka;
    case game::Control::reg_i: return m_regI;
    case game::Control::Frame1: return m_frame1;
    case game::Control::reg_frame: return m_regFrame;
    case game::Control::st_frame: return m_stFrame;
    case game::Control::reg_text1: return m_regText1;
    case game::Control::st_text1: return m_stText1;
    case game::Control::st_combo1: return m_stCombo1;
    default: break;
    }
    Q_ASSERT_X(false, "Form1::widget", "not a control the rules act on this way");
    return nullptr;
}

void Form1::setCaption(game::Control which, int index, game::TextView text) {
    label(which, index)->setText(fromGameText(text));
}

void Form1::announceWinner(int horse) {
    label(game::Control::Label1, 0)->setText(winnerLine(horse));
}

void Form1::showCredit(int credit) {
    label(game::Control::st_label2, 0)->setText(creditLine(credit));
}

void Form1::enableHotSpot(game::Control hotSpot, bool enabled) { widget(hotSpot)->setEnabled(enabled); }

void Form1::showPanel(game::Control panel, bool visible) {
    if (visible) finishStartUp();  // the information panel shows pictures
    widget(panel)->setVisible(visible);
}

void Form1::placeRunner(int horse, int leftTwips, int cell) {
    const auto& elements = m_horses.at(static_cast<size_t>(horse));
    Picture* runner = elements[0];
    runner->move(pixelsFromTwips(leftTwips), runner->y());
    if (cell == game::kKeepCell) return;
    // A window never exposed (on a workspace out of sight) paints no frame, and the race needs the cells.
    finishStartUp();
    runner->setPicture(elements.at(static_cast<size_t>(cell))->picture());
}

void Form1::switchTimer(bool on) {
    if (on) m_timer1.start();
    else m_timer1.stop();
}

void Form1::appendName(game::Control list, game::TextView name) {
    Q_ASSERT(list == game::Control::st_combo1);
    m_stCombo1->appendName(fromGameText(name));
}

void Form1::clearField(game::Control field) {
    if (field == game::Control::st_combo1) m_stCombo1->setEditText(QString());
    else m_stText1->clear();
}

void Form1::focusField(game::Control field) { widget(field)->setFocus(Qt::OtherFocusReason); }

void Form1::minimizeWindow() { showMinimized(); }

// At once: the timer stops before anything else can come, and from here on every event is ignored.
void Form1::endProgram() {
    m_timer1.stop();
    emit programEnded();
}

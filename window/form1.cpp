// form1.cpp: building Form1 from the control table, the rules' window operations, and the events.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolTip>
#include <QtMath>

#include <algorithm>
#include <vector>

#include "accessibility.h"
#include "caption_label.h"
#include "commands.h"
#include "control_table.h"
#include "enter_key_filter.h"
#include "focus_mark.h"
#include "game_fonts.h"
#include "held_key_filter.h"
#include "hot_spot.h"
#include "name_box.h"
#include "name_list.h"
#include "narrator.h"
#include "option_button.h"
#include "panel.h"
#include "picture.h"
#include "pictures.h"
#include "twips.h"

namespace {

constexpr int kTimer1IntervalMs = 200;
constexpr QSize kNormalSize(794, 600);  // the client area of 11910 × 9000 twips

void setColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
    if (colour == Colour::Default) return;
    QPalette palette = widget->palette();
    palette.setColor(role, colourValue(colour));
    widget->setPalette(palette);
}

}  // namespace

Form1::Form1(std::optional<uint64_t> seed, QWidget* parent, bool fitToScreen)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_fitToScreen(fitToScreen),
      m_timer1(this),
      m_adapter(*this, m_gameControls),
      m_game(m_adapter, seed) {
    installGameAccessibility();
    // Frameless but an ordinary top-level window, so it keeps its taskbar entry: on Linux desktops a
    // minimised window without one often cannot be brought back, and the game with it.
    setWindowTitle(QCoreApplication::translate("Form1", "Ипподром"));
    // Black beyond the background picture; paintEvent covers every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kNormalSize);
    chooseFirstScale();
    m_background = pictureAtScale(QStringLiteral("background"));

    for (const ControlRow& row : controlTable()) createControl(row);
    m_adapter.loadFirstPictures();
    stackControls();
    findControls();
    scaleOptionMarks();
    setTabOrder();
    m_gameControls.frame1->stopClicksOnChildren();
    // The information panel has no caption of its own: a screen reader calls it by its button's words.
    m_gameControls.frame1->setAccessibleName(control<HotSpot>(QStringLiteral("i_inf(0)"))->accessibleName());
    m_gameControls.regText1->setValidator(new NameValidator(m_gameControls.regText1));
    describeForScreenReader(this, m_gameControls);
    m_narrator = new Narrator(this, m_gameControls, m_game);
    m_enterKeys = new EnterKeyFilter(this, control<QPushButton>(QStringLiteral("reg_command2")));
    createTimer();
    createCommands();
    m_focusMark = new FocusMark(this);
    m_focusMark->setSceneFactor(m_scale.factor);
    // F11, the desktop's key for full screen, fits the scene to the screen and back.

    m_game.Form_Load();
}

// The tooltips' font is the application's: a scaled one is not left to outlive the window.
Form1::~Form1() { QToolTip::setFont(m_toolTipFont); }

void Form1::showGame() {
    setGeometry(screen()->availableGeometry());
    showMaximized();
    // Active from the first moment, window manager or not: Qt shows tooltips only in an active
    // window, and without a manager nothing else would make it active before the first click.
    activateWindow();
}

// Taken out of the maximised state (by the window manager), the window comes back to its normal
// state: the client area centred on the screen.
void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if ((before & (Qt::WindowMaximized | Qt::WindowFullScreen)) && windowState() == Qt::WindowNoState) {
            QRect normal(QPoint(), kNormalSize);
            normal.moveCenter(screen()->availableGeometry().center());
            setGeometry(normal);
        }
    }
    QWidget::changeEvent(event);
}

void Form1::createCommands() {
    QList<QKeyCombination> keys;
    for (const CommandRow& row : commandTable()) keys.append(row.key);
    new HeldKeyFilter(keys, this);
    for (const CommandRow& row : commandTable()) {
        auto* command = new Command(row, this, row.hotSpot ? control<HotSpot>(QString::fromUtf8(row.hotSpot)) : nullptr);
        if (command->hotSpot() == control<HotSpot>(game::Control::Stavka)) m_gameControls.stavka = command;
        if (command->hotSpot() == control<HotSpot>(game::Control::reg_i)) m_gameControls.regI = command;
    }
    if (!m_gameControls.stavka || !m_gameControls.regI) qFatal("the rules' two hot spots have no command");
}

void Form1::createTimer() {
    m_gameControls.timer1 = &m_timer1;
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(kTimer1IntervalMs);
    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::toggleInformation() {
    if (m_gameControls.frame1->isVisible()) Frame1_Click();
    else i_inf_Click();
}

// From the keyboard the name box's text is also selected, so the next player's name typed at once
// replaces the last one registered instead of running on from it; the text itself stays.
void Form1::openRegistrationForKeyboard() {
    reg_i_MouseUp();
    if (m_gameControls.regFrame->isVisible()) m_gameControls.regText1->selectAll();
}

// From the keyboard the panel also takes the focus, on its first control, the name list.
void Form1::openStakesForKeyboard() {
    Stavka_MouseUp();
    if (m_gameControls.stFrame->isVisible()) m_gameControls.stCombo1->setFocus(Qt::ShortcutFocusReason);
}

void Form1::createControl(const ControlRow& row) {
    const QString name = QString::fromUtf8(row.name);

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
        auto* option = new OptionButton(text, container);
        setColour(option, QPalette::Window, row.background);
        widget = option;
        break;
    }
    }

    widget->setObjectName(name);
    setColour(widget, QPalette::WindowText, row.foreground);
    placeControl(widget, row, m_scale);
    // Only buttons, boxes, the list and the options take the keyboard focus, in tabIndex order.
    if (!isWindowedControl(row.kind) || row.kind == ControlKind::Frame) widget->setFocusPolicy(Qt::NoFocus);
    widget->setVisible(row.visible);
    m_controls.insert(name, widget);
    connectHandler(row, widget);
}

void Form1::connectHandler(const ControlRow& row, QObject* control) {
    if (!row.handler) return;
    const auto handler = row.handler;
    const auto call = [this, handler] { (this->*handler)(); };
    switch (row.kind) {
    case ControlKind::Frame: connect(static_cast<Panel*>(control), &Panel::clicked, this, call); break;
    case ControlKind::CommandButton: connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, call); break;
    case ControlKind::ComboBox: connect(static_cast<NameList*>(control), &NameList::picked, this, call); break;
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
            if (isWindowedControl(row->kind) == windowed)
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
    if (!found) qFatal("no control %s of that class", qPrintable(name));
    return found;
}

// The rules name a control as the table does; an element of an array has its index after the name.
template <typename T>
T* Form1::control(game::Control which, int index) const {
    const QString name = QString::fromUtf8(game::controlName(which));
    if (m_controls.contains(name)) return control<T>(name);
    return control<T>(QStringLiteral("%1(%2)").arg(name).arg(index));
}

void Form1::findControls() {
    using game::Control;
    GameControls& c = m_gameControls;
    c.label1 = control<CaptionLabel>(Control::Label1);
    for (int i = 0; i < game::kMaxPlayers; ++i) {
        c.label2[i] = control<CaptionLabel>(Control::Label2, i);
        c.label3[i] = control<CaptionLabel>(Control::Label3, i);
    }
    c.stLabel2 = control<CaptionLabel>(Control::st_label2);
    c.frame1 = control<Panel>(Control::Frame1);
    c.regFrame = control<Panel>(Control::reg_frame);
    c.stFrame = control<Panel>(Control::st_frame);
    c.regText1 = control<QLineEdit>(Control::reg_text1);
    c.stText1 = control<QLineEdit>(Control::st_text1);
    c.stCombo1 = control<NameList>(Control::st_combo1);
    for (int k = 1; k <= game::kHorses; ++k) c.stOption1[k] = control<QRadioButton>(QStringLiteral("st_option1(%1)").arg(k));
    for (int h = 1; h <= game::kHorses; ++h)
        for (int k = 0; k <= game::kCells; ++k) c.horses[h][k] = control<Picture>(QStringLiteral("horse%1(%2)").arg(h).arg(k));
}

void Form1::paintEvent(QPaintEvent* event) {
    // The rest of the start-up comes once this first frame is on the screen.
    if (!m_startUpQueued) {
        m_startUpQueued = true;
        QTimer::singleShot(0, this, [this] { m_adapter.finishStartUp(); });
    }
    QPainter painter(this);
    const QRect picture(m_scale.origin, m_background.deviceIndependentSize().toSize());
    // On a screen larger than the picture the rest is black; a tick repaints inside the picture only.
    if (!picture.contains(event->rect())) painter.fillRect(event->rect(), Qt::black);
    if (m_background.isNull()) return;
    // A tick repaints the strips its runners left, as tall as a runner. Qt's raster engine shares a
    // copy taller than 96 rows among its threads, which costs more than the copy itself at this size
    // (a scaled runner is taller than that), and under the clip of the whole region (several
    // rectangles) the engine copies row by row through its slow clipped path: so each rectangle is
    // copied by itself, in bands of 64 rows, each clipped to itself alone, a plain rectangle.
    // At a fractional screen ratio (1.25, 1.5) a band's edges fall inside device pixels, and Qt 6.8
    // rounds them off its clip: the row between two bands would keep what was there before. There
    // the event's own clip serves, which covers those rows.
    const qreal ratio = m_background.devicePixelRatio();
    const bool wholeScreenRatio = devicePixelRatioF() == qFloor(devicePixelRatioF());
    for (const QRect& rect : event->region()) {
        const QRect inPicture = rect.intersected(picture);
        for (int top = inPicture.top(); top <= inPicture.bottom(); top += 64) {
            const QRect band(inPicture.left(), top, inPicture.width(), qMin(64, inPicture.bottom() + 1 - top));
            const QRectF source(QPointF(band.topLeft() - m_scale.origin) * ratio, QSizeF(band.size()) * ratio);
            if (wholeScreenRatio) painter.setClipRect(band);
            painter.drawPixmap(QRectF(band), m_background, source);
        }
    }
}

// ---- The events -------------------------------------------------------------------------------
// Each reads what its handler needs and calls it; once the game has ended the rules ignore them all.

void Form1::Run1_Click() {
    m_game.Run1_Click();
    m_narrator->raceMayHaveChanged();
}

void Form1::Timer1_Timer() {
    m_game.Timer1_Timer();
    m_narrator->raceMayHaveChanged();
}

void Form1::reg_i_MouseUp() {
    m_game.reg_i_MouseUp();
}

void Form1::reg_command2_Click() {
    const QString name = m_gameControls.regText1->text();
    const auto refusal = m_game.registrationRefusal(name.toStdU16String());
    m_game.reg_command2_Click(name.toStdU16String());
    m_narrator->registrationDone(name, refusal);
}

void Form1::reg_command1_Click() {
    m_game.reg_command1_Click();
}

void Form1::Stavka_MouseUp() {
    m_game.Stavka_MouseUp();
}

void Form1::st_combo1_Click() {
    m_game.st_combo1_Click(m_gameControls.stCombo1->currentIndex());
    m_narrator->playerPicked();
}

void Form1::st_command1_Click() {
    // A stake goes to the player the panel shows: with a name typed in the list's field that is not
    // the chosen player's, Ok is refused, as a stake above the credit is.
    const QString shownName = m_gameControls.stCombo1->currentText();
    if (!shownName.isEmpty() && shownName != chosenPlayerName()) return m_narrator->otherNameShown();
    int chosenHorse = 0;
    for (int k = 1; k <= 4; ++k)
        if (m_gameControls.stOption1[k]->isChecked()) chosenHorse = k;
    const std::u16string amount = m_gameControls.stText1->text().toStdU16String();
    const auto refusal = m_game.stakeRefusal(amount, chosenHorse);
    m_game.st_command1_Click(amount, chosenHorse);
    m_narrator->stakeDone(refusal, chosenHorse);
}

QString Form1::chosenPlayerName() const {
    const game::GameState& s = m_game.state();
    if (s.raceRunning() || s.cur < 1 || s.cur > s.nplayers) return QString();
    return QString::fromStdU16String(s.players[s.cur].name);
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

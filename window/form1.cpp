// form1.cpp: the game's window: the scene's host, its events and commands sent to the rules, its background.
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

#include "accessibility.h"
#include "caption_label.h"
#include "colours.h"
#include "commands.h"
#include "enter_key_filter.h"
#include "focus_mark.h"
#include "held_key_filter.h"
#include "hot_spot.h"
#include "name_box.h"
#include "name_list.h"
#include "narrator.h"
#include "panel.h"
#include "picture.h"
#include "race_caller.h"
#include "state_signals.h"
#include "twips.h"
#include "unanswered_keys.h"

namespace {

using scene::ControlKind;
using scene::ControlRow;
using scene::Id;
using scene::controlTable;

constexpr int kTimer1IntervalMs = 200;

}  // namespace

Form1::Form1(std::optional<uint64_t> seed, Language language, QWidget* parent, bool fitToScreen)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_fitToScreen(fitToScreen),
      m_timer1(this),
      m_stage(*this, language),
      m_adapter(m_stage, m_timer1,
                [this] {
                    m_narrator->programEnded();
                    emit programEnded();
                }),
      m_game(m_adapter, seed) {
    installGameAccessibility();
    // Frameless but an ordinary top-level window, so it keeps its taskbar entry: on Linux desktops a
    // minimised window without one often cannot be brought back, and the game with it.
    setWindowTitle(QCoreApplication::translate("Form1", "Ипподром"));
    // Black beyond the background picture; paintEvent covers every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kNormalSize);
    // The scene's colours, every one of them, before its controls take theirs from the window.
    setPalette(scenePalette());
    m_toolTipPalette = QToolTip::palette();
    QToolTip::setPalette(scenePalette());
    const SceneScale scale = chooseFirstScale();
    m_stage.build(scale);
    m_background = pictureAtScale(QStringLiteral("background"));
    for (const ControlRow& row : controlTable()) connectEvent(row);
    auto* information = control<Panel>(Id::Frame1);
    information->stopClicksOnChildren();
    // The information panel has no caption of its own: a screen reader calls it by its button's words.
    information->setAccessibleName(hotSpotName(Id::i_inf_0));
    auto* nameBox = control<QLineEdit>(Id::reg_text1);
    nameBox->setValidator(new NameValidator(nameBox));
    describeForScreenReader(m_stage);
    m_narrator = new Narrator(this);
    m_adapter.tell(m_narrator);
    m_raceCaller = new RaceCaller(m_stage, m_narrator->announcer());
    m_adapter.tell(m_raceCaller);
    m_narrator->setRaceCaller(m_raceCaller);
    m_enterKeys = new EnterKeyFilter(this, control<QPushButton>(Id::reg_command2));
    m_unansweredKeys = new UnansweredKeys(m_stage, m_narrator->announcer());
    connect(m_enterKeys, &EnterKeyFilter::pressedNothing, m_unansweredKeys, &UnansweredKeys::enterPressedNothing);
    createTimer();
    createCommands();
    m_narrator->describeWindow();
    m_focusMark = new FocusMark(this, qColor(scene::kFocusMark));
    m_focusMark->setSceneFactor(scale.factor);
    m_game.Form_Load();
}

// The tooltips' font and palette are the application's: the scene's are not left to outlive the window.
Form1::~Form1() {
    QToolTip::setFont(m_toolTipFont);
    QToolTip::setPalette(m_toolTipPalette);
}

void Form1::showGame() {
    setGeometry(screen()->availableGeometry());
    showMaximized();
    // Active from the first moment, window manager or not: Qt shows tooltips only in an active
    // window, and without a manager nothing else would make it active before the first click.
    activateWindow();
}

// Taken out of the maximised state by the window manager, the window comes back to its normal
// state: the client area centred on the screen, as far as the screen holds it. Restored from
// minimised, it comes back as it was before, whatever the window manager brought back: some bring
// a maximised window back un-maximised under load.
void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates now = windowState();
        const Qt::WindowStates covering = Qt::WindowMaximized | Qt::WindowFullScreen;
        // What the window manager does to a minimised window reaches no event: the state it had
        // when it was minimised is the one to come back to.
        if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized)) m_stateBeforeMinimised = before;
        if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized)) {
            const Qt::WindowStates wanted = m_stateBeforeMinimised & covering;
            // Later, once the window manager's own restore is done with.
            if (wanted && !(now & covering))
                QTimer::singleShot(0, this, [this, wanted] {
                    if (!(windowState() & Qt::WindowMinimized)) setWindowState(wanted);
                });
        } else if ((before & covering) && now == Qt::WindowNoState) {
            const QRect available = screen()->availableGeometry();
            QRect normal(QPoint(), kNormalSize.boundedTo(available.size()));
            normal.moveCenter(available.center());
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
        auto* command = new Command(row, this, row.hotSpot ? control<HotSpot>(*row.hotSpot) : nullptr);
        connect(command, &Command::raised, this, &Form1::runCommand);
        m_adapter.addCommand(command);
    }
}

// A few commands do a little more from the keyboard, where the player has no mouse in hand.
void Form1::runCommand(CommandId command, bool byKey) {
    switch (command) {
    case CommandId::Information: byKey ? toggleInformation() : i_inf_Click(); break;
    case CommandId::Registration: byKey ? openRegistrationForKeyboard() : reg_i_MouseUp(); break;
    case CommandId::Start:
        if (byKey && m_game.state().raceRunning()) m_unansweredKeys->startDuringARace();
        Run1_Click();
        break;
    case CommandId::Stakes: byKey ? openStakesForKeyboard() : Stavka_MouseUp(); break;
    case CommandId::Minimise: Minimize_Click(); break;
    case CommandId::Exit: i_close_MouseUp(); break;
    case CommandId::FitToScreen: toggleFitToScreen(); break;
    case CommandId::RaceNow: m_narrator->say(m_raceCaller->raceNow()); break;
    case CommandId::Keys: m_narrator->sayKeys(); break;
    }
}

void Form1::createTimer() {
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(kTimer1IntervalMs);
    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::toggleInformation() {
    if (m_adapter.panelShown(game::Control::Frame1)) Frame1_Click();
    else i_inf_Click();
}

// From the keyboard the name box's text is also selected, so the next player's name typed at once
// replaces the last one registered instead of running on from it; the text itself stays.
void Form1::openRegistrationForKeyboard() {
    reg_i_MouseUp();
    auto* nameBox = control<QLineEdit>(Id::reg_text1);
    if (m_adapter.panelShown(game::Control::reg_frame))
        focusAfterTheKey(nameBox, Qt::OtherFocusReason, [nameBox] { nameBox->selectAll(); });
}

// From the keyboard the panel also takes the focus, on its first control, the name list.
void Form1::openStakesForKeyboard() {
    Stavka_MouseUp();
    if (m_adapter.panelShown(game::Control::st_frame)) focusAfterTheKey(control<NameList>(Id::st_combo1), Qt::ShortcutFocusReason);
}

// A hot spot's event raises its command, which connects it; every other event raises its handler.
void Form1::connectEvent(const ControlRow& row) {
    if (row.event == scene::Event::None || row.kind == ControlKind::HotSpot) return;
    QWidget* control = m_stage.control(row.id);
    const auto raise = [this, id = row.id] { raiseEvent(id); };
    switch (row.kind) {
    case ControlKind::Frame: connect(static_cast<Panel*>(control), &Panel::clicked, this, raise); break;
    case ControlKind::CommandButton: connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, raise); break;
    case ControlKind::ComboBox: connect(static_cast<NameList*>(control), &NameList::picked, this, raise); break;
    default: qFatal("%s: this kind of control raises no event", scene::name(row.id).data());
    }
}

void Form1::raiseEvent(Id control) {
    switch (control) {
    case Id::Frame1: Frame1_Click(); break;
    case Id::reg_command1: reg_command1_Click(); break;
    case Id::reg_command2: reg_command2_Click(); break;
    case Id::st_combo1: st_combo1_Click(); break;
    case Id::st_command1: st_command1_Click(); break;
    case Id::st_Command2: st_Command2_Click(); break;
    default: qFatal("%s has no handler", scene::name(control).data());
    }
}

void Form1::paintEvent(QPaintEvent* event) {
    // The rest of the start-up comes once this first frame is on the screen.
    if (!m_startUpQueued) {
        m_startUpQueued = true;
        QTimer::singleShot(0, this, [this] { m_stage.finishStartUp(); });
    }
    QPainter painter(this);
    const QRect picture(m_stage.sceneScale().origin, m_background.deviceIndependentSize().toSize());
    // On a screen larger than the picture the rest is black; a tick repaints inside the picture only.
    if (!picture.contains(event->rect())) painter.fillRect(event->rect(), qColor(scene::kBeyondTheScene));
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
            const QRectF source(QPointF(band.topLeft() - m_stage.sceneScale().origin) * ratio, QSizeF(band.size()) * ratio);
            if (wholeScreenRatio) painter.setClipRect(band);
            painter.drawPixmap(QRectF(band), m_background, source);
        }
    }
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
    const QString name = control<QLineEdit>(Id::reg_text1)->text();
    m_narrator->registrationDone(name, m_game.reg_command2_Click(name.toStdU16String()));
}

void Form1::reg_command1_Click() {
    m_game.reg_command1_Click();
}

void Form1::Stavka_MouseUp() {
    m_game.Stavka_MouseUp();
}

void Form1::st_combo1_Click() {
    m_game.st_combo1_Click(control<NameList>(Id::st_combo1)->currentIndex());
}

void Form1::st_command1_Click() {
    int chosenHorse = 0;
    for (int k = 1; k <= game::kHorses; ++k)
        if (control<QRadioButton>(scene::horseOption(k))->isChecked()) chosenHorse = k;
    const std::u16string amount = control<QLineEdit>(Id::st_text1)->text().toStdU16String();
    const std::u16string shownName = control<NameList>(Id::st_combo1)->currentText().toStdU16String();
    m_narrator->stakeDone(m_game.st_command1_Click(amount, chosenHorse, shownName));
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
    if (!m_game.ended()) m_narrator->minimising();
    m_game.Minimize_Click();
}

void Form1::i_close_MouseUp() {
    m_game.i_close_MouseUp();
}

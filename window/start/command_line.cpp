// command_line.cpp: the game's options, its answers to --help and --version, and its one line when
// no display opens.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMessageLogContext>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The options every Qt program takes and QApplication removes from the arguments; the game
// accepts them so that `ippodrom -platform wayland` works as with any Qt program.
constexpr const char* kQtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                               "platformtheme",   "plugin",
                                               "qwindowgeometry", "geometry",
                                               "qwindowtitle",    "title",
                                               "qwindowicon",     "icon",
                                               "display",         "name",
                                               "style",           "stylesheet",
                                               "session"};
constexpr const char* kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
    QCommandLineOption fit{QStringLiteral("fit"), QStringLiteral("Fit the scene to the screen.")};
};

// A parser that knows the game's options and, hidden from the help, Qt's. Qt's are single-dash
// words (-platform), so single-dash words are read as long options.
void setUpParser(QCommandLineParser& parser, const Options& options) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Ippodrom (Hippodrome): a betting game on horse races for up to four players."));
    parser.addOptions({options.help, options.version, options.fit});
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

QString programName(const QStringList& arguments) {
    const QString name = QFileInfo(arguments.value(0)).fileName();
    return name.isEmpty() ? QStringLiteral("ippodrom") : name;
}

namespace {

CommandLineOutcome mistake(const QString& program, const QString& what) {
    CommandLineOutcome outcome;
    outcome.exitStatus = 1;
    outcome.toStandardError = true;
    outcome.message = QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(program, what);
    return outcome;
}

CommandLineOutcome answer(const QString& text) {
    CommandLineOutcome outcome;
    outcome.exitStatus = 0;
    outcome.message = text;
    return outcome;
}

// Qt's messages while the application opens its display, held back until it has.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// A message handler is a plain function, so what it needs lives here, for the one guard there is.
struct GuardState {
    QString program;
    QByteArray failureLine;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};
std::optional<GuardState> guardState;

// Qt names a platform plugin that it has not got ("Could not find the Qt platform plugin "x" in
// ..."), then gives up with the list of the plugins it has. That is no missing display: the line says
// which plugin is unknown and which ones there are. Empty when Qt found the plugin.
QByteArray unknownPlatformLine(const QString& fatalText) {
    static const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
    static const QString available = QStringLiteral("Available platform plugins are: ");
    for (const HeldMessage& message : guardState->held) {
        if (!message.text.startsWith(notFound)) continue;
        const QString plugin = message.text.mid(notFound.size()).section(u'"', 0, 0);
        const qsizetype list = fatalText.indexOf(available);
        QString line = QStringLiteral("%1: unknown Qt platform plugin \"%2\"").arg(guardState->program, plugin);
        if (list >= 0) {
            QString names = fatalText.mid(list + available.size()).trimmed();
            if (names.endsWith(u'.')) names.chop(1);
            line += QStringLiteral("; the available ones are: ") + names;
        }
        return (line + u'\n').toLocal8Bit();
    }
    return QByteArray();
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt cannot go on without a display and would abort: one line and a plain exit instead.
        const QByteArray platformLine = unknownPlatformLine(text);
        std::fprintf(stderr, "%s", platformLine.isEmpty() ? guardState->failureLine.constData() : platformLine.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    guardState->held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                                QByteArray(context.category), text});
}

QString environment(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

}  // namespace

CommandLineOutcome parseCommandLine(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    setUpParser(parser, options);
    const QString program = programName(arguments);
    if (!parser.parse(arguments)) return mistake(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return mistake(program, QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    if (parser.isSet(options.help)) {
        // Qt names the program only when an application object exists; the first line is ours.
        const QString text = parser.helpText();
        return answer(QStringLiteral("Usage: %1 [options]").arg(program) + text.mid(text.indexOf(u'\n')));
    }
    if (parser.isSet(options.version))
        return answer(QStringLiteral("%1 %2\n").arg(program, QStringLiteral(IPPODROM_VERSION)));

    CommandLineOutcome outcome;
    outcome.options.fit = parser.isSet(options.fit);
    return outcome;
}

void printCommandLineMessage(const CommandLineOutcome& outcome) {
    std::FILE* stream = outcome.toStandardError ? stderr : stdout;
    std::fprintf(stream, "%s", outcome.message.toLocal8Bit().constData());
    std::fflush(stream);
}

QStringList commandLineArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

namespace {

// Which displays a platform, or a list of them ("wayland;xcb"), opens: the X display for xcb, the
// Wayland one for the Wayland plugins; with none named Qt chooses, and either may be the one.
struct DisplayKinds {
    bool x = false, wayland = false;
};

DisplayKinds displayKindsOf(const QString& platform) {
    if (platform.isEmpty()) return {true, true};
    DisplayKinds kinds;
    for (const QString& entry : platform.split(u';', Qt::SkipEmptyParts)) {
        const QString plugin = entry.section(u':', 0, 0).trimmed();
        if (plugin.startsWith(QLatin1String("wayland"))) kinds.wayland = true;
        else if (plugin == QLatin1String("xcb")) kinds.x = true;
        else kinds = {true, true};
    }
    return kinds;
}

}  // namespace

QString displayFailureMessage(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    setUpParser(parser, options);
    parser.parse(arguments);
    const QString platform = parser.isSet(QStringLiteral("platform")) ? parser.value(QStringLiteral("platform"))
                                                                      : environment("QT_QPA_PLATFORM");
    const DisplayKinds kinds = displayKindsOf(platform);

    QStringList named;
    const QString x11Display = parser.isSet(QStringLiteral("display")) ? parser.value(QStringLiteral("display"))
                                                                       : environment("DISPLAY");
    if (kinds.x && !x11Display.isEmpty())
        named.append(parser.isSet(QStringLiteral("display")) ? QStringLiteral("-display ") + x11Display
                                                             : QStringLiteral("DISPLAY=") + x11Display);
    const QString waylandDisplay = environment("WAYLAND_DISPLAY");
    if (kinds.wayland && !waylandDisplay.isEmpty()) named.append(QStringLiteral("WAYLAND_DISPLAY=") + waylandDisplay);

    QString line = programName(arguments);
    if (!named.isEmpty())
        line += QStringLiteral(": cannot open the display ") + named.join(QStringLiteral(" or "));
    else if (kinds.x && kinds.wayland)
        line += QStringLiteral(": cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    else if (kinds.wayland)
        // Qt's Wayland plugin then tries the compositor's usual socket.
        line += QStringLiteral(": cannot open the Wayland display wayland-0, the one tried where WAYLAND_DISPLAY is not set");
    else
        line += QStringLiteral(": cannot open an X display: DISPLAY is not set");
    if (!platform.isEmpty()) line += QStringLiteral(" (Qt platform %1)").arg(platform);
    return line;
}

DisplayFailureGuard::DisplayFailureGuard(const QStringList& arguments) {
    Q_ASSERT_X(!guardState, "DisplayFailureGuard", "one guard at a time");
    guardState.emplace(
        GuardState{programName(arguments), (displayFailureMessage(arguments) + u'\n').toLocal8Bit(), {}, nullptr});
    guardState->previous = qInstallMessageHandler(holdOrFail);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(guardState->previous);
    const std::vector<HeldMessage> held = std::move(guardState->held);
    guardState.reset();
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                         message.function.isNull() ? nullptr : message.function.constData(),
                                         message.category.isNull() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

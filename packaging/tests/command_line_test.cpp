// command_line_test.cpp: the game's options and its line when no display opens, read with no
// application object, as main() reads them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "command_line.h"

// Checks parseCommandLine and displayFailureMessage against tables of cases. Qt Test runs each
// _data slot first to fill a table, then calls the slot of the same name once per row, where
// QFETCH reads the columns by name. The first table leads from an argument list to an exit status,
// the fit option and parts of a message. The second leads from three environment variables and an
// argument list to one exact line; its rows share the process environment, so each run sets or
// unsets all three variables before the call.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void outcome_data();
    void outcome();
    void displayFailure_data();
    void displayFailure();
};

void CommandLineTest::outcome_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");  // -1: the game starts
    // False in every row that ends the program, even where --fit was given, as in the -h row: the
    // option counts only when the game starts.
    QTest::addColumn<bool>("fit");
    // True in the rows with status 1 and false in those with status 0; the rows that start the
    // game return before it is compared.
    QTest::addColumn<bool>("toStandardError");
    QTest::addColumn<QStringList>("messageHolds");

    const QStringList none;
    QTest::newRow("no options") << QStringList{"ippodrom"} << -1 << false << false << none;
    QTest::newRow("--fit") << QStringList{"ippodrom", "--fit"} << -1 << true << false << none;
    QTest::newRow("-fit, as Qt programs take words") << QStringList{"ippodrom", "-fit"} << -1 << true << false << none;
    // The word offscreen belongs to -platform and so is not a stray argument, and --fit is still
    // found after the Qt options.
    QTest::newRow("Qt's options are left to Qt")
        << QStringList{"ippodrom", "-platform", "offscreen", "--style=fusion", "-reverse", "--fit"} << -1 << true
        << false << none;
    QTest::newRow("the path is not the name") << QStringList{"/usr/games/ippodrom", "--version"} << 0 << false << false
                                              << QStringList{"ippodrom " IPPODROM_VERSION "\n"};
    QTest::newRow("--help lists every option")
        << QStringList{"ippodrom", "--help"} << 0 << false << false
        << QStringList{"Usage: ippodrom [options]\n", "--help", "--version", "--fit"};
    QTest::newRow("-h wins over --fit") << QStringList{"ippodrom", "--fit", "-h"} << 0 << false << false
                                        << QStringList{"Usage: ippodrom"};
    QTest::newRow("-v") << QStringList{"ippodrom", "-v"} << 0 << false << false
                        << QStringList{"ippodrom " IPPODROM_VERSION "\n"};
    // The message quotes an unknown option without its dashes, 'fti' for --fti, while the row
    // after -- expects '--fit' whole, because there the word is an argument.
    QTest::newRow("an unknown option") << QStringList{"ippodrom", "--fti"} << 1 << false << true
                                       << QStringList{"ippodrom: ", "'fti'", "Try 'ippodrom --help'."};
    QTest::newRow("a stray argument") << QStringList{"ippodrom", "--fit", "Анна"} << 1 << false << true
                                      << QStringList{"'Анна'", "--help"};
    QTest::newRow("after --, words are arguments")
        << QStringList{"ippodrom", "--", "--fit"} << 1 << false << true << QStringList{"'--fit'"};
    QTest::newRow("a Qt option without its value")
        << QStringList{"ippodrom", "-platform"} << 1 << false << true << QStringList{"-platform"};
}

void CommandLineTest::outcome() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(bool, fit);
    QFETCH(bool, toStandardError);
    QFETCH(QStringList, messageHolds);

    const CommandLineOutcome got = parseCommandLine(arguments);
    // An outcome without an exit status becomes -1 here, the table's mark for a game that starts.
    QCOMPARE(got.exitStatus.value_or(-1), exitStatus);
    QCOMPARE(got.options.fit, fit);
    // A starting game must have nothing to print. Returning here also keeps rows with an empty
    // messageHolds away from first() below, which needs at least one element.
    if (exitStatus < 0) {
        QVERIFY2(got.message.isEmpty(), qPrintable(got.message));
        return;
    }
    QCOMPARE(got.toStandardError, toStandardError);
    QVERIFY(got.message.endsWith(u'\n'));
    for (const QString& part : messageHolds) QVERIFY2(got.message.contains(part), qPrintable(got.message));
    // A help text must begin with its usage line, not merely contain it; for other messages the
    // parts may stand anywhere.
    if (messageHolds.first().startsWith(QStringLiteral("Usage: ")))
        QVERIFY2(got.message.startsWith(messageHolds.first()), qPrintable(got.message));
}

void CommandLineTest::displayFailure_data() {
    QTest::addColumn<QByteArray>("display");  // empty: unset
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    const QStringList plain{"/usr/games/ippodrom"};
    QTest::newRow("no display at all") << QByteArray() << QByteArray() << QByteArray() << plain
                                       << "ippodrom: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("an X display") << QByteArray(":99") << QByteArray() << QByteArray() << plain
                                  << "ippodrom: cannot open the display DISPLAY=:99";
    QTest::newRow("both, Qt choosing") << QByteArray(":1") << QByteArray("wayland-7") << QByteArray() << plain
                                       << "ippodrom: cannot open the display DISPLAY=:1 or WAYLAND_DISPLAY=wayland-7";
    // The platform asked for opens only its own kind of display, which the line names.
    QTest::newRow("both, on Wayland") << QByteArray(":1") << QByteArray("wayland-7") << QByteArray("wayland") << plain
                                      << "ippodrom: cannot open the display WAYLAND_DISPLAY=wayland-7 (Qt platform wayland)";
    // The X display :0 is set but must not be named, since only Wayland was asked for; the line
    // gives wayland-0 instead.
    QTest::newRow("Wayland asked for, only an X display set")
        << QByteArray(":0") << QByteArray() << QByteArray("wayland") << plain
        << "ippodrom: cannot open the Wayland display wayland-0, the one tried where WAYLAND_DISPLAY is not set "
           "(Qt platform wayland)";
    QTest::newRow("X asked for, only a Wayland display set")
        << QByteArray() << QByteArray("wayland-1") << QByteArray("xcb") << plain
        << "ippodrom: cannot open an X display: DISPLAY is not set (Qt platform xcb)";
    // A platform list that covers both kinds brings both variables into the line, as when no
    // platform is named.
    QTest::newRow("Wayland, then X") << QByteArray(":2") << QByteArray("wayland-3") << QByteArray("wayland-egl;xcb")
                                     << plain
                                     << "ippodrom: cannot open the display DISPLAY=:2 or WAYLAND_DISPLAY=wayland-3 "
                                        "(Qt platform wayland-egl;xcb)";
    // The arguments win over the environment: xcb replaces wayland, and far:3 is named in place of
    // :0.
    QTest::newRow("-display and -platform name them")
        << QByteArray(":0") << QByteArray() << QByteArray("wayland")
        << QStringList{"ippodrom", "--fit", "-platform", "xcb", "-display", "far:3"}
        << "ippodrom: cannot open the display -display far:3 (Qt platform xcb)";
}

void CommandLineTest::displayFailure() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);

    // An empty value removes the variable rather than setting it to nothing, so what an earlier
    // row or the calling shell left behind cannot reach this row.
    const auto set = [](const char* name, const QByteArray& value) {
        if (value.isEmpty()) qunsetenv(name);
        else qputenv(name, value);
    };
    set("DISPLAY", display);
    set("WAYLAND_DISPLAY", waylandDisplay);
    set("QT_QPA_PLATFORM", platform);
    // The whole line is compared, so a changed word or an added line break fails the row.
    QCOMPARE(displayFailureMessage(arguments), line);
}

// This main creates no application object, so no platform plugin is loaded and the displays named
// in the rows need not exist.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"

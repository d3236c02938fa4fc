// The shipped program run as a user runs it, on Qt's offscreen platform:
// what each command line prints, its exit status, and whether the window
// comes up. Qt logs every paint of the main window when asked to; that is
// how a test sees a window that no screen shows.

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int Timeout = 30'000; // ms; the sanitized build starts slowly

struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
    bool windowPainted = false;
};

Outcome runProgram(const QStringList& arguments) {
    QTemporaryDir runtime; // spares the output Qt's warning about a missing one
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("*=false\nqt.widgets.painting=true"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError); // where Qt logs
    process.start(QStringLiteral(TARVOK_PROGRAM), arguments);
    Outcome run;
    if (!process.waitForStarted(Timeout)) {
        return run;
    }
    // Ends by itself, or paints its window and runs on until it is ended.
    const QRegularExpression painted(QStringLiteral("qt\\.widgets\\.painting: .*Form1"));
    QString err;
    while (process.state() == QProcess::Running && !painted.match(err).hasMatch()) {
        if (!process.waitForReadyRead(Timeout)) {
            break;
        }
        err += QString::fromLocal8Bit(process.readAllStandardError());
    }
    if (process.state() == QProcess::Running) {
        process.kill();
        process.waitForFinished(Timeout);
    } else {
        run.finished = true;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = err + QString::fromLocal8Bit(process.readAllStandardError());
    run.windowPainted = painted.match(run.err).hasMatch();
    return run;
}

TEST(CommandLine, HelpTellsWhatTheGameIsAndEndsWithoutAWindow) {
    const Outcome run = runProgram({QStringLiteral("--help")});
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.windowPainted);
    EXPECT_TRUE(run.out.contains(QStringLiteral("Usage:"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("dice board game"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("--version"))) << run.out.toStdString();
    EXPECT_EQ(run.err, QString());
}

TEST(CommandLine, VersionPrintsTheVersionAndEndsWithoutAWindow) {
    const Outcome run = runProgram({QStringLiteral("--version")});
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.windowPainted);
    EXPECT_EQ(run.out, QStringLiteral("Tarvok " TARVOK_VERSION "\n"));
    EXPECT_EQ(run.err, QString());
}

// Options and arguments of its own it does not know: one line on stderr,
// status 2, as command-line tools answer a usage error.
TEST(CommandLine, RefusesAnyOtherArgumentWithOneLineAndStatusTwo) {
    const struct {
        const char* argument;
        const char* named; // as the error names it
    } cases[] = {
        {"--frobnicate", "'frobnicate'"},
        {"-x", "'x'"},
        {"saved-game.txt", "'saved-game.txt'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        const Outcome run = runProgram({QString::fromLatin1(c.argument)});
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.windowPainted);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(u'\n'));
        EXPECT_TRUE(run.err.contains(QLatin1String(c.named))) << run.err.toStdString();
    }
}

// Qt's own options are Qt's: they reach it and the game starts as usual.
TEST(CommandLine, LeavesQtsOwnOptionsToQtAndOpensTheWindow) {
    const Outcome run = runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                QStringLiteral("-style"), QStringLiteral("fusion"),
                                QStringLiteral("-reverse")});
    EXPECT_FALSE(run.finished) << "ended with status " << run.exitCode << ": "
                               << run.err.toStdString();
    EXPECT_TRUE(run.windowPainted);
    EXPECT_EQ(run.out, QString());
}

} // namespace

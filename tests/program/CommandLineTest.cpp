// The shipped program run as a user runs it, on Qt's offscreen platform or
// with no display at all: what each command line prints, its exit status,
// and whether the window comes up. Qt logs every paint of the main window
// when asked to; that is how a test sees a window that no screen shows.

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

// No display: Qt would try X11 and abort, for no X server is named and the
// empty runtime folder holds no Wayland socket.
enum class Display { Offscreen, None };

Outcome runProgram(const QStringList& arguments, Display display = Display::Offscreen) {
    QTemporaryDir runtime; // spares the output Qt's warning about a missing one
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display == Display::Offscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        for (const char* name :
             {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
            environment.remove(QString::fromLatin1(name));
        }
    }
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

QStringList split(const char* arguments) {
    return QString::fromLatin1(arguments).split(u' ', Qt::SkipEmptyParts);
}

// Asked for help or the version, it answers before Qt looks for a display:
// in a console, over ssh, in a package build. Qt's options may come along.
TEST(CommandLine, HelpAndVersionAnswerInGermanWithoutADisplay) {
    const QString help = QStringLiteral("Aufruf: tarvok");
    const QString qtOptions = QStringLiteral("\nQt-Optionen:\n");
    const struct {
        const char* arguments;
        QStringList shown;
        QStringList notShown;
    } cases[] = {
        {"--help",
         {help, QStringLiteral("Würfel-Brettspiel"), QStringLiteral("\nOptionen:\n"),
          QStringLiteral("--help-all"), QStringLiteral("--version")},
         {qtOptions, QStringLiteral("Usage:"), QStringLiteral("Options:")}},
        {"-h", {help}, {qtOptions}},
        {"--help-all",
         {help, qtOptions, QStringLiteral("-platform NAME"), QStringLiteral("-style STIL")},
         {QStringLiteral("Usage:"), QStringLiteral("Options:")}},
        {"-style fusion --help", {help}, {qtOptions}},
        {"--version --help", {help}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = runProgram(split(c.arguments), Display::None);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(run.windowPainted);
        EXPECT_EQ(run.err.toStdString(), "");
        for (const QString& text : c.shown) {
            EXPECT_TRUE(run.out.contains(text)) << text.toStdString() << " not in\n"
                                                << run.out.toStdString();
        }
        for (const QString& text : c.notShown) {
            EXPECT_FALSE(run.out.contains(text)) << text.toStdString() << " in\n"
                                                 << run.out.toStdString();
        }
    }
}

TEST(CommandLine, VersionPrintsTheVersionWithoutADisplay) {
    for (const char* arguments :
         {"--version", "-v", "-style fusion --version", "-platform xcb -display :99 -reverse -v",
          "--platform=xcb --style=fusion -name tarvok -qwindowtitle Tarvok --version"}) {
        SCOPED_TRACE(arguments);
        const Outcome run = runProgram(split(arguments), Display::None);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(run.windowPainted);
        EXPECT_EQ(run.out.toStdString(), "Tarvok " TARVOK_VERSION "\n");
        EXPECT_EQ(run.err.toStdString(), "");
    }
}

// Options and arguments of its own it does not know: one German line on
// stderr, status 2, as command-line tools answer a usage error; asking for
// help as well does not hide the mistake.
TEST(CommandLine, RefusesAnyOtherArgumentWithOneLineAndStatusTwo) {
    const struct {
        const char* arguments;
        const char* line; // the start of the one line on stderr
    } cases[] = {
        {"--frobnicate", "tarvok: unbekannte Option „--frobnicate“."},
        {"-x", "tarvok: unbekannte Option „-x“."},
        {"saved-game.txt", "tarvok: unbekanntes Argument „saved-game.txt“."},
        {"--help --frobnicate", "tarvok: unbekannte Option „--frobnicate“."},
        {"-style fusion -x --version", "tarvok: unbekannte Option „-x“."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = runProgram(split(c.arguments));
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.windowPainted);
        EXPECT_EQ(run.out.toStdString(), "");
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(u'\n'));
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.line))) << run.err.toStdString();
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
    EXPECT_EQ(run.out.toStdString(), "");
}

} // namespace

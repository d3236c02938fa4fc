#pragma once

// Runs a program as a user starts it, with arguments of any bytes (QProcess
// passes only text), and reports what it printed, how it ended, and
// whether its main window was painted. Qt logs every paint of a window when
// asked to; that is how a test sees a window that no screen shows.

#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

struct Outcome {
    bool started = false;
    bool finished = false; // by itself, not killed after its first paint
    int exitCode = -1;     // -1 when a signal ended it
    int signal = 0;
    std::string out;
    std::string err;
    bool windowPainted = false;
};

// The variables that choose a display, all left out unless given.
inline std::vector<std::string> environmentWithout(const std::vector<std::string>& given) {
    constexpr std::string_view Chosen[] = {
        "QT_QPA_PLATFORM=",  "DISPLAY=",         "WAYLAND_DISPLAY=",
        "XDG_SESSION_TYPE=", "XDG_RUNTIME_DIR=", "QT_LOGGING_RULES="};
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        bool chosen = false;
        for (const std::string_view name : Chosen) {
            chosen = chosen || entry.substr(0, name.size()) == name;
        }
        if (!chosen) {
            environment.emplace_back(entry);
        }
    }
    environment.insert(environment.end(), given.begin(), given.end());
    return environment;
}

inline bool paintedTheMainWindow(const std::string& log) {
    std::size_t line = 0;
    while (line < log.size()) {
        const std::size_t end = std::min(log.find('\n', line), log.size());
        const std::string_view text(log.data() + line, end - line);
        if (text.find("qt.widgets.painting: ") != std::string_view::npos &&
            text.find("Form1") != std::string_view::npos) {
            return true;
        }
        line = end + 1;
    }
    return false;
}

// Ends by itself, or paints its window and runs on until it is ended, or
// is ended after the timeout. environment: "NAME=value" besides the
// system's, whose display variables are left out.
inline Outcome runProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment = {}) {
    constexpr auto Timeout = std::chrono::seconds(30); // the sanitized build starts slowly
    QTemporaryDir runtime; // spares the output Qt's warning about a missing one
    std::vector<std::string> variables = environmentWithout(environment);
    // Unless given: a test may want more of Qt's log, or a runtime folder
    // that a compositor shares.
    for (const std::string& fallback :
         {"XDG_RUNTIME_DIR=" + runtime.path().toStdString(),
          std::string("QT_LOGGING_RULES=*=false\nqt.widgets.painting=true")}) {
        const std::string name = fallback.substr(0, fallback.find('=') + 1);
        if (std::none_of(environment.begin(), environment.end(), [&](const std::string& given) {
                return given.substr(0, name.size()) == name;
            })) {
            variables.push_back(fallback);
        }
    }

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    Outcome run;
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    pid_t pid = 0;
    run.started =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);

    const auto deadline = std::chrono::steady_clock::now() + Timeout;
    pollfd streams[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[] = {&run.out, &run.err};
    int open = run.started ? 2 : 0;
    while (open > 0 && !run.windowPainted && std::chrono::steady_clock::now() < deadline) {
        if (poll(streams, 2, 100) < 0) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (streams[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = read(streams[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, std::size_t(got));
            } else {
                streams[i].fd = -1;
                --open;
            }
        }
        run.windowPainted = paintedTheMainWindow(run.err);
    }
    if (run.started) {
        run.finished = open == 0;
        if (!run.finished) {
            kill(pid, SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) {
            run.exitCode = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            run.signal = WTERMSIG(status);
        }
    }
    close(out[0]);
    close(err[0]);
    return run;
}

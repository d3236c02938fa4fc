#pragma once

// What the tests of a run without a window system share: the one line it
// ends with, the game as it runs on a system without qt6-wayland, and a
// socket where a compositor's would be.

#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

inline void expectTheOneLine(const Outcome& run, const std::string& line) {
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.signal, 0) << "no core: " << run.err;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, line);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find("Reinstalling"), std::string::npos);
}

// A copy of the program whose Qt finds only the X11 platform plugin;
// path() is empty where the copy could not be made.
class ProgramWithoutWayland {
public:
    explicit ProgramWithoutWayland(const std::string& program) {
        const QString platforms = m_folder.path() + QStringLiteral("/plugins/platforms");
        QFile conf(m_folder.path() + QStringLiteral("/qt.conf"));
        const QString copy = m_folder.path() + QStringLiteral("/tarvok");
        if (QDir().mkpath(platforms) &&
            QFile::link(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                            QStringLiteral("/platforms/libqxcb.so"),
                        platforms + QStringLiteral("/libqxcb.so")) &&
            conf.open(QIODevice::WriteOnly) &&
            conf.write("[Paths]\nPlugins=" +
                       (m_folder.path() + QStringLiteral("/plugins")).toUtf8() + "\n") > 0 &&
            conf.flush() && QFile::copy(QString::fromStdString(program), copy)) {
            m_path = copy.toStdString();
        }
    }

    const std::string& path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    std::string m_path;
};

// A socket that takes connections, as a compositor's does; the game's Qt
// here has no Wayland plugin to say more to it.
class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_listening =
            m_fd >= 0 &&
            bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            listen(m_fd, 4) == 0;
    }
    ~ListeningSocket() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool listening() const { return m_listening; }

private:
    int m_fd = -1;
    bool m_listening = false;
};

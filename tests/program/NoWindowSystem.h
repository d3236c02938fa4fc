#pragma once

// What the tests of a run without a window system share: the one line it
// ends with, and the game as it runs on a system without qt6-wayland.

#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

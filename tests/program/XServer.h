#pragma once

#include <QProcess>

#include <string>

// An X server of the test's own, on a display it has made sure is free:
// Xvfb picks the number itself (-displayfd) and says it once it takes
// connections. A number guessed as free may be taken a moment later by
// another server starting beside it.
class XServer {
public:
    XServer() {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                               QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1280x1024x24")});
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start();
        QByteArray said;
        while (!said.contains('\n') && m_server.waitForReadyRead(30'000)) {
            said += m_server.readAllStandardOutput();
        }
        if (said.contains('\n')) {
            m_display = ":" + said.trimmed().toStdString();
        }
    }

    ~XServer() {
        m_server.terminate();
        m_server.waitForFinished(10'000);
    }

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty if the server did not come up.
    const std::string& display() const { return m_display; }

private:
    QProcess m_server;
    std::string m_display;
};

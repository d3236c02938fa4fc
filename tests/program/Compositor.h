#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

// A Wayland compositor of the test's own: weston's headless backend, its
// socket in a runtime folder of its own, so that no other compositor can
// take the name. Clients reach it by the socket's full path in
// WAYLAND_DISPLAY.
class Compositor {
public:
    Compositor() {
        m_socket = m_runtime.path().toStdString() + "/wayland-tarvok";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_weston.setProcessEnvironment(environment);
        m_weston.setProgram(QStringLiteral("weston"));
        m_weston.setArguments({QStringLiteral("--backend=headless-backend.so"),
                               QStringLiteral("--socket=wayland-tarvok"),
                               QStringLiteral("--idle-time=0"), QStringLiteral("--no-config")});
        m_weston.setStandardOutputFile(QProcess::nullDevice());
        m_weston.setStandardErrorFile(QProcess::nullDevice());
        m_weston.start();
        if (!m_weston.waitForStarted(10'000)) {
            return;
        }
        // Weston says nowhere when its socket takes clients: ask it, up to
        // 600 times 50 ms apart.
        for (int tries = 600; tries > 0 && !answers() && m_weston.state() == QProcess::Running;
             --tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_ready = answers();
    }

    ~Compositor() {
        m_weston.terminate();
        m_weston.waitForFinished(10'000);
    }

    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // The socket's full path, or empty if the compositor did not come up.
    std::string display() const { return m_ready ? m_socket : std::string(); }

private:
    bool answers() const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_socket.c_str(), sizeof address.sun_path - 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool connected = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address),
                                                  sizeof address) == 0;
        if (fd >= 0) {
            close(fd);
        }
        return connected;
    }

    QTemporaryDir m_runtime;
    std::string m_socket;
    QProcess m_weston;
    bool m_ready = false;
};

// Where WAYLAND_DISPLAY is unset, a Wayland client connects to wayland-0 in
// XDG_RUNTIME_DIR: a compositor there is a compositor that answers, and the
// game on a system without qt6-wayland names the package it needs.

#include "NoWindowSystem.h"

namespace {

TEST(DefaultWaylandSocket, ACompositorOnWaylandZeroAnswers) {
    const ProgramWithoutWayland copy(TARVOK_PROGRAM);
    ASSERT_FALSE(copy.path().empty());
    const QTemporaryDir runtime;
    const std::string folder = runtime.path().toStdString();

    // Only wayland-0 counts: a compositor under another name is not found.
    const ListeningSocket other(folder + "/wayland-1");
    ASSERT_TRUE(other.listening());
    expectTheOneLine(
        runProgram(copy.path(), {"-platform", "wayland"}, {"XDG_RUNTIME_DIR=" + folder}),
        "tarvok: keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Das "
        "Spiel braucht eine grafische Sitzung.\n");

    const ListeningSocket zero(folder + "/wayland-0");
    ASSERT_TRUE(zero.listening());
    expectTheOneLine(
        runProgram(copy.path(), {"-platform", "wayland"}, {"XDG_RUNTIME_DIR=" + folder}),
        "tarvok: keine Anzeige erreicht: für Wayland fehlt das Paket qt6-wayland.\n");

    // A Wayland session puts Wayland before X11 without -platform.
    expectTheOneLine(
        runProgram(copy.path(), {}, {"XDG_RUNTIME_DIR=" + folder, "XDG_SESSION_TYPE=wayland"}),
        "tarvok: keine Anzeige erreicht: für Wayland fehlt das Paket qt6-wayland; "
        "kein X-Server (DISPLAY ist nicht gesetzt).\n");
}

} // namespace

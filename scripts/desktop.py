"""The desktop that the scripts play Tarvok on, a player's of its own.

The X server and its window manager come from tests/common/with-x-server,
the project's one way to get an X server of its own: rerun_here() runs the
script anew inside it. On top of it Desktop starts a D-Bus session and the
AT-SPI bus and, for the scripts that play with Orca, a speech dispatcher
with no sound, Orca with its log in a private folder and, when asked for, a
braille display without hardware (brltty's tt driver writing to a
pseudo-terminal that this module reads).

Every wait here waits for what it waits for, with a guard, never for a
time that assumes a fast machine.

Needs xvfb, openbox, x11-utils, dbus-daemon and at-spi2-core; with Orca
also orca, speech-dispatcher, espeak-ng and xdotool, and brltty for the
braille display (Debian's packages).
"""

import os
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import tty

HERE = os.path.dirname(os.path.abspath(__file__))
WITH_X_SERVER = os.path.join(HERE, os.pardir, "tests", "common", "with-x-server")
_RERUN = "TARVOK_DESKTOP_RERUN"  # set for the run inside with-x-server
_rerun = False  # whether this run is that one
# Seconds a step may take on a loaded machine before the script gives up.
GUARD = 60.0
BRLAPI_FIRST_PORT = 4101  # BrlAPI's host ":n" listens on this port plus n
# Seconds without a word from Orca after which it has said all it will: on a
# busy machine the face after a result can come most of a second later.
QUIET = 1.0


def rerun_here():
    """Runs this script anew, with its arguments, on an X server of its own
    with a window manager; returns only in that run. Call it once the
    arguments are read, so that --help needs no server."""
    global _rerun
    if os.environ.pop(_RERUN, None) == "1" and os.environ.get("DISPLAY"):
        _rerun = True
        return
    sys.stdout.flush()
    os.execve(WITH_X_SERVER,
              [WITH_X_SERVER, "--window-manager", sys.executable, os.path.abspath(sys.argv[0]),
               *sys.argv[1:]],
              dict(os.environ, **{_RERUN: "1"}))


def wait_for(what, found, guard=GUARD):
    """found()'s first true answer, asked every tenth of a second; ends the
    script once guard seconds have gone without one."""
    deadline = time.monotonic() + guard
    while True:
        answer = found()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise SystemExit(f"gave up waiting for {what} after {guard:.0f} s")
        time.sleep(0.1)


def _free_brlapi_number():
    """A BrlAPI host number whose port nobody listens on yet: several people
    may run these scripts at once. Each user starts looking at a number of
    its own, since two displays that start together would otherwise both
    find the first one free before either listens on it."""
    first = 7 + os.getuid() % 90
    for number in list(range(first, 100)) + list(range(7, first)):
        with socket.socket() as probe:
            try:
                probe.bind(("127.0.0.1", BRLAPI_FIRST_PORT + number))
                return number
            except OSError:
                continue
    raise SystemExit("no free BrlAPI port")


def _listening(port):
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


class BrailleDisplay:
    """A virtual display of one line: brltty's tt driver writes each frame
    to a pseudo-terminal as ESC[H ESC[J, the cells' text, CR, then the dots;
    a text that fills the terminal's 80 columns ends with a move of the
    cursor instead of the CR. Keeps every frame with the time it came."""

    FRAME = re.compile(rb"\x1b\[H\x1b\[J([^\r\x1b]*)(?:\r|\x1b\[\d+;\d+H)")

    def __init__(self, home, cells):
        self.cells = cells
        self.frames = []  # (time, text), text without its trailing blanks
        self._lock = threading.Lock()
        # The slave side stays open here too: closed before brltty opens it,
        # the terminal hangs up.
        self._master, self._slave = os.openpty()
        tty.setraw(self._slave)  # the cells as they are, a line break too
        folder = os.path.join(home, "brltty")
        os.makedirs(folder)
        self.number = _free_brlapi_number()
        self.process = subprocess.Popen(
            ["brltty", "-n", "-e", "-q", "-b", "tt", "-d", os.ttyname(self._slave),
             "-B", "lines=1,columns=%d" % cells, "-x", "no", "-s", "no",
             "-A", "auth=none,host=127.0.0.1:%d" % self.number, "-t", "de",
             "-W", folder, "-U", folder, "-P", os.path.join(folder, "pid"),
             "-F", os.path.join(folder, "fifo"), "-f", "/dev/null"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        threading.Thread(target=self._read, daemon=True).start()
        wait_for("brltty's BrlAPI", lambda: self.process.poll() is not None
                 or _listening(BRLAPI_FIRST_PORT + self.number))
        if self.process.poll() is not None:
            raise SystemExit("brltty ended at once")

    def _read(self):
        pending = b""
        while True:
            ready, _, _ = select.select([self._master], [], [], 0.5)
            if not ready:
                continue
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            last = 0
            for match in self.FRAME.finditer(pending):
                text = match.group(1).decode("utf-8", "replace").rstrip()
                with self._lock:
                    self.frames.append((time.time(), text))
                last = match.end()
            pending = pending[last:]

    def since(self, moment):
        """The texts shown from moment on, each once where it repeats."""
        with self._lock:
            texts = [text for when, text in self.frames if when >= moment]
        return [text for i, text in enumerate(texts) if i == 0 or text != texts[i - 1]]

    def now(self):
        with self._lock:
            return self.frames[-1][1] if self.frames else ""

    def environment(self):
        return {"BRLAPI_HOST": "127.0.0.1:%d" % self.number, "BRLAPI_AUTH": "none"}


class Desktop:
    """A D-Bus session and the AT-SPI bus on the X server the script was
    rerun on (rerun_here), and with orca, Orca and its speech; braille: the
    cells of a virtual display, or None, read by display (a BrailleDisplay). The script itself becomes a client
    of this desktop: its environment is the desktop's. Each process runs in
    a group of its own so that what it starts ends with it; all end with
    close(), on leaving a with block, or on SIGTERM."""

    def __init__(self, orca=False, braille=None, display=BrailleDisplay):
        # Never the user's own desktop, which has a screen reader of its own.
        if not _rerun:
            raise SystemExit("no X server of its own: call desktop.rerun_here() first")
        self.orca = orca
        self.home = tempfile.mkdtemp(prefix="tarvok-desktop-")
        os.environ.update(HOME=self.home, XDG_RUNTIME_DIR=os.path.join(self.home, "run"))
        os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700)
        self.env = os.environ
        self.processes = []
        self.log = os.path.join(self.home, "orca.log")
        self.braille = None
        # Ended from outside, the desktop still goes with the script.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        try:
            self._start_buses()
            if orca:
                self._start_orca(braille, display)
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def _quietly(self, command, **options):
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True, **options)
        self.processes.append(process)
        return process

    def _start_buses(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                               start_new_session=True)
        self.processes.append(bus)
        # It prints the address once it takes connections.
        address = bus.stdout.readline().strip()
        if not address:
            raise SystemExit("dbus-daemon started no session bus")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        launcher = self._quietly(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for("the AT-SPI bus", lambda: launcher.poll() is not None or self._a11y_bus())
        if launcher.poll() is not None:
            raise SystemExit("at-spi-bus-launcher ended at once")

    @staticmethod
    def _a11y_bus():
        """Whether the accessibility bus answers with its address."""
        asked = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            capture_output=True, text=True)
        if "boolean true" not in asked.stdout:
            return False
        asked = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
        return "unix:" in asked.stdout

    def _start_orca(self, braille, display):
        config = os.path.join(self.home, ".config", "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a") as conf:
            conf.write('AudioOutputMethod "alsa"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       "DefaultModule espeak-ng\n")
        with open(os.path.join(self.home, ".asoundrc"), "w") as asound:
            asound.write("pcm.!default { type null }\n")
        speech = self._quietly(["speech-dispatcher", "-s", "-t", "0", "-C", config])
        speech_socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher",
                                     "speechd.sock")
        wait_for("the speech dispatcher",
                 lambda: speech.poll() is not None or os.path.exists(speech_socket))
        if braille:
            self.braille = display(self.home, braille)
            self.processes.append(self.braille.process)
            os.environ.update(self.braille.environment())
        # On a terminal of its own, Orca writes its log line by line.
        orca = self._quietly(["script", "-qf", "-c", "exec orca --debug-file=/dev/tty",
                              self.log], stdin=subprocess.DEVNULL)
        wait_for("Orca to start", lambda: orca.poll() is not None or self._logged(ORCA_STARTED))
        if orca.poll() is not None:
            raise SystemExit("Orca ended at once; its log: %s" % self.log)

    def _logged(self, pattern):
        try:
            with open(self.log, "rb") as f:
                return pattern.search(f.read().decode("utf-8", "replace")) is not None
        except FileNotFoundError:
            return False

    def start_game(self, program):
        """The game on this desktop's X server, with its accessibility on, as
        Orca's presence turns it on on a full desktop."""
        return self._quietly([os.path.abspath(program)],
                             env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                      QT_QPA_PLATFORM="xcb"))

    def close(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        self.processes = []
        # Orca's log stays for the reader; nothing else is worth keeping.
        if not self.orca:
            shutil.rmtree(self.home, ignore_errors=True)


# Orca's log says this once it listens.
ORCA_STARTED = re.compile(r"ORCA: Startup complete")


class Listener:
    """Reads Orca's log as it grows and presses keys on the desktop."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.read = 0
        self.keys = 0

    # Orca echoes a key as its name and a space; what the key did ends
    # otherwise, mostly with a full stop.
    KEY_ECHO = re.compile(r"SPEECH OUTPUT: '[^']* '\s*\{")

    def lines(self, wait=3.0):
        """The log's lines since the last call, once Orca has answered and
        fallen quiet: nothing more said or sent to braille for a while. A
        key's echo is no answer: a box may take longer to open."""
        found, deadline, last = [], time.time() + wait, None
        while time.time() < deadline:
            with open(self.desktop.log, "rb") as f:
                text = f.read().decode("utf-8", "replace").split("\n")
            new = text[self.read:len(text) - 1]
            self.read = len(text) - 1
            found += new
            if any(("SPEECH OUTPUT" in line and not self.KEY_ECHO.search(line))
                   or "BRAILLE LINE" in line for line in new):
                last = time.time()
            if last and time.time() - last > QUIET:
                break
            time.sleep(0.1)
        return found

    def hear(self, wait=3.0):
        """What Orca said since the last call, once it has fallen quiet."""
        return "\n".join(line for line in self.lines(wait) if "SPEECH OUTPUT" in line)

    def hear_until(self, what, pattern, guard=GUARD):
        """What Orca said until it said something that pattern finds, and
        fell quiet; ends the script when it does not within guard seconds."""
        said = []
        deadline = time.monotonic() + guard
        while not any(pattern.search(line) for line in said):
            if time.monotonic() > deadline:
                raise SystemExit(f"gave up waiting for Orca to say {what} after {guard:.0f} s")
            said += self.hear().splitlines()
        return "\n".join(said)

    def press(self, key):
        subprocess.run(["xdotool", "key", key], check=True)
        self.keys += 1
        return self.hear()

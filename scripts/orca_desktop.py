"""A blind player's desktop of its own, for the scripts that play Tarvok with
Orca: an X server, a D-Bus session, the AT-SPI bus, a window manager, a
speech dispatcher with no sound, Orca with its log in a private folder and,
when asked for, a braille display without hardware (brltty's tt driver
writing to a pseudo-terminal that this module reads).

Needs orca, speech-dispatcher, espeak-ng, at-spi2-core, dbus-x11, openbox,
xvfb and xdotool, and brltty for the braille display (Debian's packages).
"""

import os
import re
import select
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import tty

BRLAPI_FIRST_PORT = 4101  # BrlAPI's host ":n" listens on this port plus n
# Seconds without a word from Orca after which it has said all it will: on a
# busy machine the face after a result can come most of a second later.
QUIET = 1.0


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
    """Everything Orca needs, each process in a group of its own so that
    what it starts ends with it. braille: the cells of a virtual display,
    or None for speech alone."""

    def __init__(self, braille=None):
        self.home = tempfile.mkdtemp(prefix="orca-desktop-")
        self.env = dict(os.environ, HOME=self.home,
                        XDG_RUNTIME_DIR=os.path.join(self.home, "run"))
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.processes = []
        self.log = os.path.join(self.home, "orca.log")
        self.braille = None
        try:
            self._start(braille)
        except BaseException:
            self.close()
            raise

    def _quietly(self, command, **options):
        options.setdefault("env", self.env)
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True, **options)
        self.processes.append(process)
        return process

    def _start(self, braille):
        # The server picks a free display and says which.
        read, write = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True))
        os.close(write)
        with os.fdopen(read) as number:
            self.env["DISPLAY"] = ":" + number.readline().strip()
        for line in subprocess.run(["dbus-launch", "--sh-syntax"], env=self.env, check=True,
                                   capture_output=True, text=True).stdout.splitlines():
            match = re.match(r"(\w+)='?([^';]*)'?;", line)
            if match:
                self.env[match.group(1)] = match.group(2)
        config = os.path.join(self.home, ".config", "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a") as conf:
            conf.write('AudioOutputMethod "alsa"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       "DefaultModule espeak-ng\n")
        with open(os.path.join(self.home, ".asoundrc"), "w") as asound:
            asound.write("pcm.!default { type null }\n")
        self._quietly(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # Now and then the window manager ends at once on a new server: once
        # more then, or the game's window would not get the keyboard.
        for _ in range(3):
            window_manager = self._quietly(["openbox"])
            time.sleep(1)
            if window_manager.poll() is None:
                break
        self._quietly(["speech-dispatcher", "-s", "-t", "0", "-C", config])
        if braille:
            self.braille = BrailleDisplay(self.home, braille)
            self.processes.append(self.braille.process)
            self.env.update(self.braille.environment())
        time.sleep(1)
        # On a terminal of its own, Orca writes its log line by line.
        self._quietly(["script", "-qf", "-c", "exec orca --debug-file=/dev/tty", self.log],
                      stdin=subprocess.DEVNULL)
        time.sleep(5)

    def start_game(self, program):
        """The game with its accessibility on, as Orca's presence turns it on
        on a full desktop."""
        return self._quietly([program], env=dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))

    def close(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if "DBUS_SESSION_BUS_PID" in self.env:
            try:
                os.kill(int(self.env["DBUS_SESSION_BUS_PID"]), signal.SIGTERM)
            except ProcessLookupError:
                pass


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

    def press(self, key):
        subprocess.run(["xdotool", "key", key], env=self.desktop.env, check=True)
        self.keys += 1
        return self.hear()

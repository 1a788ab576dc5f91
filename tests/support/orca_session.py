# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop with the Orca screen reader, for tests that listen to it.

run_inside() gives a run a private X server (Xvfb) and a D-Bus session;
Session() starts openbox on it, the accessibility bus, and Orca, whose
speech-dispatcher speaks into libao's null driver (no sound device) and whose
log is read line by line for what it says. A test starts a program in it,
sends keys with xdotool and reads what Orca said after each key.

Orca refuses to start beside another Orca of the same user, and stopping the
others (its --replace) would end the user's own screen reader. So the session
runs in a process namespace of its own where the system allows one; there
Orca sees no other Orca, and everything ends with the session.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

INNER = "GRV_ORCA_INNER"


class CannotStart(Exception):
    """Orca, or what it needs, cannot start here: the test skips with this."""


def _missing_tools():
    needed = ["Xvfb", "openbox", "dbus-run-session", "xdotool", "orca", "speech-dispatcher"]
    missing = [tool for tool in needed if shutil.which(tool) is None]
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi-bus-launcher")
    return missing


def _private_pids():
    """The command prefix that gives the session a process namespace of its own,
    where Orca sees no other Orca; empty when the system allows none."""
    for prefix in (["unshare", "--pid", "--fork", "--mount-proc"],
                   ["unshare", "--user", "--map-root-user", "--pid", "--fork", "--mount-proc"]):
        if subprocess.call(prefix + ["true"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL) == 0:
            return prefix
    return []


def run_inside(argv):
    """Runs argv (this script again, with INNER set) in a session of its own: its
    own processes, D-Bus session and scratch folder. Returns its exit code."""
    missing = _missing_tools()
    if missing:
        raise CannotStart("not installed: " + ", ".join(missing))
    scratch = tempfile.mkdtemp(prefix="grv-orca-")
    xvfb = None
    try:
        # Started out here: X servers tell each other's displays apart by the
        # process ids in their lock files, which another namespace cannot see.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp"],
                                pass_fds=[write_end], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_pipe:
            display = display_pipe.readline().strip()
        if not display:
            raise CannotStart("Xvfb did not start")
        home = os.path.join(scratch, "home")
        os.makedirs(home)
        env = dict(os.environ, HOME=home, DISPLAY=":" + display, **{INNER: scratch})
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        return subprocess.call(_private_pids() + ["dbus-run-session", "--", sys.executable] + argv,
                               env=env)
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


# What Orca says is logged as one entry: "HH:MM:SS.ffffff - SPEECH OUTPUT: '<text>'"
# and the voice, as " voice=NAME" and a dict "{...}". A line break of the text
# goes on in a line indented by the width of the time stamp, so an entry ends
# at the quote the voice follows; an entry without a voice ends at the last
# quote before the next line that does not go on with it.
_SPEECH_START = "SPEECH OUTPUT: '"
_GOES_ON = " " * 18
_CLOSED = re.compile(r"'( voice=[^{\s]+)? ?\{.*\}$")
_TEXT = re.compile(r"(.*)'( voice=[^{\s]+)? ?(\{.*\})?$", re.DOTALL)


class Session:
    """The desktop of one run; only inside run_inside (INNER set)."""

    def __init__(self):
        self.scratch = os.environ[INNER]
        self.home = os.environ["HOME"]
        self.env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(self.scratch, "run"),
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        NO_AT_BRIDGE="0", GTK_MODULES="gail:atk-bridge")
        self.env.pop(INNER, None)
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.processes = []
        self.debug_path = os.path.join(self.scratch, "orca-debug.txt")
        self.pending = b""
        self.entry = None
        self.received = []
        self.lock = threading.Lock()
        self.program = None

    # -- start and end -------------------------------------------------------

    def start(self):
        if subprocess.call(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           stdout=subprocess.DEVNULL) == 0:
            raise CannotStart("another Orca of this user is running")
        # No sound device: speech-dispatcher speaks into libao's null driver.
        _write(os.path.join(self.home, ".libao"), "default_driver=null\n")
        _write(os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher", "speechd.conf"),
               'AudioOutputMethod "libao"\n'
               'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
               'DefaultModule espeak-ng\n')
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self._start_window_manager()
        # Orca writes its log through a buffer, except to a terminal: given
        # one, it writes each line as it is said.
        master, slave = os.openpty()
        tty.setraw(slave)
        threading.Thread(target=self._read_log, args=(master,), daemon=True).start()
        # Held open here too: the terminal lasts as long as the session.
        self.log_terminal = slave
        orca = self._spawn(["orca", "--debug-file", os.ttyname(slave)])
        # Orca is listening once it has spoken its greeting.
        try:
            self.wait_for(["Screen reader on."], timeout=30)
        except AssertionError:
            if orca.poll() is not None:
                raise CannotStart(f"Orca ended at start with code {orca.returncode}")
            raise CannotStart("Orca started but said nothing within 30 s")

    def stop(self, keep_debug=None):
        self.end_program()
        if keep_debug and os.path.exists(self.debug_path):
            shutil.copy(self.debug_path, keep_debug)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()

    def _spawn(self, argv, stderr=subprocess.DEVNULL, **kwargs):
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.env), stdout=subprocess.DEVNULL,
                                   stderr=stderr, **kwargs)
        self.processes.append(process)
        return process

    def _start_window_manager(self):
        # On a loaded machine openbox has been seen not to come up; once more.
        wm_log = os.path.join(self.scratch, "openbox.txt")
        for attempt in (1, 2):
            with open(wm_log, "w") as log:
                openbox = self._spawn(["openbox", "--sm-disable"], stderr=log)
            try:
                self._wait(self._window_manager_runs, 20, "openbox did not start within 20 s")
                return
            except CannotStart as failure:
                openbox.kill()
                if attempt == 2:
                    with open(wm_log) as log:
                        raise CannotStart(f"{failure}: {log.read().strip()[-300:]}") from None

    def _window_manager_runs(self):
        probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True)
        return b"window id" in probe.stdout

    @staticmethod
    def _wait(condition, timeout, failure):
        end = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > end:
                raise CannotStart(failure)
            time.sleep(0.05)

    # -- a program -----------------------------------------------------------

    def start_program(self, path, env):
        self.end_program()
        # No system bus: a restart asked for by mistake reaches no login manager.
        full_env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_ACCESSIBILITY="1",
                        DBUS_SYSTEM_BUS_ADDRESS="unix:path=/nonexistent/system_bus_socket", **env)
        self.program = subprocess.Popen([path], env=full_env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def end_program(self):
        if self.program and self.program.poll() is None:
            self.program.send_signal(signal.SIGTERM)
            try:
                self.program.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.program.kill()
                self.program.wait()
        self.program = None

    # -- speech --------------------------------------------------------------

    def _read_log(self, master):
        with open(self.debug_path, "wb") as copy:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                copy.write(chunk)
                with self.lock:
                    self.received.append(chunk)

    def _new_lines(self):
        with self.lock:
            chunk = b"".join(self.received)
            self.received.clear()
        lines = (self.pending + chunk).split(b"\n")
        self.pending = lines.pop()
        spoken = []
        for line in (line.decode("utf-8", errors="replace").rstrip("\r") for line in lines):
            if self.entry is not None:
                if line.startswith(_GOES_ON):
                    self.entry.append(line[len(_GOES_ON):])
                    line = ""
                else:
                    spoken.append(self._entry_text())
            start = line.find(_SPEECH_START)
            if start >= 0:
                self.entry = [line[start + len(_SPEECH_START):]]
            if self.entry is not None and _CLOSED.search(self.entry[-1]):
                spoken.append(self._entry_text())
        return spoken

    def _entry_text(self):
        """The text of the open entry, its lines joined as Orca said them."""
        whole = "\n".join(self.entry)
        self.entry = None
        match = _TEXT.match(whole)
        return match.group(1) if match else whole

    def drain(self):
        """Forgets what was said so far."""
        self._new_lines()

    def wait_for(self, expected, timeout=20.0, quiet=0.4, ordered=True):
        """Collects what Orca says until every text of expected has been heard
        (each one inside some spoken line; in order unless ordered is false),
        then until Orca has been quiet for quiet seconds. Returns the spoken
        lines; raises AssertionError with them when expected is not heard
        within timeout. The bound is wide: on two loaded cores under the
        sanitizers a window can take several seconds to come back, and a text
        heard sooner ends the wait at once."""
        heard = []
        want = list(expected)
        end = time.monotonic() + timeout
        last_speech = time.monotonic()
        while True:
            lines = self._new_lines()
            if lines:
                last_speech = time.monotonic()
                for line in lines:
                    heard.append(line)
                    if ordered:
                        while want and want[0] in line:
                            want.pop(0)
                    else:
                        want = [text for text in want if text not in line]
            now = time.monotonic()
            if not want and now - last_speech >= quiet:
                return heard
            if want and now > end:
                raise AssertionError(f"not heard: {want[0]!r}; heard: {heard!r}")
            time.sleep(0.05)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--", text], env=self.env, check=True)

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *names], env=self.env, check=True)

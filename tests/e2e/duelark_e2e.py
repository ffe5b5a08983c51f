"""Runs the real program under a private X server with a private home.

Every test gets its own Xvfb display, session bus with the accessibility bus,
temporary HOME and XDG folders, and optionally a tray (trayer). The program is
driven and read through the accessibility tree, the way a screen reader sees it,
and through X11 for window-level actions (close requests, screenshots).
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from Xlib import X, Xatom, display, protocol


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def wait_for(predicate, timeout=20.0, interval=0.1, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    fail("timed out waiting for " + what)


def start_xvfb(screen="1280x800"):
    """A private X server on a free display; returns its process and the display name."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                screen + "x24", "-nolisten", "tcp"],
                               pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    return process, ":" + number.decode().strip()


class Desktop:
    """A private desktop session. Use as a context manager."""

    def __init__(self, program, tray=False, keep=False, locale="C.UTF-8", screen="1280x800"):
        self.program = program
        self.screen = screen
        self.tray = tray
        self.keep = keep
        self.root = tempfile.mkdtemp(prefix="duelark-e2e-")
        self.home = os.path.join(self.root, "home")
        self.documents = os.path.join(self.home, "Documents")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.root, "runtime")
        for path in (self.home, self.config, self.runtime):
            os.makedirs(path, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        self.processes = []
        self.env = dict(os.environ)
        self.env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": self.runtime,
            "LC_ALL": locale,
            "LANG": locale,
            "TZ": "UTC",
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        for key in ("XDG_DOCUMENTS_DIR", "XDG_CONFIG_DIRS", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
            self.env.pop(key, None)

    # ------------------------------------------------------------ session

    def __enter__(self):
        self._start_x()
        self._start_bus()
        if self.tray:
            self._spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                         "--width", "120", "--height", "24"])
            wait_for(self.tray_owner, what="the tray")
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        self.close()
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)
        return False

    def _spawn(self, argv, **kwargs):
        process = subprocess.Popen(argv, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _start_x(self):
        process, self.env["DISPLAY"] = start_xvfb(self.screen)
        self.processes.append(process)
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        self.x = display.Display(self.env["DISPLAY"])

    def _start_bus(self):
        output = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                                 "--print-pid=1"], env=self.env, capture_output=True, text=True,
                                check=True).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = output[0]
        self.bus_pid = int(output[1])
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = output[0]
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        time.sleep(0.5)

    def tray_owner(self):
        atom = self.x.intern_atom("_NET_SYSTEM_TRAY_S0")
        return self.x.get_selection_owner(atom) != X.NONE

    def close(self):
        try:
            os.kill(self.bus_pid, signal.SIGTERM)
        except OSError:
            pass

    # ------------------------------------------------------------ files

    def bills_folder(self):
        return os.path.join(self.documents, "Duelark")

    def history_folder(self):
        return os.path.join(self.bills_folder(), "History")

    def settings_file(self):
        return os.path.join(self.config, "duelark.ini")

    # The short date format the program records under each locale the tests use.
    SHORT_DATE = {"C.UTF-8": "MM/dd/yyyy", "de_DE.UTF-8": "dd.MM.yyyy"}

    def put_bill(self, name, text, folder=None, formats=True):
        """Writes a bill file. Unless formats is False, one whose [main] section records
        no short date format gets the desktop's at the end of that section, as the
        program's own files have it: a date without it whose day and month could be
        swapped is named in a box at start-up."""
        short_date = self.SHORT_DATE.get(self.env["LC_ALL"])
        if formats and short_date and "Regional.ShortDate" not in text and "[main]\n" in text:
            start = text.index("[main]\n") + len("[main]\n")
            end = text.find("\n[", start - 1)
            end = len(text) if end < 0 else end + 1
            body = text[:end] if text[:end].endswith("\n") else text[:end] + "\n"
            text = body + "Regional.ShortDate=%s\n" % short_date + text[end:]
        folder = folder or self.bills_folder()
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("utf-8"))
        return path

    # ------------------------------------------------------------ program

    def start(self, *args):
        process = subprocess.Popen([self.program, *args], env=self.env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(process)
        return process

    def start_focused(self, *args):
        """Starts the program and gives its main window the keyboard the moment it is
        mapped, as a window manager does with a new window: the first reminder check
        then finds the user looking at it and shows its box."""
        root = self.x.screen().root
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.sync()
        process = self.start(*args)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type != X.MapNotify:
                    continue
                try:
                    name = event.window.get_wm_name()
                except Exception:
                    continue
                if isinstance(name, bytes):
                    name = name.decode("utf-8", "replace")
                if name and name.startswith("Duelark"):
                    event.window.set_input_focus(X.RevertToParent, X.CurrentTime)
                    self.x.sync()
                    root.change_attributes(event_mask=X.NoEventMask)
                    return process
            time.sleep(0.001)
        fail("the main window was never mapped")

    def application(self, timeout=30.0):
        desktop = pyatspi.Registry.getDesktop(0)

        def found():
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "duelark":
                    return app
            return None

        return wait_for(found, timeout, what="the program on the accessibility bus")

    def main_window(self, timeout=30.0):
        window = wait_for(lambda: self.x_window(lambda title: title.startswith("Duelark")),
                          timeout, what="the main window")
        # Let the first idle moment (the start-up reminder check) pass before driving it.
        time.sleep(1.0)
        return window

    # ------------------------------------------------------------ X11

    def x_windows(self):
        result = []

        def walk(window):
            try:
                name = window.get_wm_name()
                attrs = window.get_attributes()
            except Exception:
                return
            if name and attrs.map_state == X.IsViewable:
                result.append((window, name))
            try:
                children = window.query_tree().children
            except Exception:
                return
            for child in children:
                walk(child)

        walk(self.x.screen().root)
        return result

    def x_window(self, title_predicate):
        for window, name in self.x_windows():
            if isinstance(name, bytes):
                name = name.decode("utf-8", "replace")
            if title_predicate(name):
                return window
        return None

    def window_title(self, window):
        name = window.get_wm_name()
        return name.decode("utf-8", "replace") if isinstance(name, bytes) else name

    def request_close(self, window):
        """Asks a window to close, as a window manager's close button does."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.x.flush()

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)


# ---------------------------------------------------------------- accessibility helpers

def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def find_all(node, predicate, limit=10000):
    found = []
    stack = [node]
    while stack and len(found) < limit:
        current = stack.pop()
        if current is None:
            continue
        try:
            if predicate(current):
                found.append(current)
        except Exception:
            pass
        stack.extend(reversed(children(current)))
    return found


def find(node, role=None, name=None, timeout=10.0):
    def match(n):
        return (role is None or n.getRoleName() == role) and (name is None or n.name == name)

    return wait_for(lambda: (find_all(node, match, 1) or [None])[0], timeout,
                    what="%s %r" % (role or "node", name))


def press(node):
    node.queryAction().doAction(0)


def set_text(node, text):
    node.queryEditableText().setTextContents(text)


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return node.name


# ---------------------------------------------------------------- input as a user gives it

def focus_window(desktop, window):
    """Gives a top-level window the keyboard, as a window manager would on a click."""
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    desktop.x.sync()
    time.sleep(0.2)


def keys(desktop, *names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], env=desktop.env, check=True)
    time.sleep(0.2)


def type_text(desktop, text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], env=desktop.env, check=True)
    time.sleep(0.2)


def click(desktop, node):
    """Clicks the middle of an accessible object with the real mouse."""
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1"],
                   env=desktop.env, check=True)
    time.sleep(0.3)


def read_ini(path):
    """The keys of a bill file in file order, as (key, value) pairs of section main."""
    pairs = []
    with open(path, "rb") as f:
        raw = f.read()
    if b"\r\n" not in raw and raw:
        fail("%s does not end its lines in CR LF" % path)
    for line in raw.decode("utf-8").split("\r\n"):
        if "=" in line and not line.startswith("["):
            key, value = line.split("=", 1)
            pairs.append((key, value))
    return pairs


BILL_KEYS = ["DueDate", "Amount", "Name", "Notes", "RemindStartingDaysBefore", "RepeatReminder",
             "Period", "RemindSMS", "RemindEmail", "Received", "RemindMessageBox", "Paid", "icon",
             "Archived", "PaidOn", "LastNotified"]


def focused(app):
    """The innermost object that holds the keyboard focus."""
    found = find_all(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED)
                     and n.getRoleName() not in ("frame", "page tab", "list item", "filler"), 5)
    return found[-1] if found else None


def tab_to(desktop, app, role, name, limit=30):
    """Presses Tab until the named control holds the focus, as a keyboard user would."""
    for _ in range(limit):
        node = focused(app)
        if node is not None and node.getRoleName() == role and node.name == name:
            return node
        keys(desktop, "Tab")
    fail("Tab never reached %s %r" % (role, name))

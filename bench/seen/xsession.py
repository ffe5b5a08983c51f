"""A private desktop for the black-box benchmark: Xvfb, a session bus, a window manager
and a tray, and one X connection that sends input through XTEST and hears the
windows' repaints as DAMAGE events, each stamped with this process's clock."""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest  # noqa: F401  (both register themselves on the display)

# A caret that blinks repaints a strip a few pixels wide every half second; such
# strips are not what an action shows.
CARET_WIDTH = 6
# DUELARK_SEEN_TRACE=1 prints every repaint and input, for finding out what a figure is made of.
TRACE = os.environ.get("DUELARK_SEEN_TRACE") == "1"


def start_xvfb(screen):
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
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return process, ":" + number.decode().strip()


class Desktop:
    """Xvfb 1280x800, a session bus, openbox and trayer. Use as a context manager."""

    def __init__(self, screen="1280x800"):
        self.screen = screen
        self.processes = []
        self.bus_pid = None
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "SESSION_MANAGER", "XDG_DOCUMENTS_DIR",
                                 "QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                                 "QT_ACCESSIBILITY")}
        self.runtime = None

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            self.__exit__()
            raise

    def _start(self):
        self.runtime = tempfile.mkdtemp(prefix="duelark-seen-runtime-")
        os.chmod(self.runtime, 0o700)
        process, name = start_xvfb(self.screen)
        self.processes.append(process)
        self.env.update({"DISPLAY": name, "XDG_RUNTIME_DIR": self.runtime, "LC_ALL": "C.UTF-8",
                         "LANG": "C.UTF-8", "TZ": "UTC", "QT_QPA_PLATFORM": "xcb"})
        out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], env=self.env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True, check=True).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = out[0]
        self.bus_pid = int(out[1])
        self.x = Screen(name)
        self._spawn(["openbox", "--sm-disable"])
        self.x.wait(lambda: self.x.property_of_root("_NET_SUPPORTING_WM_CHECK"), "openbox")
        self._spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                     "--width", "120", "--height", "24"])
        self.x.wait(self.x.tray_owner, "the tray")
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            stop(process)
        if self.bus_pid:
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except OSError:
                pass
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)
        return False

    def _spawn(self, argv):
        self.processes.append(subprocess.Popen(argv, env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL,
                                               start_new_session=True))


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class Screen:
    """One connection: new top-level windows get a DAMAGE object the moment they are
    created, every repaint is kept as (time, window, width), and input goes through XTEST."""

    def __init__(self, name):
        self.d = display.Display(name)
        if not self.d.has_extension("DAMAGE") or not self.d.has_extension("XTEST"):
            raise RuntimeError("the X server lacks DAMAGE or XTEST")
        self.d.damage_query_version()
        # Windows come and go while they are being watched: an InputOnly window takes no
        # DAMAGE object and a closed one is gone.
        self.d.set_error_handler(lambda error, request: None)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.damage_code = self.d.extension_event.DamageNotify
        self.repaints = []  # (time, window id, width)
        self.created = []  # window ids in order of creation
        self.d.sync()

    # ------------------------------------------------------------ events

    def pump(self, timeout):
        """Reads what the server sent within timeout seconds."""
        if not self.d.pending_events():
            readable, _, _ = select.select([self.d.fileno()], [], [], max(0.0, timeout))
            if not readable:
                return
        now = time.perf_counter()
        for _ in range(self.d.pending_events()):
            event = self.d.next_event()
            if event.type == X.CreateNotify:
                self.created.append(event.window.id)
                self._watch(event.window)
            elif event.type == self.damage_code:
                a = event.area
                self.repaints.append((now, event.drawable.id, (a.x, a.y, a.width, a.height)))
                if TRACE:
                    print("  repaint %.6f window %#x %dx%d+%d+%d" % (
                        now, event.drawable.id, a.width, a.height, a.x, a.y), file=sys.stderr)

    def _watch(self, window):
        # The window may be gone already; the error then is ignored.
        did = self.d.display.allocate_resource_id()
        damage.DamageCreate(display=self.d.display, opcode=self.d.display.get_extension_major(damage.extname),
                            damage=did, drawable=window.id,
                            level=damage.DamageReportRawRectangles,
                            onerror=lambda *a: None)

    def wait(self, predicate, what, timeout=30.0):
        deadline = time.perf_counter() + timeout
        while time.perf_counter() < deadline:
            value = predicate()
            if value:
                return value
            self.pump(0.02)
        raise RuntimeError("timed out waiting for " + what)

    def repaints_of(self, windows, since, area=None):
        """Repaint times of the windows since then, a caret's blink left out; with an area
        (x, y, width, height in the window), only those that touch it."""
        return [t for t, w, rect in self.repaints
                if w in windows and t >= since and rect[2] > CARET_WIDTH
                and (area is None or overlap(rect, area))]

    def quiet(self, windows, since, quiet=0.3, timeout=20.0, expect=True, area=None):
        """Waits until the windows have not been repainted for `quiet` seconds; returns
        (first, last) repaint times after `since`, the first being the first that touches
        the area if one is given. With expect, waits up to timeout for the first repaint;
        without, returns (None, None) when none came within quiet."""
        deadline = since + timeout
        while True:
            now = time.perf_counter()
            times = self.repaints_of(windows, since)
            if times and now - times[-1] >= quiet:
                inside = self.repaints_of(windows, since, area) if area else times
                return (inside[0] if inside else None), times[-1]
            if not times and not expect and now - since >= quiet:
                return None, None
            if now > deadline:
                if times or not expect:
                    raise RuntimeError("the window never went quiet")
                return None, None
            self.pump(0.01 if not times else min(0.05, quiet - (now - times[-1])))

    def forget(self):
        self.repaints.clear()

    # ------------------------------------------------------------ windows

    def property_of_root(self, name):
        return self.root.get_full_property(self.d.intern_atom(name), X.AnyPropertyType)

    def tray_owner(self):
        return self.d.get_selection_owner(self.d.intern_atom("_NET_SYSTEM_TRAY_S0")) != X.NONE

    def title(self, wid):
        try:
            window = self.d.create_resource_object("window", wid)
            prop = window.get_full_property(self.d.intern_atom("_NET_WM_NAME"),
                                            self.d.intern_atom("UTF8_STRING"))
            if prop:
                return prop.value.decode("utf-8", "replace")
            name = window.get_wm_name()
            return name.decode("utf-8", "replace") if isinstance(name, bytes) else (name or "")
        except Exception:
            return ""

    def is_main(self, wid):
        """A top-level window that is not a dialog of another."""
        try:
            window = self.d.create_resource_object("window", wid)
            return window.get_wm_transient_for() is None
        except Exception:
            return False

    def origin(self, wid):
        window = self.d.create_resource_object("window", wid)
        at = window.translate_coords(self.root, 0, 0)
        return -at.x, -at.y

    # ------------------------------------------------------------ input

    def keycode(self, name):
        return self.d.keysym_to_keycode(XK.string_to_keysym(name))

    def keys(self, *names):
        """Presses the keys in order and lets go of them in reverse: keys("Control_L", "n")."""
        codes = [self.keycode(n) for n in names]
        for code in codes:
            xtest.fake_input(self.d, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.flush()

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.flush()

    def press(self):
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.flush()

    def release(self):
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.flush()

    def click(self):
        self.press()
        self.release()

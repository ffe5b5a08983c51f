#!/usr/bin/python3
"""What the user sees: Duelark and the floor program (a window with a list of N strings
and a tray icon) started in turn under Xvfb with openbox and a tray, timed by the X
server's DAMAGE events, and driven through XTEST.

    seen.py --duelark PATH --floor PATH --bench PATH [--sizes 1000,10000] [--rounds 7]

Start-up is from the spawn to the main window's first repaint, and to its last repaint
before it has been quiet for --quiet seconds. Each action is from the XTEST input to the
first repaint after it (and the last before quiet). Every round starts each program
afresh with its own HOME and a copy of the bills; the two programs take turns going
first, and ratios are taken within a round. Accessibility stays off while measuring: the
places of the controls are found once beforehand, in a separate session with it on.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Desktop, stop  # noqa: E402

DUELARK_TITLE = "Duelark"
FLOOR_TITLE = "Floor"
BOX_TITLE = "Pay your bills!"
# The actions in the order one program run takes them.
ACTIONS = [("select", "select another card (Down in the card list)"),
           ("addnew", "Ctrl+N, a new bill"),
           ("search", "a search keystroke"),
           ("clear", "clearing the search (Escape)"),
           ("save", "Save an edited bill (Ctrl+S)"),
           ("archive", "Archive (click, Paid ticked before)"),
           ("history", "the History tab (click), N archived")]
ACTION_TARGET_MS = 16.0


class Failure(Exception):
    pass


# ---------------------------------------------------------------- bills and homes

class Bills:
    """Bill folders made once per size by duelark-bench, copied into each run's HOME."""

    def __init__(self, bench, root):
        self.bench = bench
        self.root = root

    def folder(self, mix, n):
        path = os.path.join(self.root, "%s-%d" % (mix, n))
        if not os.path.isdir(path):
            os.makedirs(path)
            if n:
                subprocess.run([self.bench, "--make-bills", path, str(n), mix], check=True,
                               stdout=subprocess.DEVNULL)
                record_date_format(path)
        return path


def record_date_format(folder):
    """Adds the short date format to each file's [main] section, as the program's own files
    have it: a date like 1/5/2027 without it is named in a box at start-up."""
    for entry in os.scandir(folder):
        with open(entry.path, "rb") as f:
            text = f.read()
        if text.count(b"[") != 1 or not text.startswith(b"[main]\r\n"):
            raise Failure("unexpected bill file layout: " + entry.path)
        with open(entry.path, "ab") as f:
            f.write(b"Regional.ShortDate=MM/dd/yyyy\r\n")


def make_home(root, bills=None, history=None):
    home = tempfile.mkdtemp(prefix="home-", dir=root)
    documents = os.path.join(home, "Documents", "Duelark")
    if bills:
        shutil.copytree(bills, documents)
    else:
        os.makedirs(documents)
    if history:
        shutil.copytree(history, os.path.join(documents, "History"))
    else:
        os.makedirs(os.path.join(documents, "History"))
    os.makedirs(os.path.join(home, ".config"))
    return home


def home_env(desktop, home, accessible=False):
    env = dict(desktop.env)
    env.update({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                "XDG_CACHE_HOME": os.path.join(home, ".cache")})
    if accessible:
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
    return env


def rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


# ---------------------------------------------------------------- one program run

class Run:
    """One program started in the desktop: its start-up is timed on construction."""

    def __init__(self, desktop, argv, env, title, quiet, box=False):
        self.x = desktop.x
        self.quiet_s = quiet
        self.step = "start-up"
        self.x.pump(0)
        self.x.forget()
        known = len(self.x.created)
        self.t0 = time.perf_counter()
        self.process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            self._started(BOX_TITLE if box else title, box, known, quiet)
        except BaseException:
            self.close()
            raise

    def _started(self, wanted, box, known, quiet):
        def window():
            if self.process.poll() is not None:
                raise Failure("%s ended at start-up" % self.process.args[0])
            for wid in self.x.created[known:]:
                if self.x.title(wid).startswith(wanted) and (box or self.x.is_main(wid)):
                    return wid
            return None

        self.window = self.x.wait(window, "the window " + wanted, timeout=120)
        first, last = self.x.quiet({self.window}, self.t0, quiet, timeout=120)
        if first is None:
            raise Failure("the window %s was never painted" % wanted)
        self.first_ms, self.last_ms = ms(first - self.t0), ms(last - self.t0)
        self.rss = rss_mb(self.process.pid)
        self.origin = self.x.origin(self.window)

    def at(self, place):
        return self.origin[0] + place[0], self.origin[1] + place[1]

    def settle(self):
        self.x.quiet({self.window}, time.perf_counter(), self.quiet_s, expect=False)

    def measure(self, send, area=None):
        """From the input to the first repaint (the first that touches the area, if one
        is given) and to the last before quiet."""
        t = time.perf_counter()
        if os.environ.get("DUELARK_SEEN_TRACE") == "1":
            print("input %.6f" % t, file=sys.stderr)
        send()
        first, last = self.x.quiet({self.window}, t, self.quiet_s, area=area)
        if first is None:
            raise Failure("nothing was repainted after %s" % self.step)
        return ms(first - t), ms(last - t)

    def keys(self, *names):
        self.x.keys(*names)
        self.settle()

    def click_at(self, place):
        self.x.move(*self.at(place))
        self.settle()
        self.x.click()
        self.settle()

    def measure_click(self, place, on_press=False, area=None):
        """A click timed from the moment it acts: a tab acts on the press, a button on the
        release (its pressed look, shown in between, is not the action's)."""
        self.x.move(*self.at(place))
        self.settle()
        if on_press:
            taken = self.measure(self.x.press, area)
            self.x.release()
        else:
            self.x.press()
            self.settle()
            taken = self.measure(self.x.release, area)
        self.settle()
        return taken

    def close(self):
        stop(self.process)


def ms(seconds):
    return seconds * 1000.0


def history_count(home):
    folder = os.path.join(home, "Documents", "Duelark", "History")
    return len(os.listdir(folder))


def newest_write(home):
    folder = os.path.join(home, "Documents", "Duelark")
    return max((e.stat().st_mtime for e in os.scandir(folder) if e.is_file()), default=0)


def duelark_actions(run, home, places):
    """The actions in turn; each one checked for its effect where a file shows it. On the
    Bills page an action is timed to the first repaint of the cards, where its result
    shows: the letter echoed in the Find box or a button's released look come sooner."""
    out = {}
    cards = places["cards"]
    run.click_at(places["card"])
    run.step = "Down"
    out["select"] = run.measure(lambda: run.x.keys("Down"), cards)
    run.step = "Ctrl+N"
    out["addnew"] = run.measure(lambda: run.x.keys("Control_L", "n"), cards)
    run.keys("Escape")
    run.keys("Control_L", "f")
    run.step = "a search keystroke"
    out["search"] = run.measure(lambda: run.x.keys("e"), cards)
    run.step = "Escape in the Find box"
    out["clear"] = run.measure(lambda: run.x.keys("Escape"), cards)
    run.click_at(places["payee"])
    run.keys("End")
    run.keys("x")
    before = time.time()
    run.step = "Ctrl+S"
    out["save"] = run.measure(lambda: run.x.keys("Control_L", "s"), cards)
    if newest_write(home) < before - 1:
        raise Failure("Ctrl+S wrote no bill file")
    # A bill that was paid already is unticked by the first click and saved: the
    # second click ticks it again.
    for _ in range(2):
        archived = history_count(home)
        run.click_at(places["paid"])
        run.step = "the click on Archive"
        out["archive"] = run.measure_click(places["save"], area=cards)
        if history_count(home) == archived + 1:
            break
    else:
        raise Failure("Archive moved no bill to History")
    run.step = "the click on the History tab"
    out["history"] = run.measure_click(places["history"], on_press=True)
    return out


# ---------------------------------------------------------------- the controls' places

def find_places(duelark, bills, root, quiet):
    """Where the controls are in the window, read once through the accessibility tree in
    a session of its own, as offsets from the window's corner."""
    with Desktop() as desktop:
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = desktop.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = desktop.env["DISPLAY"]
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    env=desktop.env, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, start_new_session=True)
        time.sleep(0.5)
        home = make_home(root, bills.folder("none", 20))
        run = Run(desktop, [duelark], home_env(desktop, home, True), DUELARK_TITLE, quiet)
        try:
            import pyatspi
            app = wait_for_app(pyatspi)
            ox, oy = run.origin

            def extents(node):
                x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                return x - ox, y - oy, w, h

            def centre(node):
                x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                return x + w // 2 - ox, y + h // 2 - oy

            cards = find(app, "list", "Bills")
            return {"cards": extents(cards),
                    "card": centre(find(cards, "list item", None)),
                    "payee": centre(find(app, "text", "Payee")),
                    "paid": centre(find(app, "check box", "Paid")),
                    "save": centre(find(app, "push button", "Save")),
                    "history": centre(find(app, "page tab", "History"))}
        finally:
            run.close()
            stop(launcher)


def wait_for_app(pyatspi):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "duelark":
                return app
        time.sleep(0.2)
    raise Failure("Duelark never showed on the accessibility bus")


def find(node, role, name):
    stack = [node]
    while stack:
        current = stack.pop()
        try:
            if current.getRoleName() == role and (name is None or current.name == name):
                return current
            stack.extend(reversed([current.getChildAtIndex(i)
                                   for i in range(min(current.childCount, 200))]))
        except Exception:
            continue
    raise Failure("no %s %r in the window" % (role, name))


# ---------------------------------------------------------------- statistics and table

def quartiles(values):
    values = sorted(values)
    if len(values) == 1:
        return values[0], values[0], values[0]
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, q2, q3


def figure(value, unit):
    if unit == "x":
        return "%.2f×" % value
    if unit == "MB":
        return "%+.1f MB" % value if value < 0 else "%.1f MB" % value
    return ("%.1f ms" % value) if value < 100 else ("%.0f ms" % value)


class Table:
    def __init__(self):
        self.lines = []
        self.missed = 0

    def row(self, what, n, values, unit, target=None, beside=""):
        q1, med, q3 = quartiles(values)
        verdict = ""
        if target is not None:
            met = q3 <= target
            verdict = "met" if met else "MISSED"
            self.missed += 0 if met else 1
        self.lines.append("%-44s %7s %10s %10s %9s %8s %-7s %s" % (
            what, "{:,}".format(n), figure(med, unit), figure(q3, unit),
            figure(q3 - q1, unit).lstrip("+"),
            ("≤ " + figure(target, unit)) if target is not None else "", verdict, beside))

    def header(self, text):
        self.lines.append(text)

    def text(self):
        head = "%-44s %7s %10s %10s %9s %8s %-7s %s" % (
            "what the user sees", "bills", "median", "upper q.", "IQR", "target", "", "")
        return "\n".join([head.rstrip()] + self.lines)


def medians_beside(a, b, unit):
    return "(Duelark %s, floor %s)" % (figure(statistics.median(a), unit),
                                       figure(statistics.median(b), unit))


# ---------------------------------------------------------------- the rounds

def floor_argv(floor, n):
    names = ["Electricity", "Rent", "Water", "Phone", "Insurance", "Internet", "Gym"]
    return [floor] + ["%s %d  %d.%02d" % (names[i % len(names)], i, 5 + i % 2500, i % 100)
                      for i in range(n)]


def run_rounds(args, places, bills, root):
    sizes = [0] + [n for n in args.sizes if n]
    data = {}  # (what, n) -> list

    def add(key, value):
        data.setdefault(key, []).append(value)

    with Desktop() as desktop:
        for r in range(args.rounds):
            for n in sizes:
                order = ["floor", "duelark"] if (r + n) % 2 == 0 else ["duelark", "floor"]
                got = {}
                for who in order:
                    if who == "floor":
                        home = make_home(root)
                        run = Run(desktop, floor_argv(args.floor, n), home_env(desktop, home),
                                  FLOOR_TITLE, args.quiet)
                        try:
                            got["floor"] = (run.first_ms, run.last_ms, run.rss)
                            if n:
                                run.click_at((60, 12))
                                run.step = "Down in the floor's list"
                                add(("floor select", n),
                                    run.measure(lambda: run.x.keys("Down"))[0])
                        finally:
                            run.close()
                    else:
                        home = make_home(root, n and bills.folder("none", n),
                                         n and bills.folder("archived", n))
                        run = Run(desktop, [args.duelark], home_env(desktop, home),
                                  DUELARK_TITLE, args.quiet)
                        try:
                            got["duelark"] = (run.first_ms, run.last_ms, run.rss)
                            if n:
                                for key, (first, last) in duelark_actions(run, home,
                                                                          places).items():
                                    add((key, n), first)
                                    add((key + " settled", n), last)
                        finally:
                            run.close()
                    shutil.rmtree(home, ignore_errors=True)
                (df, dl, dm), (ff, fl, fm) = got["duelark"], got["floor"]
                add(("start first", n), (df, ff))
                add(("start settled", n), (dl, fl))
                add(("rss", n), (dm, fm))
                if n:
                    home = make_home(root, bills.folder("tenth", n))
                    box = Run(desktop, [args.duelark], home_env(desktop, home), DUELARK_TITLE,
                              args.quiet, box=True)
                    box.close()
                    shutil.rmtree(home, ignore_errors=True)
                    add(("box", n), (box.first_ms, ff))
                print("round %d, %s bills: start-up %.0f ms (floor %.0f ms)" % (
                    r + 1, "{:,}".format(n), df, ff), file=sys.stderr, flush=True)
    return sizes, data


def table(sizes, data):
    t = Table()
    for n in sizes:
        first, settled = data[("start first", n)], data[("start settled", n)]
        goal = 1.3 if n == 0 else (1.5 if n == 10000 else None)
        t.header("start-up, exec to the window painted (ratio to the floor in the same round)")
        t.row("  first repaint", n, [a / b for a, b in first], "x", None,
              medians_beside([a for a, _ in first], [b for _, b in first], "ms"))
        t.row("  last repaint before quiet (bills shown)", n, [a / b for a, b in settled], "x",
              goal, medians_beside([a for a, _ in settled], [b for _, b in settled], "ms"))
        if n == 0:
            rss = data[("rss", 0)]
            t.row("resident memory above the floor's", 0, [a - b for a, b in rss], "MB", 8.0,
                  medians_beside([a for a, _ in rss], [b for _, b in rss], "MB"))
            continue
        box = data[("box", n)]
        t.row("'Pay your bills!' box, a tenth due (÷ floor)", n, [a / b for a, b in box], "x",
              2.0 if n == 10000 else None,
              medians_beside([a for a, _ in box], [b for _, b in box], "ms"))
        t.header("actions, XTEST input to the first repaint (and to the last before quiet)")
        for key, label in ACTIONS:
            t.row("  " + label, n, data[(key, n)], "ms", ACTION_TARGET_MS,
                  "last %s" % figure(statistics.median(data[(key + " settled", n)]), "ms"))
        t.row("  floor: Down in its list", n, data[("floor select", n)], "ms")
    return t


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--duelark", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--bench", required=True, help="duelark-bench, which makes the bills")
    parser.add_argument("--sizes", default="1000,10000")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--quiet", type=float, default=0.3,
                        help="seconds without a repaint that end a measurement")
    args = parser.parse_args()
    args.sizes = [int(s) for s in args.sizes.split(",") if s.strip()]
    for tool in ("Xvfb", "openbox", "trayer", "dbus-daemon"):
        if not shutil.which(tool):
            print("seen: %s is not installed (scripts/setup.sh installs it)" % tool,
                  file=sys.stderr)
            return 2
    root = tempfile.mkdtemp(prefix="duelark-seen-")
    try:
        bills = Bills(args.bench, root)
        load_before = os.getloadavg()
        started = time.strftime("%Y-%m-%d %H:%M")
        places = find_places(args.duelark, bills, root, args.quiet)
        sizes, data = run_rounds(args, places, bills, root)
        load_after = os.getloadavg()
        t = table(sizes, data)
        print("\nWhat the user sees, %s: Xvfb 1280x800, openbox, trayer; medians of %d rounds,"
              " Duelark and the floor in turn" % (started, args.rounds))
        print("load average before %.2f %.2f %.2f, after %.2f %.2f %.2f; a target is met when"
              " its upper quartile meets it\n" % (load_before + load_after))
        print(t.text())
        return 0
    except (Failure, RuntimeError) as error:
        print("seen: %s" % error, file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

"""One set of bills on two machines through Syncthing. Two Syncthing instances
keep one folder in step over loopback; two copies of Duelark, each with its own
HOME and X display, work on their copy of it. A bounded, seeded sequence of
edits, adds, archives, deletes and reminder checks runs on both sides, some of
them at the same moment; once Syncthing reports both folders in sync, every bill
either side saved is there once, no conflict copy that merges by itself is left,
and both windows show the same cards and totals. Before the sequence, with the link
between the two Syncthing instances paused, both machines change the same two bills,
so that Syncthing makes real conflict copies: one that only Duelark's merge of the
reminder stamps settles, one that the "Sync conflicts" box offers.

DUELARK_SYNC_SEED and DUELARK_SYNC_STEPS choose the sequence (CI: a short one)."""

import datetime
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from duelark_e2e import (Desktop, children, fail, find, find_all, press, set_text, start_xvfb,
                         text_of, wait_for)
from syncthing_pair import Syncthing, wait_in_sync

program = sys.argv[1]
SEED = int(os.environ.get("DUELARK_SYNC_SEED", "1"))
STEPS = int(os.environ.get("DUELARK_SYNC_STEPS", "8"))
today = datetime.date.today()
CONFLICT = re.compile(r"\.sync-conflict-\d{8}-\d{6}-[A-Z0-9]+\.duelark$|conflicted copy")
STAMPS = {"LastNotified", "SnoozedUntil"}


def day(offset):
    return (today + datetime.timedelta(days=offset)).strftime("%m/%d/%Y")


class Side:
    """One machine: a HOME, an X display, a Syncthing and a Duelark."""

    def __init__(self, name, env, root):
        self.name = name
        self.root = os.path.join(root, name)
        self.home = os.path.join(self.root, "home")
        self.bills = os.path.join(self.home, "Documents", "Duelark")
        self.history = os.path.join(self.bills, "History")
        os.makedirs(self.history, exist_ok=True)
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(runtime, exist_ok=True)
        os.chmod(runtime, 0o700)
        self.env = dict(env)
        self.env.update({"HOME": self.home,
                         "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                         "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
                         "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
                         "XDG_RUNTIME_DIR": runtime})
        os.makedirs(self.env["XDG_CONFIG_HOME"], exist_ok=True)
        self.syncthing = Syncthing(self.root, name, self.bills)
        self.process = None

    def start(self):
        self.process = subprocess.Popen([program], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        self.app = wait_for(self.find_app, 30, what="Duelark of " + self.name)
        self.cards = find(self.app, "list", "Bills", timeout=20)
        time.sleep(1.0)

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if os.environ.get("DUELARK_SYNC_DEBUG"):
                    print("app", app.name, app.get_process_id(), self.process.pid, file=sys.stderr)
                if app is not None and app.name == "duelark" and \
                        app.get_process_id() == self.process.pid:
                    return app
            except Exception as e:
                if os.environ.get("DUELARK_SYNC_DEBUG"):
                    print("error", e, file=sys.stderr)
        return None

    def exit(self):
        press(find(self.app, "menu item", "Exit"))
        self.process.wait(timeout=15)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
        self.syncthing.stop()

    def card_items(self):
        return [c for c in children(self.cards) if c.getRoleName() == "list item"]

    def card_texts(self):
        return sorted(c.name for c in self.card_items())

    def payees(self):
        return sorted(c.name.split(",")[0] for c in self.card_items())

    def totals(self):
        shown = {}
        for label in find_all(self.app, lambda n: n.getRoleName() == "label" and ": " in n.name):
            caption, _, value = label.name.partition(": ")
            if caption.startswith("Due "):
                shown[caption] = (value, label.description)
        return shown

    def click(self, node):
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2),
                        "click", "1"], env=self.env, check=True)
        time.sleep(0.3)

    def select(self, payee):
        """Makes the bill of that payee current; False when it has no card here."""
        for _ in range(5):
            card = next((c for c in self.card_items() if c.name.split(",")[0] == payee), None)
            if card is None:
                return False
            self.click(card)
            if text_of(find(self.app, "text", "Payee")) == payee:
                return True
        return False

    def dialogs(self):
        return find_all(self.app, lambda n: n.getRoleName() in ("dialog", "alert"))


def trash_of(side):
    return os.path.join(side.env["XDG_DATA_HOME"], "Trash", "files")


def conflict_copies(side, trash=False):
    names = []
    for folder in (side.bills, side.history) + ((trash_of(side),) if trash else ()):
        try:
            names += [os.path.join(folder, n) for n in os.listdir(folder) if CONFLICT.search(n)]
        except OSError:
            pass
    return names


def values_of(path):
    result = {}
    try:
        raw = open(path, "rb").read().decode("utf-8", "replace")
    except OSError:
        return None
    for line in raw.replace("\r\n", "\n").split("\n"):
        if "=" in line and not line.startswith("["):
            key, value = line.split("=", 1)
            if "." not in key:
                result[key] = value
    return result


def self_mergeable(path):
    """A copy that differs from its bill only in the stamps (both written here in the C locale)."""
    name = os.path.basename(path)
    original = re.sub(r"\.sync-conflict-\d{8}-\d{6}-[A-Z0-9]+(\.duelark)$", r"\1", name)
    mine = values_of(os.path.join(os.path.dirname(path), original))
    other = values_of(path)
    if mine is None or other is None:
        return False
    keys = (set(mine) | set(other)) - STAMPS
    return all(mine.get(k, "") == other.get(k, "") for k in keys)


figures = {"operations": 0, "conflicts seen": 0, "merged": 0, "offered": 0}
seen = set()
offered = set()


def watch_conflicts(sides):
    # A copy merged at once may be in the trash before it is ever seen beside its bill.
    for side in sides:
        for path in conflict_copies(side, trash=True):
            seen.add(os.path.basename(path))


def answer_dialogs(side, keep_payees):
    """Answers whatever box a side shows: conflicts are settled by keeping this
    machine's version, a bill deleted elsewhere is kept, a reminder is closed."""
    answered = False
    for dialog in side.dialogs():
        try:
            name = dialog.name
        except Exception:
            continue
        if name == "Sync conflicts":
            groups = find_all(dialog, lambda n: n.getRoleName() == "panel" and "(" in (n.name or ""))
            for group in groups:
                offered.add(side.name + ":" + group.name)
                radio = find_all(group, lambda n: n.getRoleName() == "radio button"
                                 and n.name.replace("&", "") in ("Keep this one", "Let it go"))
                if radio:
                    press(radio[0])
            # A box that closed meanwhile, or whose buttons the accessibility bus has
            # not shown yet on a busy machine, is answered in a later round.
            apply = find_all(dialog, lambda n: n.getRoleName() == "push button"
                             and n.name == "Apply", 1)
            if not apply:
                continue
            press(apply[0])
            answered = True
        else:
            labels = " ".join(n.name for n in find_all(dialog, lambda n: n.getRoleName() == "label"))
            buttons = find_all(dialog, lambda n: n.getRoleName() == "push button")
            wanted = "Yes" if "Keep it?" in labels else "OK"
            for button in buttons:
                if button.name.replace("&", "") in (wanted, "OK"):
                    press(button)
                    answered = True
                    break
    return answered


def settle(sides, timeout=150.0):
    """Until Syncthing has both folders in step, no box is open and both windows agree."""
    deadline = time.monotonic() + timeout
    a, b = sides
    while time.monotonic() < deadline:
        watch_conflicts(sides)
        for side in sides:
            answer_dialogs(side, None)
        for side in sides:
            side.syncthing.scan()
        if wait_in_sync(a.syncthing, b.syncthing, timeout=30):
            time.sleep(2.5)  # the watch's pause, the reload and a self-merge's own sync
            watch_conflicts(sides)
            if any(answer_dialogs(side, None) for side in sides):
                continue
            if not a.syncthing.in_sync_with(b.syncthing) or not b.syncthing.in_sync_with(a.syncthing):
                continue
            if a.card_texts() == b.card_texts() and a.totals() == b.totals():
                return True
        time.sleep(0.5)
    return False


def bill_file(side, payee):
    for name in os.listdir(side.bills):
        if name.endswith(".duelark") and not CONFLICT.search(name):
            path = os.path.join(side.bills, name)
            if (values_of(path) or {}).get("Name") == payee:
                return path
    return None


def replace_value(path, key, value):
    """Sets one key the way a save does: a new file renamed over the old one."""
    lines = open(path, "rb").read().decode("utf-8").split("\r\n")
    lines = [l for l in lines if not l.startswith(key + "=")]
    lines.insert(lines.index("[main]") + 1, "%s=%s" % (key, value))
    temporary = os.path.join(os.path.dirname(path), "." + os.path.basename(path) + "~tmp-e2e")
    with open(temporary, "wb") as f:
        f.write("\r\n".join(lines).encode())
    os.rename(temporary, path)


def forced_conflicts(sides):
    """With the link between the machines down, both change the same two bills: one
    only in when it was announced, which must be merged without a word, and one in
    its amount, which must be offered in the "Sync conflicts" box. Then the link comes
    back up and Syncthing makes its conflict copies."""
    a, b = sides
    stamp_payee, field_payee = "Water", "Phone"
    stamp_file, field_file = bill_file(a, stamp_payee), bill_file(a, field_payee)
    if stamp_file is None or field_file is None:
        fail("the bills of %s and %s are missing" % (stamp_payee, field_payee))
    stamp_name = os.path.basename(stamp_file)[:-len(".duelark")] + "."
    field_name = os.path.basename(field_file)[:-len(".duelark")] + "."

    def amount_of(side):
        try:
            return float((values_of(bill_file(side, field_payee)) or {}).get("Amount", ""))
        except ValueError:
            return None

    for side, other in ((a, b), (b, a)):
        side.syncthing.pause(other.syncthing)
    wait_for(lambda: not a.syncthing.connected(b.syncthing)
             and not b.syncthing.connected(a.syncthing), 30, what="the link to go down")
    # Announced on two different days, as by two machines whose reminder checks ran apart.
    for side, offset in ((a, -1), (b, -2)):
        replace_value(bill_file(side, stamp_payee), "LastNotified", day(offset))
    amounts = {a.name: 111, b.name: 222}
    for side in sides:
        if not side.select(field_payee):
            fail("%s cannot select %s" % (side.name, field_payee))
        # Typed as a user types, so the editor takes it as an edit.
        side.click(find(side.app, "text", "Amount"))
        for command in (["key", "ctrl+a"], ["type", "--delay", "20", str(amounts[side.name])],
                        ["key", "Tab"]):
            subprocess.run(["xdotool"] + command, env=side.env, check=True)
        side.click(find(side.app, "push button", "Save"))
    figures["operations"] += 4
    for side in sides:
        wait_for(lambda: amount_of(side) == amounts[side.name], 10,
                 what="the save on the " + side.name)
        side.syncthing.scan()
    # Each folder has taken in its own changes before the two meet again.
    time.sleep(1.5)
    wait_for(lambda: all(s.syncthing.api("/rest/db/status?folder=duelark").get("state") == "idle"
                         for s in sides), 30, what="the scans")
    offered_before = set(offered)
    for side, other in ((a, b), (b, a)):
        side.syncthing.resume(other.syncthing)
    wait_for(lambda: a.syncthing.connected(b.syncthing), 60, what="the link to come back")
    if not settle(sides):
        fail("the machines did not agree after the conflicts")
    watch_conflicts(sides)

    if os.environ.get("DUELARK_SYNC_DEBUG"):
        for side in sides:
            print(side.name, sorted(os.listdir(side.bills)),
                  os.listdir(trash_of(side)) if os.path.isdir(trash_of(side)) else None,
                  values_of(bill_file(side, field_payee)), file=sys.stderr)
    copies = sorted(n for n in seen if n.startswith((stamp_name, field_name)))
    stamp_copies = [n for n in copies if n.startswith(stamp_name)]
    if not stamp_copies or len(stamp_copies) == len(copies):
        fail("Syncthing did not make a conflict copy of each bill: %r" % copies)
    boxed = {o.split(":", 1)[1].rsplit(" (", 1)[0] for o in offered - offered_before}
    if stamp_payee in boxed:
        fail("a copy that differs only in LastNotified was offered: %r" % boxed)
    if field_payee not in boxed:
        fail("the two amounts of %s were never offered: %r" % (field_payee, boxed))
    trashed = [n for side in sides if os.path.isdir(trash_of(side))
               for n in os.listdir(trash_of(side)) if n.startswith(stamp_name)]
    if not trashed:
        fail("the merged copy of %s is not in the trash" % stamp_payee)
    for side in sides:
        left = [p for p in conflict_copies(side)
                if os.path.basename(p).startswith((stamp_name, field_name))]
        if left:
            fail("conflict copies are left on the %s: %r" % (side.name, left))
        stamp = (values_of(bill_file(side, stamp_payee)) or {}).get("LastNotified")
        if stamp != day(-1):
            fail("%s: %s was last announced %r, not on the later day %s"
                 % (side.name, stamp_payee, stamp, day(-1)))
    kept = {amount_of(s) for s in sides}
    if len(kept) != 1 or not kept <= set(amounts.values()):
        fail("the amounts of %s differ or are lost: %r" % (field_payee, kept))
    print("forced conflicts: 4 operations, %d conflict copies seen, %d merged, %d offered (%s)"
          % (len(copies), len(stamp_copies), len(boxed), ", ".join(sorted(boxed))))

root = tempfile.mkdtemp(prefix="duelark-two-")
rng = random.Random(SEED)
with Desktop(program) as d:
    xb, display_b = start_xvfb()
    env_a = dict(d.env)
    env_b = dict(d.env)
    env_b["DISPLAY"] = display_b
    address = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                              "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             env=d.env, capture_output=True, text=True).stdout.strip()
    if address and os.environ.get("DUELARK_SYNC_BUS"):
        env_a["AT_SPI_BUS_ADDRESS"] = env_b["AT_SPI_BUS_ADDRESS"] = address
    a = Side("laptop", env_a, root)
    b = Side("desktop", env_b, root)
    sides = (a, b)
    try:
        a.syncthing.configure(b.syncthing)
        b.syncthing.configure(a.syncthing)
        # Six bills on the laptop; half of them inside their reminder window, so
        # that both machines announce them at the same moment when they start.
        expected = set()
        for i, (payee, offset) in enumerate([("Rent", 2), ("Power", 3), ("Phone", 1),
                                              ("Water", 25), ("Gym", 40), ("Tax", 60)]):
            with open(os.path.join(a.bills, "%032X.duelark" % (i + 1)), "wb") as f:
                f.write(("[main]\r\nDueDate=%s\r\nAmount=%d\r\nName=%s\r\nPeriod=1\r\n"
                         "Regional.ShortDate=MM/dd/yyyy\r\n"
                         % (day(offset), 10 * (i + 1), payee)).encode())
            expected.add(payee)
        known = set(expected)
        for side in sides:
            side.syncthing.start(side.env)
        wait_for(lambda: a.syncthing.ready() and b.syncthing.ready(), 60, what="Syncthing")
        wait_for(lambda: a.syncthing.connected(b.syncthing), 60, what="the two devices to connect")
        if not wait_in_sync(a.syncthing, b.syncthing, 90):
            fail("the first sync never ended")
        wait_for(lambda: len(os.listdir(b.bills)) >= 6, 60, what="the bills on the desktop")

        # Both start at once: both announce the three bills due soon.
        log = None if os.environ.get("DUELARK_SYNC_DEBUG") else subprocess.DEVNULL
        a.process = subprocess.Popen([program], env=a.env, stdout=log, stderr=log,
                                     start_new_session=True)
        b.process = subprocess.Popen([program], env=b.env, stdout=log, stderr=log,
                                     start_new_session=True)
        for side in sides:
            side.app = wait_for(side.find_app, 30, what="Duelark of " + side.name)
            side.cards = find(side.app, "list", "Bills", timeout=20)
        figures["operations"] += 2
        time.sleep(1.5)
        if not settle(sides):
            fail("the windows did not agree after the first reminder checks")
        forced_conflicts(sides)

        added = 0
        for step in range(STEPS):
            kind = rng.choice(["edit", "edit", "add", "archive", "delete", "remind", "both"])
            side = rng.choice(sides)
            other = b if side is a else a
            payees = sorted(set(side.payees()) & set(other.payees()))
            if kind == "both":
                # The same bill edited on both machines before they meet.
                if not payees:
                    continue
                payee = rng.choice(payees)
                for s, amount in ((a, rng.randint(1, 999)), (b, rng.randint(1, 999))):
                    if s.select(payee):
                        set_text(find(s.app, "text", "Amount"), str(amount))
                        s.click(find(s.app, "push button", "Save"))
                        figures["operations"] += 1
            elif kind == "edit" and payees:
                payee = rng.choice(payees)
                if side.select(payee):
                    set_text(find(side.app, "text", "Notes"), "step %d on the %s" % (step, side.name))
                    side.click(find(side.app, "push button", "Save"))
                    figures["operations"] += 1
            elif kind == "add":
                added += 1
                payee = "New %d %s" % (added, side.name)
                side.click(find(side.app, "push button", "Add New"))
                side.click(find(side.app, "text", "Payee"))
                subprocess.run(["xdotool", "type", "--delay", "20", payee], env=side.env, check=True)
                subprocess.run(["xdotool", "key", "Tab"], env=side.env, check=True)
                set_text(find(side.app, "text", "Amount"), str(rng.randint(1, 99)))
                side.click(find(side.app, "push button", "Save"))
                expected.add(payee)
                known.add(payee)
                figures["operations"] += 1
            elif kind == "archive" and payees:
                payee = rng.choice(payees)
                if side.select(payee):
                    paid = find(side.app, "check box", "Paid")
                    action = paid.queryAction()
                    for i in range(action.nActions):
                        if action.getName(i) in ("toggle", "Toggle", "press", "Press"):
                            action.doAction(i)
                            break
                    button = wait_for(lambda: (find_all(side.app, lambda n: n.getRoleName() == "push button" and n.name == "Archive") or [None])[0],
                                      what='"Archive"')
                    side.click(button)
                    figures["operations"] += 1
                    # A monthly bill comes back as its next occurrence.
            elif kind == "delete" and payees:
                payee = rng.choice(payees)
                if side.select(payee):
                    # A modal box: the mouse, since an accessibility action would wait for it.
                    side.click(find(side.app, "push button", "Delete"))
                    question = wait_for(lambda: (side.dialogs() or [None])[0], what="the delete question")
                    press(find(question, "push button", "Yes"))
                    # Saved meanwhile on the other machine, it may rightly come back.
                    expected.discard(payee)
                    figures["operations"] += 1
            elif kind == "remind":
                # A reminder check: the program starts again, and checks at its first idle moment.
                side.exit()
                side.start()
                figures["operations"] += 1
            watch_conflicts(sides)
            # Most steps let the machines meet; some run into the next step at once.
            if rng.random() < 0.5 and not settle(sides):
                fail("step %d (%s on the %s): the two machines never agreed" % (step, kind, side.name))
        if not settle(sides):
            fail("the two machines never agreed at the end")

        # Every bill either side saved is there once, on both machines.
        for side in sides:
            shown = side.payees()
            if len(shown) != len(set(shown)):
                fail("%s shows a bill twice: %r" % (side.name, shown))
            if not expected <= set(shown) or not set(shown) <= known:
                fail("%s shows %r, expected %r" % (side.name, sorted(shown), sorted(expected)))
        if a.card_texts() != b.card_texts():
            fail("the cards differ:\n%r\n%r" % (a.card_texts(), b.card_texts()))
        if a.totals() != b.totals():
            fail("the totals differ: %r %r" % (a.totals(), b.totals()))
        left = [p for side in sides for p in conflict_copies(side)]
        mergeable = [p for p in left if self_mergeable(p)]
        if mergeable:
            fail("conflict copies that merge by themselves are left: %r" % mergeable)
        figures["conflicts seen"] = len(seen)
        # A copy is offered on each machine that sees it: counted once per bill and program.
        figures["offered"] = len({o.split(":", 1)[1] for o in offered})
        figures["merged"] = max(0, len(seen) - figures["offered"] - len(left))
        print("seed %d, %d steps: %s" % (SEED, STEPS, ", ".join("%s %d" % kv for kv in figures.items())))
        for side in sides:
            side.exit()
    finally:
        for side in sides:
            try:
                side.stop()
            except Exception:
                pass
        xb.terminate()
        shutil.rmtree(root, ignore_errors=True)

print("ok")

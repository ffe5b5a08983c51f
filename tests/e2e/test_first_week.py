"""A household's first week, as a new user meets it:

- the first start takes a comfortable share of a 1280x800 screen;
- six typical bills are added by keyboard alone (Ctrl+N, typing, Tab, Enter) and
  stand in date order;
- a total's tooltip lists the bills it holds, its estimated one marked, and the
  legend explains the mark;
- hovering a red mark shows why it is red;
- Ctrl+Tab leaves the History grid and comes back;
- each check reminds once: the bills come as notifications whose summary names
  the bill, and a check that shows the "Pay your bills!" box sends none of them.

Pictures of the first start and of both pages, light and dark, go to the
artifacts for a person to look at. The dark ones come from a second session
(the accessibility registry of a script stays bound to the first session's bus).
"""

import datetime
import json
import os
import subprocess
import sys
import time

import pyatspi

from duelark_e2e import (Desktop, fail, find, find_all, focus_window, focused, keys, read_ini,
                         text_of, type_text, wait_for)

program = sys.argv[1]
here = os.path.dirname(os.path.abspath(__file__))
artifacts = os.environ.get("DUELARK_E2E_ARTIFACTS") or os.path.join(os.getcwd(), "e2e-artifacts")
os.makedirs(artifacts, exist_ok=True)
today = datetime.date.today()


def day(offset):
    return (today + datetime.timedelta(days=offset)).strftime("%m/%d/%Y")


# Payee, amount, days from today, period as the list shows it, received.
BILLS = [
    ("Rent", "950", -2, "Monthly", True),
    ("Power", "80", 5, "Monthly", False),
    ("Phone", "39.99", 1, "Monthly", True),
    ("Insurance", "480", 25, "Once a year", True),
    ("Streaming", "12.99", 12, "Monthly", True),
    ("Concert tickets", "60", 3, "Once", True),
]
IN_DATE_ORDER = [b[0] for b in sorted(BILLS, key=lambda b: b[2])]
# Due within the reminder lead of new bills (10 days): all but streaming and insurance.
REMINDED = [b[0] for b in BILLS if b[2] < 10]


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def hover(d, x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y - 3)], env=d.env, check=True)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], env=d.env, check=True)


def tooltip_text(d, app):
    """The text of the tooltip the program shows now, read from the accessibility tree."""
    tips = wait_for(lambda: find_all(app, lambda n: n.getRoleName() == "tool tip" and n.name),
                    what="a tooltip")
    return tips[0].name


def cards(app):
    return find_all(find(app, "list", "Bills"), lambda n: n.getRoleName() == "list item")


def screenshot(d, name):
    time.sleep(0.5)
    d.screenshot(os.path.join(artifacts, name))


def selected_page(app):
    """The page on screen, told by which of its main views is showing."""
    views = find_all(app, lambda n: (n.getRoleName(), n.name) in (("list", "Bills"), ("table", "History")))
    return [{"list": "Bills", "table": "History"}[v.getRoleName()] for v in views
            if v.getState().contains(pyatspi.STATE_SHOWING)]


def add_bill(d, app, payee, amount, offset, period, received):
    """Adds one bill as a keyboard user would: Ctrl+N, then typing and Tab."""
    keys(d, "ctrl+n")
    payee_box = wait_for(lambda: (lambda n: n if n is not None and n.name == "Payee" else None)(focused(app)),
                         what="Ctrl+N to put the focus in Payee")
    type_text(d, payee)
    # Back to the due date and the Received box, which come before the payee.
    keys(d, "shift+Tab")
    if focused(app).name != "Due Date":
        fail("Shift+Tab from Payee reached %r" % focused(app).name)
    keys(d, "ctrl+a")
    type_text(d, day(offset))
    if received:
        keys(d, "shift+Tab", "space", "Tab")
    keys(d, "Tab", "Tab")
    type_text(d, amount)
    keys(d, "Tab")
    # Typing picks an item by its start, searching on from the current one: "Once"
    # would find "Once a year" first; it is the list's first item.
    if period == "Once":
        keys(d, "Home")
    else:
        type_text(d, period)
    # Enter in a one-line box saves the bill.
    keys(d, "shift+Tab", "Return")
    if text_of(payee_box) != payee:
        fail("the payee box reads %r after saving %s" % (text_of(payee_box), payee))


def bills_on_disk(d):
    folder = d.bills_folder()
    return {dict(read_ini(os.path.join(folder, f))).get("Name"): dict(read_ini(os.path.join(folder, f)))
            for f in os.listdir(folder) if f.endswith(".duelark")}


def restamp_all(d, last_notified):
    """Sets every bill's LastNotified while the program is stopped, as a day passing would."""
    folder = d.bills_folder()
    for name in os.listdir(folder):
        if not name.endswith(".duelark"):
            continue
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            lines = [x for x in f.read().decode("utf-8").split("\r\n")
                     if x and not x.startswith("LastNotified=")]
        lines.insert(1, "LastNotified=%s" % last_notified)
        with open(path, "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))


class Notifications:
    def __init__(self, d):
        self.record = os.path.join(d.root, "notifications.jsonl")
        d._spawn([sys.executable, os.path.join(here, "fake_notifications.py"), self.record, "tests"])
        wait_for(lambda: os.path.exists(self.record), what="the notification service")

    def notices(self):
        with open(self.record, encoding="utf-8") as f:
            return [e for e in (json.loads(x) for x in f if x.strip()) if e["call"] == "Notify"]


def dark_pictures():
    """Both pages and the first start under a dark desktop theme."""
    with Desktop(program, tray=True) as d:
        # The desktop's dark theme through Qt's GTK theme; GTK's own accessibility
        # bridge stays off, or the program would stand twice on the accessibility bus.
        d.env.update({"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark", "NO_AT_BRIDGE": "1"})
        process = d.start()
        d.main_window()
        screenshot(d, "first-start-dark.png")
        process.terminate()
        process.wait(timeout=15)
        for payee, amount, offset, period, received in BILLS:
            d.put_bill("%032X.duelark" % (BILLS.index((payee, amount, offset, period, received)) + 1),
                       "[main]\nName=%s\nAmount=%s\nDueDate=%s\nPeriod=%d\nReceived=%s\nLastNotified=%s\n"
                       % (payee, amount, day(offset), {"Once": 0, "Monthly": 1, "Once a year": 5}[period],
                          "Y" if received else "N", day(0)))
        d.put_bill("%032X.duelark" % 99, "[main]\nPaidOn=%s\nDueDate=%s\nAmount=76.4\nName=Power\n"
                   "Received=Y\nPaid=Y\nArchived=Y\n" % (day(-26), day(-25)), folder=d.history_folder())
        process = d.start()
        window = d.main_window()
        app = d.application()
        focus_window(d, window)
        wait_for(lambda: len(cards(app)) == len(BILLS), what="the cards")
        screenshot(d, "bills-dark.png")
        keys(d, "ctrl+Tab")
        wait_for(lambda: selected_page(app) == ["History"], what="the History page")
        screenshot(d, "history-dark.png")
        process.terminate()
        process.wait(timeout=15)


if len(sys.argv) > 2 and sys.argv[2] == "dark":
    dark_pictures()
    sys.exit(0)

with Desktop(program, tray=True) as d:
    service = Notifications(d)
    process = d.start()
    window = d.main_window()
    app = d.application()
    geometry = window.get_geometry()
    if geometry.width < 960 or geometry.height < 640:
        fail("the first window is %dx%d on a 1280x800 screen" % (geometry.width, geometry.height))
    screenshot(d, "first-start-light.png")
    focus_window(d, window)

    # ---- Six bills by keyboard alone.
    for bill in BILLS:
        add_bill(d, app, *bill)
    wait_for(lambda: sorted(bills_on_disk(d)) == sorted(b[0] for b in BILLS), what="six bill files")
    stored = bills_on_disk(d)
    for payee, amount, offset, period, received in BILLS:
        if stored[payee]["Amount"] != amount or stored[payee]["Received"] != ("Y" if received else "N"):
            fail("%s stored as %r" % (payee, stored[payee]))
    if stored["Insurance"]["Period"] != "5" or stored["Concert tickets"]["Period"] != "0":
        fail("periods stored as %r / %r" % (stored["Insurance"]["Period"], stored["Concert tickets"]["Period"]))

    # ---- The cards stand in date order.
    shown = [c.name.split(",")[0] for c in cards(app)]
    if shown != IN_DATE_ORDER:
        fail("cards in the order %r, not %r" % (shown, IN_DATE_ORDER))

    # ---- A total says what it holds, and the legend what its mark means.
    week = wait_for(lambda: (find_all(app, lambda n: n.name.startswith("Due within 7 days:")) or [None])[0],
                    what="the 7-day total")
    described = week.description
    for payee in ("Rent", "Phone", "Concert tickets", "Power"):
        if payee not in described:
            fail("the 7-day total's description lacks %s: %r" % (payee, described))
    power_lines = [line for line in described.split("\n") if "Power" in line]
    if not power_lines or "not yet received" not in power_lines[0]:
        fail("the estimated bill is not marked in %r" % described)
    if "Insurance" in described or "Streaming" in described:
        fail("the 7-day total names a later bill: %r" % described)
    if not find_all(app, lambda n: n.getRoleName() == "label"
                    and n.name == "* includes amounts not yet received or projected"):
        fail("no legend for the * of an estimated total")
    x, y, w, h = extents(week)
    hover(d, x + w // 2, y + h // 2)
    tip = tooltip_text(d, app)
    if "Power" not in tip or "Rent" not in tip or "Insurance" in tip:
        fail("the 7-day total's tooltip reads %r" % tip)
    screenshot(d, "total-tooltip-light.png")

    # ---- A red mark says why it is red; the overdue rent's card says the same.
    marked = cards(app)
    if "Overdue since %s" % day(-2) not in marked[0].name:
        fail("the rent card reads %r" % marked[0].name)
    if "Due tomorrow" not in marked[1].name:
        fail("the phone card reads %r" % marked[1].name)
    # The list keeps the current card in view, so the first cards may be scrolled away:
    # the first marked card on screen is hovered.
    lx, ly, lw, lh = extents(find(app, "list", "Bills"))
    words = {"Rent": "Overdue since %s" % day(-2), "Phone": "Due tomorrow",
             "Concert tickets": "Due in 3 days"}
    for card in marked:
        x, y, w, h = extents(card)
        payee = card.name.split(",")[0]
        if payee in words and y >= ly and y + h <= ly + lh:
            break
    else:
        fail("no marked card in view")
    # The mark sits at the right of the text column, below the date line.
    mark_x = x + min(w, 440) - 7 - 20
    hover(d, 5, 5)
    time.sleep(0.5)
    hover(d, mark_x, y + 42)
    tip = tooltip_text(d, app)
    if tip != words[payee]:
        fail("the red mark of %s has the tooltip %r" % (payee, tip))
    screenshot(d, "bills-light.png")
    hover(d, 5, 5)

    # ---- Ctrl+Tab from the History grid and back.
    keys(d, "ctrl+Tab")
    wait_for(lambda: selected_page(app) == ["History"], what="Ctrl+Tab to the History page")
    table = find(app, "table", "History")
    for _ in range(10):
        node = focused(app)
        if node is not None and (node.getRoleName() == "table" or node.getRoleName() == "table cell"):
            break
        keys(d, "Tab")
    else:
        fail("Tab never reached the History grid")
    keys(d, "ctrl+Tab")
    wait_for(lambda: selected_page(app) == ["Bills"], what="Ctrl+Tab out of the History grid")
    keys(d, "ctrl+shift+Tab")
    wait_for(lambda: selected_page(app) == ["History"], what="Ctrl+Shift+Tab to the History page")
    screenshot(d, "history-light.png")
    keys(d, "ctrl+Page_Down")
    wait_for(lambda: selected_page(app) == ["Bills"], what="Ctrl+PageDown back to the bills")
    if service.notices():
        fail("notifications before any check found a bill: %r" % service.notices())
    keys(d, "ctrl+q")
    if process.wait(timeout=15) != 0:
        fail("Ctrl+Q did not end the program cleanly")

    # ---- A check while the user is elsewhere: one notification per bill, naming it.
    process = d.start()
    d.main_window()
    wait_for(lambda: service.notices(), what="the reminders")
    time.sleep(2)
    notices = service.notices()
    titles = [n["title"] for n in notices]
    named = {payee: [t for t in titles if t.startswith(payee + " ")] for payee in REMINDED}
    for payee, found in named.items():
        if len(found) > 1:
            fail("%s was reminded %d times in one check: %r" % (payee, len(found), titles))
    singles = [t for t in titles if any(t.startswith(p + " ") for p in REMINDED)]
    summaries = [n for n in notices if n["title"] not in singles]
    if len(singles) + sum(int(s["title"].split()[0]) for s in summaries) != len(REMINDED):
        fail("the check reminded of %r" % titles)
    if "Rent is 2 days overdue" not in titles or "Phone is due tomorrow" not in titles:
        fail("the reminders say %r" % titles)
    rent_notice = [n for n in notices if n["title"] == "Rent is 2 days overdue"][0]
    if "950.00" not in rent_notice["body"] or day(-2) not in rent_notice["body"]:
        fail("the rent reminder's body reads %r" % rent_notice["body"])
    process.terminate()
    process.wait(timeout=15)

    # ---- A check while the user looks at the window: the box, and no notification.
    restamp_all(d, day(-1))
    count = len(service.notices())
    process = d.start_focused()
    app = d.application()
    box = wait_for(lambda: (find_all(app, lambda n: n.getRoleName() in ("dialog", "alert")
                                     and n.name == "Pay your bills!") or [None])[0],
                   timeout=60, what="the reminder box")
    text = " ".join(n.name for n in find_all(box, lambda n: n.getRoleName() == "label"))
    for payee in REMINDED:
        if payee not in text:
            fail("the box lacks %s: %r" % (payee, text))
    keys(d, "Return")
    wait_for(lambda: not find_all(app, lambda n: n.getRoleName() in ("dialog", "alert")
                                  and n.name == "Pay your bills!"), what="the box to close")
    time.sleep(2)
    again = service.notices()[count:]
    if again:
        fail("the check that showed the box also sent %r" % [n["title"] for n in again])
    process.terminate()
    process.wait(timeout=15)

if subprocess.run([sys.executable, __file__, program, "dark"]).returncode != 0:
    fail("the dark pictures failed")
print("ok; pictures in", artifacts)

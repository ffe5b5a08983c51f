"""Finds a bill with the search field (Ctrl+F, typing, Escape), reads the shown
line, looks at the History summary through its accessible table, and takes
pictures of both pages for a person to look at; then ends the program and
checks that the window's page and size come back at the next start."""

import datetime
import os
import sys
import time

import pyatspi

from duelark_e2e import (Desktop, fail, find, find_all, focus_window, keys, press, read_ini,
                         text_of, type_text, wait_for)

program = sys.argv[1]
artifacts = os.environ.get("DUELARK_E2E_ARTIFACTS") or os.path.join(os.getcwd(), "e2e-artifacts")
os.makedirs(artifacts, exist_ok=True)
today = datetime.date.today()


def day(offset):
    return (today + datetime.timedelta(days=offset)).strftime("%m/%d/%Y")


def shown_line(app):
    labels = find_all(app, lambda n: n.getRoleName() == "label" and n.name.startswith("Shown:"), 1)
    return labels[0].name if labels else None


with Desktop(program) as d:
    bills = [("Rent", "1200", -1), ("Electricity", "84.3", 2), ("Phone", "39.99", 9),
             ("Électricité du Sud", "15", 20)]
    for i, (name, amount, offset) in enumerate(bills):
        d.put_bill("%032X.duelark" % (i + 1), "[main]\nName=%s\nAmount=%s\nDueDate=%s\nReceived=Y\n"
                   % (name, amount, day(offset)))
    for i in range(8):
        paid = today - datetime.timedelta(days=20 + 31 * i)
        d.put_bill("%032X.duelark" % (100 + i), "[main]\nPaidOn=%s\nDueDate=%s\nAmount=%d\nName=%s\n"
                   "Received=Y\nPaid=Y\n" % (paid.strftime("%m/%d/%Y"), paid.strftime("%m/%d/%Y"),
                                            40 + 15 * i, ["Water", "Rent", "Power"][i % 3]),
                   folder=d.history_folder())
    process = d.start()
    window = d.main_window()
    app = d.application()
    focus_window(d, window)

    wait_for(lambda: shown_line(app) == "Shown: 4 bills, total 1,339.29", what="the shown line")
    keys(d, "ctrl+f")
    search = find(app, "text", "Search bills")
    if not search.getState().contains(pyatspi.STATE_FOCUSED):
        fail("Ctrl+F did not put the focus in the search field")
    type_text(d, "electric")
    # Accents are ignored: both electricity bills pass.
    wait_for(lambda: shown_line(app) == "Shown: 2 bills, total 99.30", what="the filtered line")
    d.screenshot(os.path.join(artifacts, "bills-search-light.png"))
    keys(d, "Escape")
    wait_for(lambda: text_of(search) == "", what="Escape clearing the search")
    wait_for(lambda: shown_line(app) == "Shown: 4 bills, total 1,339.29", what="every bill again")

    press(find(app, "page tab", "History"))
    months = find(app, "table", "Paid per month")
    wait_for(lambda: find_all(months, lambda n: n.getRoleName() == "table cell" and n.name == "40.00"),
             what="this month's sum in the summary table")
    time.sleep(0.5)
    d.screenshot(os.path.join(artifacts, "history-chart-light.png"))

    keys(d, "ctrl+q")
    process.wait(timeout=20)
    settings = dict((k.lower(), v) for k, v in read_ini(d.settings_file()))
    for key in ("windowleft", "windowtop", "windowwidth", "windowheight", "splitter", "page"):
        if key not in settings:
            fail("duelark.ini lacks %s: %r" % (key, settings))
    if settings["page"] != "1":
        fail("the History page was not remembered")

    process = d.start()
    window = d.main_window()
    app = d.application()
    months = find(app, "table", "Paid per month")
    if not months.getState().contains(pyatspi.STATE_SHOWING):
        fail("the History page did not come back at the next start")
    process.terminate()
    process.wait(timeout=15)
print("pictures in", artifacts)

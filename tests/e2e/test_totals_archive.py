"""The totals of a folder of bills of every period match a hand computation, and
archiving a paid monthly bill leaves one history file and one new bill due a
month later."""

import calendar
import datetime
import os
import sys

from duelark_e2e import (Desktop, click, fail, find, find_all, focus_window, keys, press, read_ini,
                         tab_to, text_of, wait_for)

program = sys.argv[1]
today = datetime.date.today()


def day(offset):
    return (today + datetime.timedelta(days=offset)).strftime("%m/%d/%Y")


def add_month_keep_end(d):
    year, month = (d.year + 1, 1) if d.month == 12 else (d.year, d.month + 1)
    last_source = calendar.monthrange(d.year, d.month)[1]
    last_target = calendar.monthrange(year, month)[1]
    if d.day == last_source:
        return datetime.date(year, month, last_target)
    return datetime.date(year, month, min(d.day, last_target))


bills = {
    # name: (period, amount, due offset, received)
    "Once": (0, "100", 0, "Y"),
    "Monthly": (1, "10", 3, "Y"),
    "Bi-weekly": (2, "1", 1, "N"),
    "Quarterly": (3, "1000", 20, "Y"),
    "Half-yearly": (4, "2000", 40, "Y"),
    "Yearly": (5, "5", -2, "Y"),
}
# By hand: today: 100 + 5; 7 and 14 days add the monthly 10 and one bi-weekly 1;
# 30 days adds the quarterly 1000 and two more bi-weekly occurrences (days 15 and 29).
expected = {
    "Due today": ("105.00", False),
    "Due within 7 days": ("116.00", True),
    "Due within 14 days": ("116.00", True),
    "Due within 30 days": ("1,118.00", True),
}

with Desktop(program, tray=True) as d:
    for i, (name, (period, amount, offset, received)) in enumerate(bills.items()):
        d.put_bill("%032X.duelark" % (i + 1),
                   "[main]\nDueDate=%s\nAmount=%s\nName=%s\nPeriod=%d\nReceived=%s\nNotes=note of %s\n"
                   % (day(offset), amount, name, period, received, name))
    process = d.start()
    window = d.main_window()
    app = d.application()

    def totals():
        shown = {}
        for label in find_all(app, lambda n: n.getRoleName() == "label" and ": " in n.name):
            caption, _, value = label.name.partition(": ")
            if caption in expected:
                # The description starts with "estimated" on its own line, then lists the bills.
                shown[caption] = (value, label.description.split("\n")[0] == "estimated")
        return shown

    wait_for(lambda: all(k in totals() for k in expected), what="the totals panel")
    if totals() != expected:
        fail("totals %r, expected %r" % (totals(), expected))

    # Archive the paid monthly bill.
    focus_window(d, window)
    cards = find(app, "list", "Bills")
    monthly = find_all(cards, lambda n: n.getRoleName() == "list item" and n.name.startswith("Monthly,"))[0]
    payee = find(app, "text", "Payee")
    # The window starts on the bill due first: the card may lie below the list's end,
    # so the arrows walk to it.
    tab_to(d, app, "list", "Bills")
    for attempt in range(len(bills) + 1):
        if text_of(payee) == "Monthly":
            break
        keys(d, "Down")
    if text_of(payee) != "Monthly":
        fail("clicking the card did not select it: %r" % text_of(payee))
    paid = find(app, "check box", "Paid")
    click(d, paid)
    button = wait_for(lambda: (find_all(app, lambda n: n.getRoleName() == "push button" and n.name == "Archive") or [None])[0],
                      what='the "Archive" caption')
    press(button)

    history = d.history_folder()
    wait_for(lambda: len([f for f in os.listdir(history) if f.endswith(".duelark")]) == 1,
             what="one history file")
    archived = os.path.join(history, [f for f in os.listdir(history) if f.endswith(".duelark")][0])
    values = dict(read_ini(archived))
    if values["Name"] != "Monthly" or values["Paid"] != "Y" or values["Archived"] != "Y":
        fail("history file holds %r" % values)
    if values["Notes"] != "note of Monthly":
        fail("the archived bill lost its notes")

    bills_now = [f for f in os.listdir(d.bills_folder()) if f.endswith(".duelark")]
    if len(bills_now) != len(bills):
        fail("bill files: %r" % bills_now)
    successors = [f for f in bills_now if dict(read_ini(os.path.join(d.bills_folder(), f))).get("Name") == "Monthly"]
    if len(successors) != 1 or successors[0] == os.path.basename(archived):
        fail("next occurrence files: %r" % successors)
    nxt = dict(read_ini(os.path.join(d.bills_folder(), successors[0])))
    due = add_month_keep_end(today + datetime.timedelta(days=3)).strftime("%m/%d/%Y")
    # The next occurrence starts from the paid bill's file and changes only what differs:
    # a flag that file never held reads as "N", the default.
    if (nxt["DueDate"] != due or nxt.get("Paid", "N") != "N" or nxt.get("Received", "N") != "N"
            or nxt.get("Notes", "") != ""):
        fail("next occurrence %r, expected due %s" % (nxt, due))
    if nxt["Amount"] != "10" or nxt["Period"] != "1":
        fail("next occurrence lost amount or period: %r" % nxt)

    press(find(app, "menu item", "Exit"))
    process.wait(timeout=15)

print("ok")

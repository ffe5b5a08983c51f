"""A bill can be added, saved, archived and deleted with the keyboard alone."""

import datetime
import os
import sys

from duelark_e2e import (Desktop, fail, find, find_all, focus_window, focused, keys, read_ini, tab_to,
                         text_of, type_text, wait_for)

program = sys.argv[1]
today = datetime.date.today()

with Desktop(program, tray=True) as d:
    d.put_bill("%032X.duelark" % 1, "[main]\nName=Gym\nAmount=30\nDueDate=%s\n"
               % (today + datetime.timedelta(days=60)).strftime("%m/%d/%Y"))
    process = d.start()
    window = d.main_window()
    app = d.application()
    focus_window(d, window)

    # Add a bill and fill it in.
    tab_to(d, app, "push button", "Add New")
    keys(d, "space")
    wait_for(lambda: len(find_all(find(app, "list", "Bills"), lambda n: n.getRoleName() == "list item")) == 2,
             what="a second card")
    tab_to(d, app, "text", "Payee")
    type_text(d, "Keyboard Co")
    keys(d, "Tab")
    type_text(d, "12.5")
    tab_to(d, app, "push button", "Save")
    keys(d, "space")

    def bills():
        folder = d.bills_folder()
        return {f: dict(read_ini(os.path.join(folder, f))) for f in os.listdir(folder) if f.endswith(".duelark")}

    wait_for(lambda: any(b.get("Name") == "Keyboard Co" for b in bills().values()), what="the new bill's file")
    new = [b for b in bills().values() if b.get("Name") == "Keyboard Co"][0]
    if new["Amount"] != "12.5":
        fail("amount written as %r" % new["Amount"])

    # Tick Paid, and archive it with the button that now reads "Archive".
    tab_to(d, app, "check box", "Paid")
    keys(d, "space")
    keys(d, "shift+Tab")
    if text_of(focused(app)) != "Archive" and focused(app).name != "Archive":
        fail("the button reads %r after ticking Paid" % focused(app).name)
    keys(d, "space")
    wait_for(lambda: any(f.endswith(".duelark") for f in os.listdir(d.history_folder())),
             what="the history file")
    successors = [b for b in bills().values() if b.get("Name") == "Keyboard Co"]
    if len(successors) != 1 or successors[0]["Paid"] != "N":
        fail("next occurrence: %r" % successors)

    # Delete the other bill: pick its card with the arrows, then Delete and Yes.
    tab_to(d, app, "list", "Bills")
    keys(d, "Home")
    cards = find(app, "list", "Bills")
    if find(app, "text", "Payee") and text_of(find(app, "text", "Payee")) != "Gym":
        keys(d, "Down")
    if text_of(find(app, "text", "Payee")) != "Gym":
        fail("arrows did not reach the Gym card")
    # Back from the list: the view choice and the search field above it, then Delete.
    for expected in ("combo box", "Search bills", "Delete"):
        keys(d, "shift+Tab")
        node = focused(app)
        if expected not in (node.getRoleName(), node.name):
            fail("Shift+Tab from the list reached %s %r, not %r"
                 % (node.getRoleName(), node.name, expected))
    keys(d, "space")
    question = wait_for(lambda: (find_all(app, lambda n: n.getRoleName() in ("dialog", "alert")) or [None])[0],
                        what="the delete question")
    if not find_all(question, lambda n: n.name == "Delete record?"):
        fail("question reads %r" % [n.name for n in find_all(question, lambda n: n.getRoleName() == "label")])
    keys(d, "Return")
    wait_for(lambda: not any(b.get("Name") == "Gym" for b in bills().values()), what="the Gym bill to go")
    # Without a window manager nobody hands the keyboard back once the box is gone.
    focus_window(d, window)

    # The History page is a Ctrl+Tab away and lists the archived bill.
    keys(d, "ctrl+Tab")
    table = find(app, "table", "History")
    wait_for(lambda: find_all(table, lambda n: n.getRoleName() == "table cell" and n.name == "Keyboard Co"),
             what="the archived bill on the History page")
    keys(d, "ctrl+q")
    if process.wait(timeout=15) != 0:
        fail("Ctrl+Q did not end the program cleanly")

print("ok")

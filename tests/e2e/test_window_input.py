"""Typed input under a decimal-comma locale: 84.37 typed in Amount is read with
the other decimal separator and saved as 84,37; Paid ticked through the
accessibility tree's Toggle action turns Save into Archive."""

import datetime
import os
import sys

from duelark_e2e import Desktop, click, fail, find, focus_window, keys, press, read_ini, text_of, type_text, wait_for

program = sys.argv[1]
today = datetime.date.today()
WATER = "00000000000000000000000000000001.duelark"


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            return
    fail("%s %r has no action %r" % (node.getRoleName(), node.name, name))


# ---- An amount typed with a decimal point under a decimal-comma locale is saved.
with Desktop(program, tray=True, locale="de_DE.UTF-8") as d:
    due = (today + datetime.timedelta(days=40)).strftime("%d.%m.%y")
    path = d.put_bill(WATER, "[main]\nDueDate=%s\nAmount=10\nName=Water\n" % due)
    # English words with German numbers and dates, as a user may choose in Settings.
    os.makedirs(d.config, exist_ok=True)
    with open(d.settings_file(), "w", encoding="utf-8") as f:
        f.write("[main]\nlanguage=en\n")
    process = d.start()
    window = d.main_window()
    app = d.application()
    focus_window(d, window)
    click(d, find(find(app, "list", "Bills"), "list item"))
    amount = find(app, "text", "Amount")
    click(d, amount)
    keys(d, "ctrl+a")
    type_text(d, "84.37")
    keys(d, "Tab")
    wait_for(lambda: text_of(amount) == "84,37", what="the amount read as 84,37")
    press(find(app, "push button", "Save"))
    wait_for(lambda: dict(read_ini(path)).get("Amount") == "84,37",
             what="Amount=84,37 in the bill file (it reads %r)" % dict(read_ini(path)).get("Amount"))

    # ---- Paid ticked through the accessibility tree turns Save into Archive.
    paid = find(app, "check box", "Paid")
    do_action(paid, "Toggle")
    find(app, "push button", "Archive")
    process.terminate()
    process.wait(timeout=15)

print("ok")

"""Bills survive a restart: an archived bill found at start-up moves to History
with all its keys, and a bill edited in the program is rewritten in place with
the keys another program added intact. Restarted under other regional settings,
the bill reads the same."""

import datetime
import os
import sys
import time

from duelark_e2e import (BILL_KEYS, Desktop, click, fail, find, focus_window, keys, press,
                         read_ini, text_of, type_text, wait_for)

program = sys.argv[1]
ARCHIVED = "0123456789ABCDEF0123456789ABCDEF.duelark"
KEPT = "FEDCBA9876543210FEDCBA9876543210.duelark"
future = (datetime.date.today() + datetime.timedelta(days=40)).strftime("%m/%d/%Y")

with Desktop(program, tray=True) as d:
    d.put_bill(ARCHIVED, "[main]\n" + "\n".join(
        "%s=%s" % (k, {"DueDate": "11/30/2026", "Amount": "80.5", "Name": "Old phone bill",
                       "Notes": "paid by card", "Paid": "Y", "Archived": "Y",
                       "PaidOn": "11/29/2026"}.get(k, "")) for k in BILL_KEYS) + "\n")
    d.put_bill(KEPT, "; kept by hand\n[main]\nName=Water\nCustom=keep me\nAmount=42.5\n"
               "DueDate=%s\n[other]\nx=1\n" % future)

    process = d.start()
    window = d.main_window()
    app = d.application()

    moved = os.path.join(d.history_folder(), ARCHIVED)
    wait_for(lambda: os.path.exists(moved), what="the archived bill in History")
    if os.path.exists(os.path.join(d.bills_folder(), ARCHIVED)):
        fail("the archived bill is still in the bills folder")
    keys_written = [k for k, _ in read_ini(moved)]
    if keys_written != BILL_KEYS + ["Regional.ShortDate", "Regional.Decimal"]:
        fail("history file keys %r" % keys_written)
    if dict(read_ini(moved))["Notes"] != "paid by card":
        fail("notes lost on the way to History")

    # Edit the remaining bill's payee with the keyboard and save it.
    cards = find(app, "list", "Bills")
    card = find(cards, "list item")
    if not card.name.startswith("Water"):
        fail("card reads %r" % card.name)
    focus_window(d, window)
    click(d, card)
    payee = find(app, "text", "Payee")
    click(d, payee)
    keys(d, "End")
    type_text(d, " Works")
    if text_of(payee) != "Water Works":
        fail("payee box reads %r" % text_of(payee))
    press(find(app, "push button", "Save"))

    path = os.path.join(d.bills_folder(), KEPT)
    wait_for(lambda: dict(read_ini(path)).get("Name") == "Water Works", what="the bill file rewrite")
    text = open(path, "rb").read().decode("utf-8")
    lines = text.split("\r\n")
    if lines[0] != "; kept by hand" or lines[1] != "[main]":
        fail("leading lines changed: %r" % lines[:2])
    pairs = read_ini(path)
    if pairs[0] != ("Name", "Water Works") or pairs[1] != ("Custom", "keep me"):
        fail("hand-added key moved or lost: %r" % pairs[:3])
    if "[other]\r\nx=1" not in text:
        fail("another section was not kept")
    main_keys = [k for k, _ in pairs if k in BILL_KEYS]
    if sorted(main_keys) != sorted(BILL_KEYS):
        fail("keys written: %r" % main_keys)
    if os.listdir(d.bills_folder()) != [KEPT] and sorted(os.listdir(d.bills_folder())) != sorted([KEPT, "History"]):
        fail("unexpected files: %r" % os.listdir(d.bills_folder()))

    # Restart: the bill is loaded with its new payee.
    press(find(app, "menu item", "Exit"))
    process.wait(timeout=15)
    process = d.start()
    d.main_window()
    app = d.application()
    card = find(find(app, "list", "Bills"), "list item")
    if not card.name.startswith("Water Works"):
        fail("after restart the card reads %r" % card.name)

    # The region changes (in the desktop's settings, or the folder is used from another
    # machine): the file records the formats it was written in, so the bill reads the same.
    press(find(app, "menu item", "Exit"))
    process.wait(timeout=15)
    d.env["LC_ALL"] = d.env["LANG"] = "de_DE.UTF-8"
    # Only the regional formats change: the words stay English, as a user may choose.
    settings = open(d.settings_file(), encoding="utf-8").read() \
        if os.path.exists(d.settings_file()) else ""
    with open(d.settings_file(), "w", encoding="utf-8") as f:
        f.write(settings.replace("[main]", "[main]\nlanguage=en", 1) if "[main]" in settings
                else "[main]\nlanguage=en\n" + settings)
    process = d.start()
    d.main_window()
    app = d.application()
    card = find(find(app, "list", "Bills"), "list item")
    german = (datetime.date.today() + datetime.timedelta(days=40)).strftime("%d.%m.%Y")
    if card.name != "Water Works, due %s, 42,50" % german:
        fail("under de_DE the card reads %r" % card.name)

print("ok")

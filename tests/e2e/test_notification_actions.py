"""Reminders as desktop notifications with actions, through a stand-in notification
service on the private session bus (fake_notifications.py):

- a due bill gets a notification that names it and says when it is due, with its
  amount and date, and Mark paid, Snooze and Open, drawn into the artifacts as a
  picture of what the service received;
- Mark paid moves the bill to History and creates its next occurrence; the Undo of
  the "… archived" notification puts both folders back byte for byte;
- Snooze keeps the next start's check from announcing the bill, and a check on the
  snooze day announces it again;
- six due bills give five notifications, the fifth a summary of how many and how
  much;
- Delete puts the bill's file in the trash and Edit > Undo brings it back;
- a service that never answers gets, once the question has timed out, the plain
  notification of a desktop without a tray.
"""

import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import time

import dbus
import dbus.bus

from duelark_e2e import Desktop, fail, find_all, focus_window, keys, tab_to, wait_for

program = sys.argv[1]
here = os.path.dirname(os.path.abspath(__file__))
artifacts = os.environ.get("DUELARK_E2E_ARTIFACTS", os.path.join(os.getcwd(), "e2e-artifacts"))
today = datetime.date.today()
TITLE = "Duelark (1.0.0.1)"


def day(offset):
    return (today + datetime.timedelta(days=offset)).strftime("%m/%d/%Y")


def iso(offset):
    return (today + datetime.timedelta(days=offset)).isoformat()


def folder_bytes(folder):
    if not os.path.isdir(folder):
        return {}
    result = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".duelark"):
            with open(os.path.join(folder, name), "rb") as f:
                result[name] = f.read()
    return result


def values(data):
    return dict(line.split("=", 1) for line in data.decode("utf-8").split("\r\n") if "=" in line)


class Service:
    """The stand-in service: started before the program, read through its record."""

    def __init__(self, desktop, server_name, *mode):
        self.record = os.path.join(desktop.root, "notifications-%s.jsonl" % server_name)
        desktop._spawn([sys.executable, os.path.join(here, "fake_notifications.py"), self.record,
                        server_name, *mode])
        wait_for(lambda: os.path.exists(self.record), what="the notification service")
        self.bus = dbus.bus.BusConnection(desktop.env["DBUS_SESSION_BUS_ADDRESS"])

    def calls(self, kind=None):
        with open(self.record, encoding="utf-8") as f:
            entries = [json.loads(line) for line in f if line.strip()]
        return [e for e in entries if kind is None or e["call"] == kind]

    def notices(self):
        return self.calls("Notify")

    def invoke(self, nid, key):
        test = self.bus.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
        test.Invoke(dbus.UInt32(nid), key, dbus_interface="org.duelark.Test")


def draw(notice, path):
    """A picture of a notification as a desktop would show it: title, body, actions."""
    font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    labels = notice["actions"][1::2]
    widths = [max(138, 24 + 9 * len(label)) for label in labels]
    width = max(460, 20 + sum(w + 12 for w in widths))
    args = ["convert", "-size", "%dx150" % width, "xc:#e8e8e8", "-fill", "#fafafa",
            "-stroke", "#9a9a9a", "-draw", "roundrectangle 4,4 %d,145 10,10" % (width - 5),
            "-stroke", "none", "-fill", "#202020"]
    if os.path.exists(bold):
        args += ["-font", bold]
    args += ["-pointsize", "15", "-annotate", "+16+30", notice["title"]]
    if os.path.exists(font):
        args += ["-font", font]
    args += ["-pointsize", "14", "-annotate", "+16+60", notice["body"]]
    if notice["urgency"] == 2:
        args += ["-fill", "#c01c28", "-annotate", "+%d+30" % (width - 90), "overdue"]
    x = 16
    for label, w in zip(labels, widths):
        args += ["-fill", "#ffffff", "-stroke", "#8a8a8a", "-draw",
                 "roundrectangle %d,95 %d,130 6,6" % (x, x + w), "-stroke", "none",
                 "-fill", "#202020", "-annotate", "+%d+118" % (x + 12), label]
        x += w + 12
    args.append(path)
    subprocess.run(args, check=True)


def stop(process):
    process.terminate()
    process.wait(timeout=15)


def restamp(path, last_notified, snoozed_until=None):
    """Edits a bill file while the program is stopped, as a day passing would leave it."""
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    text = re.sub(r"LastNotified=[^\r]*", "LastNotified=" + last_notified, text)
    if snoozed_until is not None:
        text = re.sub(r"SnoozedUntil=[^\r]*", "SnoozedUntil=" + snoozed_until, text)
    with open(path, "wb") as f:
        f.write(text.encode("utf-8"))


os.makedirs(artifacts, exist_ok=True)
RENT = "00000000000000000000000000000001.duelark"
line = "%s 1,234.50 Rent" % day(3)
SUMMARY = "Rent is due in 3 days"
BODY = "1,234.50 due on %s" % day(3)

with Desktop(program, tray=False) as d:
    # A service that shows three actions at most.
    service = Service(d, "gnome-shell")
    rent = d.put_bill(RENT, "[main]\nDueDate=%s\nAmount=1234.5\nName=Rent\nPeriod=1\n" % day(3))
    process = d.start()
    d.main_window()
    app = d.application()

    first = wait_for(lambda: [n for n in service.notices() if n["title"] == SUMMARY],
                     what="the notification of the due bill")[0]
    if first["body"] != BODY or first["icon"] != "org.duelark.Duelark":
        fail("notification %r" % first)
    action_keys = first["actions"][0::2]
    if action_keys != ["mark-paid", "snooze", "open"] or first["actions"][1::2] != ["Mark paid", "Snooze", "Open"]:
        fail("actions %r" % first["actions"])
    draw(first, os.path.join(artifacts, "notification-with-actions.png"))

    # Mark paid: to History, with the next occurrence; then Undo puts it all back.
    wait_for(lambda: values(open(rent, "rb").read()).get("LastNotified") == day(0),
             what="the announced bill saved")
    bills_before = folder_bytes(d.bills_folder())
    history_before = folder_bytes(d.history_folder())
    service.invoke(first["id"], "mark-paid")
    wait_for(lambda: RENT in folder_bytes(d.history_folder()), what="the bill in History")
    archived = values(folder_bytes(d.history_folder())[RENT])
    if archived["Paid"] != "Y" or archived["PaidOn"] != day(0) or archived["Archived"] != "Y":
        fail("history file %r" % archived)
    others = wait_for(lambda: [v for n, v in folder_bytes(d.bills_folder()).items() if n != RENT] or None,
                      what="the next occurrence")
    nxt = values(others[0])
    due = today + datetime.timedelta(days=3)
    month_later = (due.replace(day=1) + datetime.timedelta(days=32)).replace(day=1)
    # A flag the paid bill's file never held reads as "N" in its next occurrence too.
    if nxt["Name"] != "Rent" or not nxt["DueDate"].startswith(month_later.strftime("%m/")) \
            or nxt.get("Paid", "N") != "N":
        fail("next occurrence %r" % nxt)
    if RENT in folder_bytes(d.bills_folder()):
        fail("the paid bill is still among the open bills")
    if first["id"] not in [c["id"] for c in service.calls("CloseNotification")]:
        fail("the paid bill's notification was not withdrawn")
    done = wait_for(lambda: [n for n in service.notices() if n["body"] == "Rent archived"],
                    what='the "Rent archived" notification')[0]
    if done["actions"] != ["undo", "Undo"] or done["title"] != TITLE:
        fail("archived notification %r" % done)
    service.invoke(done["id"], "undo")
    wait_for(lambda: folder_bytes(d.bills_folder()) == bills_before
             and folder_bytes(d.history_folder()) == history_before,
             what="both folders back as they were")

    # An action for a bill that is gone does nothing and says so.
    service.invoke(first["id"], "mark-paid")
    wait_for(lambda: [n for n in service.notices() if "Nothing was done" in n["body"]],
             what="the notification that says nothing was done")
    if folder_bytes(d.bills_folder()) != bills_before:
        fail("an old notification acted on a bill")

    # Snooze until tomorrow.
    stop(process)
    restamp(rent, day(-1))
    process = d.start()
    d.main_window()
    notice = wait_for(lambda: [n for n in service.notices() if n["title"] == SUMMARY
                               and n["id"] != first["id"]], what="the second announcement")[-1]
    service.invoke(notice["id"], "snooze")
    wait_for(lambda: values(open(rent, "rb").read()).get("SnoozedUntil") == iso(1),
             what="SnoozedUntil in the bill file")
    stop(process)
    # The next day's check would come before the snooze day: nothing is announced.
    restamp(rent, day(-1), iso(1))
    count = len(service.notices())
    process = d.start()
    d.main_window()
    time.sleep(3)
    if len(service.notices()) != count:
        fail("a snoozed bill was announced: %r" % service.notices()[count:])
    stop(process)
    # On the snooze day it is announced again.
    restamp(rent, day(-1), iso(0))
    process = d.start()
    window = d.main_window()
    wait_for(lambda: len([n for n in service.notices()[count:] if n["title"] == SUMMARY]) == 1,
             what="the announcement after the snooze")

    # Delete on the card list puts the file in the trash; Ctrl+Z brings it back.
    app = d.application()
    before = open(rent, "rb").read()
    focus_window(d, window)
    tab_to(d, app, "list", "Bills")
    keys(d, "Delete")
    question = wait_for(lambda: (find_all(app, lambda n: n.getRoleName() in ("dialog", "alert")) or [None])[0],
                        what="the delete question")
    if not find_all(question, lambda n: n.name == "Delete record?"):
        fail("the question does not read \"Delete record?\"")
    if not find_all(question, lambda n: n.getRoleName() == "label" and n.name == line):
        fail("the question does not name the bill: %r" % [n.name for n in find_all(question, lambda n: n.getRoleName() == "label")])
    keys(d, "Return")
    wait_for(lambda: not os.path.exists(rent), what="the bill deleted")
    focus_window(d, window)
    trash = os.path.join(d.home, ".local", "share", "Trash", "files", RENT)
    if not os.path.exists(trash):
        fail("the deleted bill is not in the trash")
    wait_for(lambda: find_all(app, lambda n: n.getRoleName() == "menu item"
                              and n.name.startswith("Undo delete of Rent")),
             what="Edit > Undo delete of Rent")
    keys(d, "ctrl+z")
    wait_for(lambda: os.path.exists(rent), what="the bill back from the trash")
    if open(rent, "rb").read() != before or os.path.exists(trash):
        fail("the bill did not come back whole from the trash")
    stop(process)

with Desktop(program, tray=False) as d:
    # Six due bills: four notifications and a summary.
    service = Service(d, "duelark-fake")
    for i in range(6):
        d.put_bill("%032X.duelark" % (i + 1),
                   "[main]\nDueDate=%s\nAmount=%d\nName=Bill %d\n" % (day(i - 1), i + 1, i + 1))
    process = d.start()
    d.main_window()
    wait_for(lambda: len(service.notices()) >= 5, what="five notifications")
    time.sleep(1)
    notices = service.notices()
    if len(notices) != 5:
        fail("%d notifications for six bills" % len(notices))
    # Bill 1 was due yesterday; bills 5 and 6 (5.00 and 6.00) are the rest.
    if notices[0]["title"] != "Bill 1 is 1 day overdue" or notices[0]["body"] != "1.00 was due on %s" % day(-1):
        fail("overdue notification %r" % notices[0])
    if notices[1]["title"] != "Bill 2 is due today" or notices[2]["title"] != "Bill 3 is due tomorrow":
        fail("notifications %r" % notices[1:3])
    if notices[-1]["title"] != "2 more bills due" or notices[-1]["body"] != "11.00 in all" \
            or notices[-1]["actions"] != ["open", "Open"]:
        fail("summary %r" % notices[-1])
    if notices[0]["urgency"] != 2 or notices[1]["urgency"] != 1:
        fail("the overdue bill is not critical: %r" % notices[:2])
    if notices[0]["actions"][0::2] != ["mark-paid", "snooze", "snooze-3-days", "snooze-week", "open"]:
        fail("snooze choices %r" % notices[0]["actions"])
    draw(notices[0], os.path.join(artifacts, "notification-overdue-snooze-choices.png"))
    stop(process)

with Desktop(program, tray=False) as d:
    service = Service(d, "duelark-fake", "silent")
    d.put_bill(RENT, "[main]\nDueDate=%s\nAmount=1234.5\nName=Rent\n" % day(3))
    process = d.start()
    d.main_window()
    wait_for(lambda: service.calls("GetCapabilities"), what="the question to the service")
    plain = wait_for(lambda: [n for n in service.notices() if line in n["body"]], timeout=20,
                     what="the plain notification after the silence")[0]
    if plain["actions"]:
        fail("the fallback notification has actions: %r" % plain)
    stop(process)

print("ok")

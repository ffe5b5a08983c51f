"""Start-up announces the bills inside their reminder window once a day: the
bill's file gets today's LastNotified at the first idle moment, the tray balloon
(or, without a tray, a desktop notification) carries its line, and a second
start on the same day announces nothing."""

import datetime
import os
import subprocess
import sys
import time

from duelark_e2e import Desktop, fail, find, find_all, press, read_ini, wait_for

program = sys.argv[1]
today = datetime.date.today()
due = (today + datetime.timedelta(days=3)).strftime("%m/%d/%Y")
later = (today + datetime.timedelta(days=30)).strftime("%m/%d/%Y")
SOON = "00000000000000000000000000000001.duelark"
LATER = "00000000000000000000000000000002.duelark"
line = "%s 1,234.50 Electricity" % due


def watch_notifications(d):
    return subprocess.Popen(["dbus-monitor", "--session",
                             "type='method_call',interface='org.freedesktop.Notifications'"],
                            env=d.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def monitor_output(monitor):
    monitor.terminate()
    return monitor.communicate(timeout=5)[0]


with Desktop(program, tray=True) as d:
    soon = d.put_bill(SOON, "[main]\nDueDate=%s\nAmount=1234.5\nName=Electricity\n" % due)
    far = d.put_bill(LATER, "[main]\nDueDate=%s\nAmount=99\nName=Insurance\n" % later)
    far_before = open(far, "rb").read()

    process = d.start()
    d.main_window()
    app = d.application()
    wait_for(lambda: dict(read_ini(soon)).get("LastNotified") == today.strftime("%m/%d/%Y"),
             what="LastNotified to become today")
    if open(far, "rb").read() != far_before:
        fail("a bill outside its reminder window was rewritten")
    balloon = wait_for(lambda: find_all(app, lambda n: n.getRoleName() == "label" and line in n.name),
                       what="the balloon with the reminder line")
    press(find(app, "menu item", "Exit"))
    process.wait(timeout=15)

    # Same day, no tray: nothing is announced and nothing rewritten.
    after_first = open(soon, "rb").read()
    stamp = os.stat(soon).st_mtime_ns
    d.tray = False
    monitor = watch_notifications(d)
    time.sleep(0.5)
    process = d.start()
    d.main_window()
    time.sleep(2)
    if open(soon, "rb").read() != after_first or os.stat(soon).st_mtime_ns != stamp:
        fail("the bill was announced twice on one day")
    if "Notify" in monitor_output(monitor):
        fail("a notification went out on the second start of the day")
    process.terminate()
    process.wait(timeout=15)

with Desktop(program, tray=False) as d:
    # A desktop without a tray gets the reminder as a desktop notification.
    d.put_bill(SOON, "[main]\nDueDate=%s\nAmount=1234.5\nName=Electricity\n" % due)
    monitor = watch_notifications(d)
    time.sleep(0.5)
    process = d.start()
    d.main_window()
    wait_for(lambda: dict(read_ini(os.path.join(d.bills_folder(), SOON))).get("LastNotified"),
             what="the announcement")
    time.sleep(1)
    output = monitor_output(monitor)
    if "Notify" not in output or "Duelark (1.0.0.1)" not in output or line not in output:
        fail("no desktop notification with the reminder: %r" % output[-800:])
    process.terminate()
    process.wait(timeout=15)

print("ok")

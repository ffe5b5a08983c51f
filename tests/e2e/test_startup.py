"""First start with an empty home: folders, caption, close to the tray, a second
copy that only raises the first, and Exit."""

import os
import sys
import time

from duelark_e2e import Desktop, fail, find, press, wait_for

program = sys.argv[1]

with Desktop(program, tray=True) as d:
    first = d.start()
    window = d.main_window()
    title = d.window_title(window)
    if title != "Duelark (1.0.0.1)":
        fail("caption is %r" % title)
    for folder in (d.bills_folder(), d.history_folder()):
        if not os.path.isdir(folder):
            fail("folder not created: " + folder)
    if os.path.exists(d.settings_file()):
        fail("the settings file exists before the first close request")

    # Closing with "Keep minimized" (the default) hides the window to the tray.
    d.request_close(window)
    wait_for(lambda: d.x_window(lambda t: t.startswith("Duelark (")) is None, what="the window to hide")
    time.sleep(0.5)
    if first.poll() is not None:
        fail("the program ended on close with Keep minimized checked")
    settings = open(d.settings_file(), encoding="utf-8").read()
    if "keepminimized=TRUE" not in settings:
        fail("keepminimized not written: %r" % settings)

    # A second copy ends at once with exit code 0 and brings the first back.
    started = time.monotonic()
    second = d.start()
    code = second.wait(timeout=15)
    if code != 0:
        fail("second copy exited with %d" % code)
    if time.monotonic() - started > 10:
        fail("second copy took too long")
    d.main_window(timeout=10)
    if first.poll() is not None:
        fail("the first copy ended when the second started")

    # Exit from the File menu ends the program.
    app = d.application()
    press(find(app, "menu item", "Exit"))
    code = first.wait(timeout=15)
    if code != 0:
        fail("exit code %d" % code)
    if "keepminimized=TRUE" not in open(d.settings_file(), encoding="utf-8").read():
        fail("keepminimized lost on exit")

print("ok")

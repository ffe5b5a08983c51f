"""A right-click on the tray icon while the window is hidden brings the window
back and opens the tray menu, so that its Exit is in reach at once."""

import subprocess
import sys
import time

from duelark_e2e import Desktop, fail, keys, wait_for

program = sys.argv[1]


# ---- The tray's right button while the window is hidden: window and menu.
with Desktop(program, tray=True) as d:
    process = d.start()
    window = d.main_window()
    d.request_close(window)
    wait_for(lambda: d.x_window(lambda t: t.startswith("Duelark (")) is None, what="the window to hide")

    def tray_icon():
        panel = d.x_window(lambda t: t == "panel")
        for slot in panel.query_tree().children:
            for icon in slot.query_tree().children:
                if icon.get_wm_class() and icon.get_wm_class()[1] == "duelark":
                    return icon
        return None

    icon = wait_for(tray_icon, what="the tray icon")
    origin = icon.translate_coords(d.x.screen().root, 0, 0)
    ix, iy = -origin.x + 11, -origin.y + 11
    subprocess.run(["xdotool", "mousemove", "--sync", str(ix), str(iy), "click", "3"],
                   env=d.env, check=True)
    wait_for(lambda: d.x_window(lambda t: t.startswith("Duelark (")), what="the window to come back")
    # The menu is open: the keyboard reaches its last item, Exit, at once.
    time.sleep(1.0)
    keys(d, "Up", "Return")
    try:
        code = process.wait(timeout=15)
    except subprocess.TimeoutExpired:
        fail("Exit in the tray menu was not reached: no menu opened")
    if code != 0:
        fail("exit code %d" % code)

print("ok")

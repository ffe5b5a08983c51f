"""With 200 bills due, the "Pay your bills!" box fits an 800-pixel-high screen:
every line is in it, the box lies inside the screen and OK is in reach, and no
balloon repeats its bills once it is closed.
(Each test file drives one desktop session: the accessibility registry of a
script stays bound to the first session's bus.)"""

import datetime
import sys
import time

import pyatspi

from duelark_e2e import Desktop, click, fail, find, find_all, wait_for

program = sys.argv[1]
today = datetime.date.today()


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


# ---- 200 due bills: the reminder box fits an 800-pixel-high screen, OK in reach.
with Desktop(program, tray=True, screen="1280x800") as d:
    due = (today + datetime.timedelta(days=3)).strftime("%m/%d/%Y")
    for i in range(200):
        d.put_bill("%032X.duelark" % (i + 1),
                   "[main]\nDueDate=%s\nAmount=%d.25\nName=Payee number %03d\n" % (due, i, i))
    # The box comes only when the window itself has the keyboard at the first
    # reminder check, right after it appears; there is no window manager to give it.
    process = d.start_focused()
    app = d.application()
    box = wait_for(lambda: (find_all(app, lambda n: n.getRoleName() in ("dialog", "alert")
                                     and n.name == "Pay your bills!") or [None])[0],
                   timeout=60, what="the reminder box")
    x, y, w, h = extents(box)
    if y < 0 or y + h > 800 or x < 0 or x + w > 1280:
        fail("the reminder box lies at %r, outside the 1280x800 screen" % ((x, y, w, h),))
    lines = find_all(box, lambda n: n.getRoleName() == "label" and n.name.count("\n") >= 199)
    if not lines:
        fail("the box does not hold all 200 lines")
    ok = find(box, "push button", "OK")
    ox, oy, ow, oh = extents(ok)
    if oy < 0 or oy + oh > 800 or ox < 0 or ox + ow > 1280:
        fail("OK lies at %r, outside the screen" % ((ox, oy, ow, oh),))
    click(d, ok)
    wait_for(lambda: not find_all(app, lambda n: n.getRoleName() in ("dialog", "alert")
                                  and n.name == "Pay your bills!"), what="the box to close")
    # The box has shown these bills: the same check sends no balloon after it.
    time.sleep(2)
    if find_all(app, lambda n: n.getRoleName() == "label" and "Payee number" in n.name
                                and "more" in n.name):
        fail("the bills of the box came again in a balloon")
    process.terminate()
    process.wait(timeout=15)

print("ok")

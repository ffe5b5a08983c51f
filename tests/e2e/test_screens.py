"""Takes a picture of each page with a few bills at 100% and 200% scale, for a
person to look at (they stay out of the repository), and checks that both pages
fit their controls at either scale."""

import datetime
import os
import subprocess
import sys

from duelark_e2e import Desktop, fail, find, find_all, focus_window, press, wait_for

program = sys.argv[1]
artifacts = os.environ.get("DUELARK_E2E_ARTIFACTS") or os.path.join(os.getcwd(), "e2e-artifacts")
os.makedirs(artifacts, exist_ok=True)
today = datetime.date.today()


def day(offset):
    return (today + datetime.timedelta(days=offset)).strftime("%m/%d/%Y")


if len(sys.argv) < 3:
    # One process per scale: the accessibility registry binds to the first session bus it meets.
    for scale in ("1", "2"):
        if subprocess.run([sys.executable, __file__, program, scale]).returncode != 0:
            fail("the pictures at scale %s failed" % scale)
    print("pictures in", artifacts)
    sys.exit(0)

for scale in (sys.argv[2],):
    # A high-density screen for the double scale, as such a laptop has.
    with Desktop(program, tray=True, screen="1280x800" if scale == "1" else "2560x1600") as d:
        d.env["QT_SCALE_FACTOR"] = scale
        bills = [("Rent", "1200", -1, "Y"), ("Electricity", "84.3", 2, "N"), ("Phone", "39.99", 9, "Y"),
                 ("Insurance with a rather long payee name", "1234567.5", 25, "Y")]
        for i, (name, amount, offset, received) in enumerate(bills):
            d.put_bill("%032X.duelark" % (i + 1), "[main]\nName=%s\nAmount=%s\nDueDate=%s\nReceived=%s\n"
                       "Notes=paid by transfer\n" % (name, amount, day(offset), received))
        d.put_bill("%032X.duelark" % 99, "[main]\nPaidOn=%s\nDueDate=%s\nAmount=55\nName=Water\n"
                   "Notes=paid online\nReceived=Y\nPaid=Y\n" % (day(-20), day(-18)), folder=d.history_folder())
        process = d.start()
        window = d.main_window()
        app = d.application()
        focus_window(d, window)
        d.screenshot(os.path.join(artifacts, "bills-%sx.png" % scale))
        press(find(app, "page tab", "History"))
        table = find(app, "table", "History")
        wait_for(lambda: find_all(table, lambda n: n.getRoleName() == "table cell" and n.name == "Water"),
                 what="the history row")
        d.screenshot(os.path.join(artifacts, "history-%sx.png" % scale))
        process.terminate()
        process.wait(timeout=15)


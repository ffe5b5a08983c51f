"""The history CSV read back by Python's csv module and the calendar read back by
python3-icalendar, both written from a data folder by the program's own export
code; every due date in the calendar is checked against the period steps the
program computes (month ends and 29 February included)."""

import csv
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

from icalendar import Calendar

tool = sys.argv[1]
TODAY = datetime.date(2024, 1, 15)
END = datetime.date(2025, 1, 15)


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def us(date):
    return date.strftime("%m/%d/%Y")


root = tempfile.mkdtemp(prefix="duelark-exports-")
try:
    bills = os.path.join(root, "Duelark") + "/"
    history = os.path.join(bills, "History")
    os.makedirs(history)

    # (payee, due date, period, amount, days before, notes)
    open_bills = [
        ("Rent, flat 3", datetime.date(2024, 1, 31), 1, "1200", 5, "transfer; early"),
        ("Monthly 30th", datetime.date(2024, 1, 30), 1, "30.5", 3, ""),
        ("Overdue monthly", datetime.date(2023, 10, 31), 1, "10", 2, ""),
        ("Bi-weekly", datetime.date(2024, 1, 15), 2, "50", 1, ""),
        ("Quarterly", datetime.date(2023, 11, 30), 3, "300", 10, ""),
        ("Half-yearly", datetime.date(2024, 8, 31), 4, "600", 14, ""),
        ("Leap year", datetime.date(2024, 2, 29), 5, "99.99", 7, "29 February"),
        ("Once", datetime.date(2024, 3, 1), 0, "5", 0, ""),
        ("Café Ünïcode", datetime.date(2024, 12, 31), 1, "1234567.5", 30, "Grüße"),
    ]
    names = {}
    for i, (payee, due, period, amount, before, notes) in enumerate(open_bills, start=1):
        name = "%032X" % i
        names[name] = (payee, due, period, amount, before, notes)
        # Recorded as the program records it, so that no date reads two ways.
        text = ("[main]\nDueDate=%s\nAmount=%s\nName=%s\nNotes=%s\nRemindStartingDaysBefore=%d\n"
                "Period=%d\nReceived=Y\nPaid=N\nRegional.ShortDate=MM/dd/yyyy\n"
                % (us(due), amount, payee, notes, before, period))
        with open(os.path.join(bills, name + ".duelark"), "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("utf-8"))
    with open(os.path.join(bills, "%032X.duelark" % 99), "wb") as f:
        f.write(b"[main]\r\nDueDate=\r\nName=No due date\r\nAmount=1\r\n")

    archived = [
        ("%032X" % 201, "01/05/2024", "01/03/2024", "1234.5", 'Müller, "GmbH"',
         "{lines}line one\\nline two", "Y", "Y"),
        ("%032X" % 202, "12/31/2023", "12/31/2023", "0.1", "Water", "", "N", "Y"),
        # Texts a spreadsheet would run as formulas, and a negative amount.
        ("%032X" % 203, "01/10/2024", "01/09/2024", "-12.50", '=HYPERLINK("http://x","Pay")',
         "@SUM(A1)", "Y", "Y"),
    ]
    for name, paid_on, due, amount, payee, notes, received, paid in archived:
        text = ("[main]\nPaidOn=%s\nDueDate=%s\nAmount=%s\nName=%s\nNotes=%s\nReceived=%s\n"
                "Paid=%s\n" % (paid_on, due, amount, payee, notes, received, paid))
        with open(os.path.join(history, name + ".duelark"), "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("utf-8"))

    csv_path = os.path.join(root, "history.csv")
    ics_path = os.path.join(root, "bills.ics")
    run = subprocess.run([tool, "files", bills, TODAY.isoformat(), csv_path, ics_path],
                         capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        fail("the export tool failed: " + run.stdout + run.stderr)
    if "left out 1" not in run.stdout:
        fail("the bill without a due date should be left out: " + run.stdout)

    # ---------------------------------------------------------------- CSV
    with open(csv_path, "rb") as f:
        raw = f.read()
    raw.decode("utf-8")
    if not raw.endswith(b"\r\n"):
        fail("CSV lines end with CRLF")
    with open(csv_path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, strict=True))
    expected = [
        ["PaidOn", "DueDate", "Amount", "Name", "Notes", "filename", "Received", "Paid"],
        ["2023-12-31", "2023-12-31", "0.1", "Water", "", "%032X.duelark" % 202, "N", "Y"],
        ["2024-01-05", "2024-01-03", "1234.5", 'Müller, "GmbH"', "line one\nline two",
         "%032X.duelark" % 201, "Y", "Y"],
        ["2024-01-10", "2024-01-09", "-12.5", '\'=HYPERLINK("http://x","Pay")', "'@SUM(A1)",
         "%032X.duelark" % 203, "Y", "Y"],
    ]
    if rows != expected:
        fail("CSV rows differ:\n%r\n%r" % (rows, expected))
    # A cell a spreadsheet would take for a formula is quoted after its "'"; the
    # negative amount is a plain number.
    if (b'"\'=HYPERLINK(""http://x"",""Pay"")","\'@SUM(A1)"' not in raw
            or b"2024-01-09,-12.5," not in raw):
        fail("formula-like cells are not written as text, or the amount is quoted:\n%r" % raw)

    # ---------------------------------------------------------------- calendar
    def steps(due, period):
        out = subprocess.run([tool, "advance", due.isoformat(), str(period), "40"],
                             capture_output=True, text=True, timeout=30, check=True).stdout
        return [datetime.date.fromisoformat(line) for line in out.split()]

    with open(ics_path, "rb") as f:
        calendar = Calendar.from_ical(f.read())
    found = {}
    for event in calendar.walk("VEVENT"):
        uid = str(event["UID"])
        stem = uid.split("-")[0]
        start = event.decoded("DTSTART")
        if isinstance(start, datetime.datetime) or not isinstance(start, datetime.date):
            fail("%s is not an all-day event" % uid)
        if event.decoded("DTEND") != start + datetime.timedelta(days=1):
            fail("%s does not last one day" % uid)
        payee, due, period, amount, before, notes = names[stem]
        summary = str(event["SUMMARY"])
        if payee not in summary:
            fail("the summary %r lacks the payee %r" % (summary, payee))
        if notes and str(event.get("DESCRIPTION")) != notes:
            fail("the description of %s is not its notes" % uid)
        alarms = list(event.walk("VALARM"))
        if len(alarms) != 1 or alarms[0].decoded("TRIGGER") != -datetime.timedelta(days=before):
            fail("%s has no alarm %d days before" % (uid, before))
        found.setdefault(stem, []).append(start)
    if "%032X" % 99 in found:
        fail("the bill without a due date is in the calendar")

    for stem, (payee, due, period, amount, before, notes) in names.items():
        wanted = [due] if due < END else []
        if period in (1, 2, 3, 4, 5):
            wanted += [d for d in steps(due, period) if TODAY <= d < END]
        if sorted(found.get(stem, [])) != wanted:
            fail("%s: calendar %s, period steps %s" % (payee, sorted(found.get(stem, [])), wanted))
    checks = {
        "Rent, flat 3": datetime.date(2024, 2, 29),
        "Monthly 30th": datetime.date(2024, 3, 31),
        "Quarterly": datetime.date(2024, 2, 29),
        "Leap year": datetime.date(2024, 2, 29),
    }
    for stem, (payee, *_rest) in names.items():
        if payee in checks and checks[payee] not in found.get(stem, []):
            fail("%s should fall on %s" % (payee, checks[payee]))
    print("CSV rows:", len(rows) - 1, "calendar events:", sum(len(v) for v in found.values()))
finally:
    shutil.rmtree(root, ignore_errors=True)

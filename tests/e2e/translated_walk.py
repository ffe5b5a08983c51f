"""The whole window in one shipped language: started under that language's locale, the
program is walked as a user would (the reminder box, a notification, both pages, every
menu, the editor, a question, the History summary and the file dialog) and no text it
shows or gives a screen reader may still be the English one. Then Settings > Language
switches the open window to English and back at once. For German and French, pictures
of both pages go to the artifacts folder for a person to look at.

    translated_walk.py PROGRAM LANGUAGE      (LANGUAGE as in translations/duelark_<LANGUAGE>.ts)

A text counts as still English when it is the source text of a message (the program's
own or Qt's) that the language translates differently, and is not itself the
translation of another message. Names, numbers, dates and "Duelark" are no message.
"""

import datetime
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

import pyatspi

from duelark_e2e import Desktop, children, fail, find_all, focus_window, keys, wait_for

program, language = sys.argv[1], sys.argv[2]
here = os.path.dirname(os.path.abspath(__file__))
translations = os.path.join(here, "..", "..", "translations")
artifacts = os.environ.get("DUELARK_E2E_ARTIFACTS", os.path.join(os.getcwd(), "e2e-artifacts"))
LOCALES = {"de": "de_DE.UTF-8", "fr": "fr_FR.UTF-8", "es": "es_ES.UTF-8", "it": "it_IT.UTF-8",
           "nl": "nl_NL.UTF-8", "pt_BR": "pt_BR.UTF-8"}
today = datetime.date.today()


def iso(offset):
    return (today + datetime.timedelta(days=offset)).isoformat()


def plain(text):
    """A text as a screen reader gets it: without the "&" of a keyboard shortcut."""
    text = re.sub(r"\(&\w\)", "", text or "")  # the "(&F)" form some languages use
    return re.sub(r"&(.)", r"\1", text).replace("\t", " ").strip()


def messages(ts_path):
    """(source, [translations]) of every message of a translation file."""
    for message in ET.parse(ts_path).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            yield source, []
            continue
        forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
        yield source, forms


def pattern(text):
    """A message's text as a pattern its filled-in form matches (placeholders stand for
    anything); None when the text has no word of its own."""
    parts = re.split(r"%L?[1-9n]", plain(text))
    if not any(re.search(r"[^\W\d_]{2,}", part) for part in parts):
        return None
    return re.compile(r"\A" + r".+".join(re.escape(part) for part in parts) + r"\Z", re.S)


def still_english_check():
    """A function telling which of the texts are still English."""
    sources = []
    translated = set()
    files = [os.path.join(translations, "duelark_%s.ts" % language)]
    qm = "/usr/share/qt6/translations/qtbase_%s.qm" % language
    if os.path.exists(qm):
        qt_ts = os.path.join(tempfile.mkdtemp(), "qtbase.ts")
        subprocess.run(["/usr/lib/qt6/bin/lconvert", "-i", qm, "-o", qt_ts], check=True)
        files.append(qt_ts)
    for path in files:
        for source, forms in messages(path):
            translated.update(plain(f) for f in forms)
            if forms and all(plain(f) != plain(source) for f in forms):
                sources.append(source)
    patterns = [p for p in (pattern(s) for s in sources) if p is not None]

    def english(texts):
        return sorted("%s (%s)" % (t, role) for t, role in texts.items()
                      if t not in translated and any(p.match(t) for p in patterns))
    return english


def texts_of(node):
    """Every text an object and the objects in it show or give a screen reader, each with
    the role of the object that holds it."""
    found = {}
    for n in find_all(node, lambda n: True):
        try:
            role = n.getRoleName()
            if n.parent is not None and n.parent.name:
                role += " in %s %r" % (n.parent.getRoleName(), n.parent.name)
            texts = [n.name, n.description]
            if role in ("label", "text", "paragraph", "table cell", "heading"):
                t = n.queryText()
                texts.append(t.getText(0, t.characterCount))
        except Exception:
            continue
        for text in texts:
            for line in (text or "").split("\n"):
                if plain(line):
                    found.setdefault(plain(line), role)
    return found


def dialogs(app):
    return find_all(app, lambda n: n.getRoleName() in ("dialog", "alert", "file chooser"))


def new_dialog(app, known):
    return wait_for(lambda: ([x for x in dialogs(app) if x.name not in known] or [None])[0],
                    what="a new box")


def close_dialog(d, app, box):
    keys(d, "Escape")
    name = box.name
    wait_for(lambda: not [x for x in dialogs(app) if x.name == name], what="the box to close")


def menus(app):
    """The menus of the menu bar: (the bar's item, its popup menu)."""
    bar = wait_for(lambda: (find_all(app, lambda n: n.getRoleName() == "menu bar") or [None])[0],
                   what="the menu bar")
    return [(m, children(m)[0]) for m in children(bar)]


def items(popup):
    return [n for n in children(popup) if n.getRoleName() != "separator"]


def do(node):
    node.queryAction().doAction(0)
    time.sleep(0.5)


def tab_texts(app):
    tabs = find_all(app, lambda n: n.getRoleName() == "page tab")
    return [t.name for t in tabs]


def select_page(app, index):
    tab = find_all(app, lambda n: n.getRoleName() == "page tab")[index]
    tab.queryAction().doAction(0)
    time.sleep(0.5)


english = still_english_check()
own = dict()
for source, forms in messages(os.path.join(translations, "duelark_%s.ts" % language)):
    own.setdefault(plain(source), set()).update(plain(f) for f in forms)


def translations_of(source):
    """What the language makes of one of the program's texts, in any place it stands."""
    return own.get(source, set()) | {source}
seen = {}  # where -> texts


def look(where, node):
    print("looking at", where, flush=True)
    seen.setdefault(where, {}).update(texts_of(node))


os.makedirs(artifacts, exist_ok=True)
with Desktop(program, tray=True, locale=LOCALES[language]) as d:
    record = os.path.join(d.root, "notifications.jsonl")
    d._spawn([sys.executable, os.path.join(here, "fake_notifications.py"), record, "gnome-shell"])
    wait_for(lambda: os.path.exists(record), what="the notification service")
    fmt = "Regional.ShortDate=yyyy-MM-dd\n"

    def put_bills():
        d.put_bill("0001.duelark", "[main]\nDueDate=%s\nAmount=40\nName=Qxv 1\n%s" % (iso(-2), fmt),
                   formats=False)
        d.put_bill("0002.duelark", "[main]\nDueDate=%s\nAmount=712.5\nName=Qxv 2\nPeriod=1\n"
                   "Received=Y\n%s" % (iso(2), fmt), formats=False)
        d.put_bill("0003.duelark", "[main]\nDueDate=%s\nAmount=9.99\nName=Qxv 3\nPeriod=3\n%s"
                   % (iso(20), fmt), formats=False)

    put_bills()
    d.put_bill("0004.duelark", "[main]\nDueDate=%s\nAmount=55\nName=Qxv 4\nPaid=Y\nPaidOn=%s\n"
               "Archived=Y\nReceived=Y\n%s" % (iso(-40), iso(-41), fmt),
               folder=d.history_folder(), formats=False)

    # The notifications of a check while the user is elsewhere; one that shows the box
    # sends none.
    process = d.start()
    notices = wait_for(lambda: [json.loads(x) for x in open(record, encoding="utf-8")
                                if '"Notify"' in x], what="a notification")
    time.sleep(1)
    notices = [json.loads(x) for x in open(record, encoding="utf-8") if '"Notify"' in x]
    seen["notifications"] = {plain(line): "notification" for n in notices
                             for text in [n["title"], n["body"], *n["actions"][1::2]]
                             for line in text.split("\n") if plain(line)}
    process.terminate()
    process.wait(timeout=15)

    # The reminder box of a check while the user looks at the window; the bills are
    # due again as they were.
    put_bills()
    process = d.start_focused()
    app = d.application()
    box = new_dialog(app, set())
    look("the reminder box", box)
    close_dialog(d, app, box)

    window = d.main_window()
    frame = wait_for(lambda: (find_all(app, lambda n: n.getRoleName() == "frame") or [None])[0],
                     what="the main window")
    translated_tabs = tab_texts(app)
    look("the Bills page and the editor", frame)
    d.screenshot(os.path.join(artifacts, "translated-%s-bills.png" % language)) \
        if language in ("de", "fr") else None

    # Every menu, opened as a user opens it.
    focus_window(d, window)
    for entry, popup in menus(app):
        do(entry)
        look("the menu %s" % entry.name, entry)
        keys(d, "Escape")
        keys(d, "Escape")

    # A question: the Delete button.
    delete = [n for n in find_all(frame, lambda n: n.getRoleName() == "push button")
              if n.name in translations_of("Delete")]
    if not delete:
        fail("no Delete button named %r" % translations_of("Delete"))
    do(delete[0])
    question = new_dialog(app, set())
    look("the delete question", question)
    close_dialog(d, app, question)

    # The History page with its summary.
    select_page(app, 1)
    time.sleep(1)
    look("the History page", frame)
    if language in ("de", "fr"):
        d.screenshot(os.path.join(artifacts, "translated-%s-history.png" % language))
    select_page(app, 0)

    # The file dialog of File > Export history as CSV.
    file_entry, file_popup = menus(app)[0]
    focus_window(d, window)
    do(file_entry)
    # A box opened by an accessibility action holds back its reply: the keyboard instead.
    keys(d, "Down")
    if not items(file_popup)[0].getState().contains(pyatspi.STATE_FOCUSED):
        keys(d, "Up")
    keys(d, "Return")
    chooser = new_dialog(app, set())
    time.sleep(1)
    look("the file dialog", chooser)
    # The folders in it are the user's own, named as they are on disk.
    for name in set(os.listdir(d.home)) | set(os.listdir(d.documents)):
        seen["the file dialog"].pop(name, None)
    close_dialog(d, app, chooser)

    # Settings > Language > English changes the open window at once, and back.
    settings_entry, settings_popup = menus(app)[2]
    language_entry = items(settings_popup)[-1]
    choices = items(children(language_entry)[0])
    do(settings_entry)
    do(language_entry)
    do([c for c in choices if c.name == "English"][0])
    wait_for(lambda: tab_texts(app)[:2] == ["Bills", "History"], what="the English tabs")
    do(settings_entry)
    do(language_entry)
    do(choices[0])
    wait_for(lambda: tab_texts(app) == translated_tabs, what="the tabs in the language again")
    process.terminate()
    process.wait(timeout=15)

left = {where: english(texts) for where, texts in seen.items()}
left = {where: texts for where, texts in left.items() if texts}
if left:
    fail("texts still in English under %s:\n%s" % (LOCALES[language], "\n".join(
        "  %s: %s" % (where, ", ".join(repr(t) for t in texts)) for where, texts in left.items())))
if translated_tabs[:2] == ["Bills", "History"]:
    fail("the pages are not translated")
print("ok")

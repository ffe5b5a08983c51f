"""The stored language reaches the running program: with language=de in duelark.ini
the window is German, and the About box shows the texts of a de.lng in a search
folder, or without one those of the German language file built into the program;
with a language that has no file and no translation, both stay English."""

import os
import shutil
import sys
import time

from duelark_e2e import Desktop, children, fail, find, find_all, focus_window, keys, press, wait_for

program = sys.argv[1]

GERMAN = "\ufeff; Deutsch\n[TfmAbout]\n1=\u00dcber Duelark\n2=Version\n3=Schlie\u00dfen\n4=Die Duelark-Entwickler\n"


def about_box(d, window, app):
    focus_window(d, window)
    # Help is the menu bar's last menu, About its only item, in whatever language.
    bar = find_all(app, lambda n: n.getRoleName() == "menu bar")[0]
    help_menu = children(bar)[-1]
    help_menu.queryAction().doAction(0)
    time.sleep(0.5)
    keys(d, "Down")
    keys(d, "Return")
    return wait_for(lambda: (find_all(app, lambda n: n.getRoleName() == "dialog") or [None])[0],
                    what="the About box")


def labels(node):
    return [n.name for n in find_all(node, lambda n: n.getRoleName() in ("label", "push button"))]


with Desktop(program, tray=True) as d:
    # An installed layout: bin/duelark and share/duelark/ beside it.
    prefix = os.path.join(d.root, "prefix")
    os.makedirs(os.path.join(prefix, "bin"))
    os.makedirs(os.path.join(prefix, "share", "duelark"))
    installed = os.path.join(prefix, "bin", "duelark")
    shutil.copy2(program, installed)
    d.program = installed
    language_file = os.path.join(prefix, "share", "duelark", "de.lng")
    with open(language_file, "w", encoding="utf-8") as f:
        f.write(GERMAN)
    os.makedirs(d.config, exist_ok=True)
    with open(d.settings_file(), "w", encoding="utf-8") as f:
        f.write("[main]\r\nlanguage=de\r\n")

    process = d.start()
    window = d.main_window()
    app = d.application()
    box = about_box(d, window, app)
    texts = labels(box)
    if box.name != "\u00dcber Duelark" or "Schlie\u00dfen" not in texts:
        fail("About box not translated: %r %r" % (box.name, texts))
    if not any(t.startswith("Version 1.0.0.1") for t in texts):
        fail("version label: %r" % texts)
    if not any("Die Duelark-Entwickler" in t for t in texts):
        fail("copyright holder not translated: %r" % texts)
    # The same choice translates the main window.
    if find_all(app, lambda n: n.getRoleName() == "page tab" and n.name == "Bills"):
        fail("the main window is not in German")
    # Enter closes it, as on its default button; the box needs the keyboard first.
    focus_window(d, d.x_window(lambda t: t == "\u00dcber Duelark"))
    keys(d, "Return")
    wait_for(lambda: not find_all(app, lambda n: n.getRoleName() == "dialog"), what="the box to close")
    process.terminate()
    process.wait(timeout=15)

    # Without the file, the German language file built into the program.
    os.remove(language_file)
    process = d.start()
    window = d.main_window()
    app = d.application()
    box = about_box(d, window, app)
    texts = labels(box)
    if box.name != "\u00dcber Duelark" or "OK" not in texts \
            or not any("Die Duelark-Entwickler" in t for t in texts):
        fail("without the file the box should have the built-in German texts: %r %r"
             % (box.name, texts))
    press(find(box, "push button", "OK"))
    process.terminate()
    process.wait(timeout=15)

    # A language without any file or translation: English throughout.
    with open(d.settings_file(), "w", encoding="utf-8") as f:
        f.write("[main]\r\nlanguage=xx\r\n")
    process = d.start()
    window = d.main_window()
    app = d.application()
    box = about_box(d, window, app)
    texts = labels(box)
    if box.name != "About" or "OK" not in texts:
        fail("without any file the box should be English: %r %r" % (box.name, texts))
    if not find_all(app, lambda n: n.getRoleName() == "page tab" and n.name == "Bills"):
        fail("the main window should be English")
    press(find(box, "push button", "OK"))
    process.terminate()
    process.wait(timeout=15)

print("ok")

"""Checks Tobrelk's window as a screen reader sees it, over the accessibility bus (AT-SPI).

Starts the program given as the first argument in a small directory of its own, then:
every control a user works with has a name, and the fields and lists are named after their
labels; Tab visits the controls in the window's focus order; the keyboard alone opens a
directory; and the error box that follows is announced as an alert carrying its message.
Needs an X display, a D-Bus session bus and python3-pyatspi.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

# Roles of the controls a user works with (labels, panels and pictures are only read).
WORKING_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_SPIN_BUTTON,
}

NAMED_AFTER_LABELS = [
    "Lecteur",
    "Choix du répertoire",
    "Fichiers à Renommer",
    "Extension des Fichiers à Traiter",
    "Saisir une chaîne de caractères",
    "Liste des Fichiers à Traiter",
    "Nombre de Fichiers",
    "Numéro de Départ",
    "Nombre de Chiffres",
]

# Tab from the directory list visits these, in this order, and comes back to the start.
FOCUS_ORDER = [
    "Choix du répertoire",
    "Fichiers à Renommer",
    "Lecteur",
    "Extension des Fichiers à Traiter",
    "Remplir la Boite de Selection",
    "Supprimer Une Ligne",
    "Vider la Sélection",
    "Tri Numérique",
    "Size Selected Files",
    "Saisir une chaîne de caractères",
    "Avant le Nom",
    "Nommage Texte",
    "Nommage Numérique",
    "Nombre de Chiffres",
    "Numéro de Départ",
    "Nombre de Fichiers",
    "Liste des Fichiers à Traiter",
    "Choix du répertoire",
]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message)


def poll(find, seconds):
    """Asks `find` until it answers something, or None after `seconds`: the bus and the
    window take a moment to follow."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def wait_for(find, what):
    # What is waited for comes in a second or two; a machine busy building other programs has
    # been seen to take 22 s to start the window, so only a minute means it never will.
    return poll(find, 60) or sys.exit("gave up waiting for " + what)


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        # The children of lists and drop-down boxes are their items, not controls of their own.
        if child.getRole() not in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST):
            yield from descendants(child)


def announced_name(accessible):
    """What a screen reader calls a control: its name, or for a drop-down box, whose name is
    its value, the label it is related to."""
    if accessible.getRole() == pyatspi.ROLE_COMBO_BOX:
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return relation.getTarget(0).name.rstrip(" :.")
    return accessible.name


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def announced_application(process):
    """The program's application on the bus, awaited as the registry's announcement of a new
    application rather than for a number of seconds. The wait ends early when the program
    exits; its bound only ends a run whose program never joins the bus."""
    found = None
    waits = []

    def stop(*_):
        waits.clear()
        pyatspi.Registry.stop()
        return False

    def look(_event=None):
        nonlocal found
        found = application(process.pid)
        if found and waits:
            stop()

    pyatspi.Registry.registerEventListener(look, "object:children-changed")
    look()
    if not found:
        waits += [GLib.child_watch_add(GLib.PRIORITY_DEFAULT, process.pid, stop),
                  GLib.timeout_add_seconds(120, stop)]
        pyatspi.Registry.start()
        for wait in waits:
            GLib.source_remove(wait)
    pyatspi.Registry.deregisterEventListener(look, "object:children-changed")
    if not found:
        sys.exit("gave up waiting for Tobrelk on the accessibility bus")
    return found


def window_titled(app, title):
    for window in app:
        if window is not None and window.name == title:
            return window
    return None


def focused_name(window):
    for accessible in descendants(window):
        if accessible.getState().contains(pyatspi.STATE_FOCUSED):
            return announced_name(accessible)
    return None


def press(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


TAB, END, SPACE, RETURN = 0xFF09, 0xFF57, 0x20, 0xFF0D


def check_names(window):
    controls = [a for a in descendants(window) if a.getRole() in WORKING_ROLES]
    for control in controls:
        check(announced_name(control).strip() != "", "a %s has no name" % control.getRoleName())
    names = [announced_name(control) for control in controls]
    for name in NAMED_AFTER_LABELS:
        check(name in names, "no control is named '%s'" % name)
    print("%d working controls, all named" % len(controls))


def check_focus_order(window):
    # With no window manager on the virtual display, a click on the banner activates the window.
    banner = next(a for a in descendants(window) if a.getRole() == pyatspi.ROLE_IMAGE)
    x, y, width, height = banner.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")
    wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the window to be active")
    start = next(a for a in descendants(window) if announced_name(a) == FOCUS_ORDER[0])
    start.queryComponent().grabFocus()
    wait_for(lambda: focused_name(window) == FOCUS_ORDER[0], "the directory list to take the focus")
    for expected in FOCUS_ORDER[1:]:
        press(TAB)
        if not poll(lambda: focused_name(window) == expected, 20):
            check(False, "Tab went to '%s', not to '%s'" % (focused_name(window), expected))
            return
    print("Tab visits the %d controls in order" % (len(FOCUS_ORDER) - 1))


def check_error_box(app, vanished):
    # The directory list has the focus again; its last line is the only subdirectory.
    press(END)
    press(SPACE)
    box = wait_for(lambda: window_titled(app, "Tobrelk"), "the error box")
    check(box.getRole() == pyatspi.ROLE_ALERT, "the error box is a %s" % box.getRoleName())
    texts = [box.description] + [a.name for a in descendants(box)]
    check(any(vanished in text for text in texts),
          "the error box does not carry its message: %s" % texts)
    print("the error box is read out: %s" % [text for text in texts if vanished in text][:1])
    press(RETURN)
    wait_for(lambda: window_titled(app, "Tobrelk") is None, "the error box to close")


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as directory:
        for name in ("photo1.jpg", "photo2.jpg", "notes.txt"):
            open(os.path.join(directory, name), "w").close()
        vanished = os.path.join(directory, "zz-disparu")
        os.mkdir(vanished)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        # Qt joins the accessibility bus when it finds the bus's launcher on the session bus at
        # start, or when it sees the launcher appear; one that appears while Qt sets up its
        # watch goes unseen, and the program never joins. Asking for the desktop starts the
        # launcher and the registry, and answers once both are there.
        pyatspi.Registry.getDesktop(0).childCount
        process = subprocess.Popen([program], cwd=directory, env=environment)
        try:
            app = announced_application(process)
            window = wait_for(lambda: window_titled(app, "Tobrelk Version 3.35 - 2021"),
                              "the window")
            check_names(window)
            check_focus_order(window)
            os.rmdir(vanished)
            check_error_box(app, vanished)
        finally:
            process.terminate()
            process.wait()
    if failures:
        sys.exit("%d accessibility checks failed" % len(failures))
    print("accessibility checks passed")


if __name__ == "__main__":
    main()

"""Starts the installed Tobrelk as a file manager's "Open with" does, through its menu entry
with files as arguments, and checks over the accessibility bus that the window shows their
directory with exactly those files marked and in the processing list, in the order given, a
name that is not UTF-8 among them and a file without an extension left beside them.

Arguments: the installed menu entry, and the directory holding the installed program.
Needs an X display, a D-Bus session bus, gio and python3-pyatspi.
"""

import codecs
import os
import signal
import subprocess
import sys
import tempfile

import pyatspi

from accessibility_tree import announced_name, check, descendants, failures, wait_for

FILES = [b"notes.txt", b"photo1.jpg", b"photo2.jpg", b"caf\xe9.jpg", b"README"]
GIVEN = [b"photo2.jpg", b"caf\xe9.jpg"]


codecs.register_error(
    "tobrelk_escape",
    lambda error: ("".join(f"\\x{byte:02X}" for byte in error.object[error.start:error.end]),
                   error.end))


def tobrelk_window():
    for app in pyatspi.Registry.getDesktop(0):
        for window in app or []:
            if window is not None and window.name.startswith("Tobrelk Version"):
                return app, window
    return None


def list_entries(window, name):
    """A list's entries as the screen reader reads them, each with its selected state."""
    for accessible in descendants(window):
        if accessible.getRole() == pyatspi.ROLE_LIST and announced_name(accessible) == name:
            return [(entry.name, entry.getState().contains(pyatspi.STATE_SELECTED))
                    for entry in accessible]
    return None


def field_text(window, name):
    for accessible in descendants(window):
        if accessible.getRole() == pyatspi.ROLE_TEXT and announced_name(accessible) == name:
            return accessible.queryText().getText(0, -1)
    return None


def shown(name):
    """How the window shows a name: each byte that is not UTF-8 as \\xHH."""
    return name.decode("utf-8", errors="tobrelk_escape")


def main():
    entry, program_directory = sys.argv[1], sys.argv[2]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       PATH=program_directory + os.pathsep + os.environ["PATH"])
    with tempfile.TemporaryDirectory() as directory:
        folder = os.fsencode(directory)
        for name in FILES:
            open(os.path.join(folder, name), "w").close()
        # Started elsewhere, so that only opening on the files' directory shows them.
        subprocess.run(["gio", "launch", entry] + [os.path.join(folder, name) for name in GIVEN],
                       env=environment, cwd="/", check=True)
        app, window = wait_for(tobrelk_window, "Tobrelk's window on the accessibility bus")
        try:
            entries = wait_for(lambda: list_entries(window, "Fichiers à Renommer"), "the file list")
            names = sorted(name for name, _ in entries)
            check(names == sorted(shown(name) for name in FILES),
                  "the file list shows %s, not the files' directory" % names)
            marked = sorted(name for name, selected in entries if selected)
            check(marked == sorted(shown(name) for name in GIVEN),
                  "the file list marks %s" % marked)
            print("opened on the files' directory with %s marked" % marked)
            taken = [name for name, _ in list_entries(window, "Liste des Fichiers à Traiter")]
            check(taken == [shown(name) for name in GIVEN],
                  "the processing list holds %s, not the files given in their order" % taken)
            count = field_text(window, "Nombre de Fichiers")
            check(count == str(len(GIVEN)), "Nombre de Fichiers shows %r" % count)
            print("the processing list holds %s" % taken)
        finally:
            os.kill(app.get_process_id(), signal.SIGTERM)
    if failures:
        sys.exit("%d checks of opening with files failed" % len(failures))
    print("opening with files passed")


main()

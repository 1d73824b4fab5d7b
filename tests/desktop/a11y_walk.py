#!/usr/bin/python3
"""What a screen reader meets in each window of the program, walked over the accessibility bus
(AT-SPI) as Orca walks it:

    a11y_walk.py SHOW_WINDOW

SHOW_WINDOW is the ui_show_window program. For every window it checks that each element the
keyboard can stop on has a name, that nothing shown to the screen reader lies outside its window
(a field no one can see), that every picture is described, and that the reading window's section
titles are headings a screen reader can jump to. Exits 77 (a skip for ctest), saying so, when
pyatspi or the accessibility bus is missing."""
import os
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("SKIPPED: pyatspi is not installed (Debian package python3-pyatspi; "
          "tools/install-deps.sh installs it)")
    sys.exit(77)

show_window = sys.argv[1]
failures = []

HEADINGS = {
    "reading": ["Rune Stone Reading for Sun Sign", "Tarot Card Reading for Sun Sign"],
    "planet": ["Rune Stone Reading for Favorable Planet",
               "Tarot Card Reading for Favorable Planet"],
}


def fail(window, text):
    failures.append(f"{window}: {text}")


def desktop():
    try:
        return pyatspi.Registry.getDesktop(0)
    except Exception as error:  # the registry is not there
        print(f"SKIPPED: no accessibility bus ({error})")
        sys.exit(77)


def application(pid, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        for app in desktop():
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def rect(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def walk(node, visit, depth=0):
    """Visits what a screen reader reads: shown elements, and inside them what is shown."""
    if node is None or depth > 40 or not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    visit(node)
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), visit, depth + 1)


def describe(node):
    return f"{node.getRoleName()} '{node.name}'"


def check(window_kind, frame):
    frame_rect = rect(frame)
    headings = []

    def visit(node):
        states = node.getState()
        role = node.getRole()
        if node is not frame and role not in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
                                              pyatspi.ROLE_SEPARATOR):
            box = rect(node)
            if box[2] > 0 and box[3] > 0 and not inside(box, frame_rect):
                fail(window_kind, f"{describe(node)} is told as showing, but lies at {box}, "
                                  f"outside its window at {frame_rect}")
        if states.contains(pyatspi.STATE_FOCUSABLE) and not node.name.strip():
            fail(window_kind, f"a focusable {node.getRoleName()} has no name")
        if role == pyatspi.ROLE_IMAGE:
            if not node.name.strip() or not node.description.strip():
                fail(window_kind, f"the picture {describe(node)} is not described")
        if role == pyatspi.ROLE_HEADING:
            headings.append(node.name)
        if role == pyatspi.ROLE_FILLER and states.contains(pyatspi.STATE_FOCUSABLE):
            fail(window_kind, f"a focusable filler: {describe(node)}")

    walk(frame, visit)
    for wanted in HEADINGS.get(window_kind, []):
        if wanted not in headings:
            fail(window_kind, f"'{wanted}' is not a heading (headings: {headings})")
    return headings


def top_window(app, kind):
    wanted = {"about": pyatspi.ROLE_DIALOG, "report": pyatspi.ROLE_DIALOG}
    end = time.time() + 20
    while time.time() < end:
        windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
        shown = [w for w in windows
                 if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]
        if kind in wanted:
            shown = [w for w in shown if w.getRole() == wanted[kind]]
        elif kind == "exit":
            shown = [w for w in shown if w.childCount > 0 and any(
                w.getChildAtIndex(i).name == "Refer A Friend" for i in range(w.childCount))] or [
                w for w in shown if w.getRole() == pyatspi.ROLE_WINDOW]
        elif kind in ("reading", "planet"):
            shown = [w for w in shown if w.getRole() == pyatspi.ROLE_FRAME]
        if shown:
            return shown[-1]
        time.sleep(0.2)
    return None


environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb")
checked = 0
for kind in ["main", "reading", "planet", "report", "about", "exit"]:
    # A start can lose the race for the new X server's first connections; try again then.
    for attempt in range(3):
        program = subprocess.Popen([show_window, kind, "60"], env=environment)
        try:
            program.wait(1)
        except subprocess.TimeoutExpired:
            break
    try:
        app = application(program.pid)
        if app is None:
            fail(kind, "the program never appeared on the accessibility bus")
            continue
        # The window the kind names is the last one shown; give it time to be built.
        time.sleep(1.5)
        frame = top_window(app, kind)
        if frame is None:
            fail(kind, "its window never appeared on the accessibility bus")
            continue
        headings = check(kind, frame)
        checked += 1
        print(f"{kind}: walked '{frame.name}' ({frame.getRoleName()}), headings {headings}")
    finally:
        program.terminate()
        program.wait(10)

for failure in failures:
    print("FAILED:", failure)
print(f"{checked} windows walked, {len(failures)} failures")
sys.exit(1 if failures or checked == 0 else 0)

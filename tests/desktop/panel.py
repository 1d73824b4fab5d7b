#!/usr/bin/env python3
"""A bottom panel for the window tests: a dock window along the screen's bottom edge that
reserves its height through _NET_WM_STRUT_PARTIAL, as a desktop's task bar does, so the window
manager takes it out of the work area. Talks to the X server through libX11 alone.

    panel.py HEIGHT READY_FILE

Writes READY_FILE once the window manager's work area leaves the panel out, then stays until
killed."""
import ctypes
import ctypes.util
import sys
import time

height = int(sys.argv[1])
ready_file = sys.argv[2]

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XRootWindow.restype = ctypes.c_ulong
x11.XRootWindow.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                    ctypes.c_ulong]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
    ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.POINTER(ctypes.c_long))]
x11.XFree.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("panel.py: cannot open the display")
screen = x11.XDefaultScreen(display)
root = x11.XRootWindow(display, screen)
width = x11.XDisplayWidth(display, screen)
screen_height = x11.XDisplayHeight(display, screen)


def atom(name):
    return x11.XInternAtom(display, name.encode(), 0)


XA_ATOM, XA_CARDINAL = 4, 6


def root_property(name, kind, length):
    """The root window's property as a list of numbers, or None while it is not set."""
    got_kind = ctypes.c_ulong()
    fmt = ctypes.c_int()
    count = ctypes.c_ulong()
    left = ctypes.c_ulong()
    data = ctypes.POINTER(ctypes.c_long)()
    if x11.XGetWindowProperty(display, root, atom(name), 0, length, 0, kind,
                              ctypes.byref(got_kind), ctypes.byref(fmt), ctypes.byref(count),
                              ctypes.byref(left), ctypes.byref(data)) != 0 or not data:
        return None
    values = [data[i] for i in range(count.value)]
    x11.XFree(data)
    return values if len(values) == length else None


window = x11.XCreateSimpleWindow(display, root, 0, screen_height - height, width, height, 0, 0,
                                 0x404040)
dock = (ctypes.c_ulong * 1)(atom("_NET_WM_WINDOW_TYPE_DOCK"))
x11.XChangeProperty(display, window, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, 0, dock, 1)
# left, right, top, bottom, then the start and end of each edge's span.
strut = (ctypes.c_ulong * 12)(0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1)
x11.XChangeProperty(display, window, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, 0, strut, 12)
x11.XChangeProperty(display, window, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, 0, strut, 4)
# Where the program placed it, or the window manager would place it as it likes.
class SizeHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long)] + [
        (name, ctypes.c_int) for name in (
            "x", "y", "width", "height", "min_width", "min_height", "max_width", "max_height",
            "width_inc", "height_inc", "min_aspect_x", "min_aspect_y", "max_aspect_x",
            "max_aspect_y", "base_width", "base_height", "win_gravity")]


US_POSITION, US_SIZE = 1, 2
hints = SizeHints(flags=US_POSITION | US_SIZE, x=0, y=screen_height - height, width=width,
                  height=height)
x11.XSetWMNormalHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(SizeHints)]
x11.XSetWMNormalHints(display, window, ctypes.byref(hints))
x11.XMapWindow(display, window)
x11.XFlush(display)


def work_area_height():
    area = root_property("_NET_WORKAREA", XA_CARDINAL, 4)
    return area[3] if area else None


# Openbox now and then leaves a dock that maps while it starts out of its work area altogether
# (one start in three on a loaded machine), so show the panel afresh until the area leaves it out.
x11.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
for attempt in range(300):
    if work_area_height() == screen_height - height:
        with open(ready_file, "w") as f:
            f.write("ready\n")
        break
    if attempt % 10 == 9:
        x11.XUnmapWindow(display, window)
        x11.XMapWindow(display, window)
        x11.XFlush(display)
    time.sleep(0.1)
else:
    sys.exit("panel.py: the window manager never left the panel out of the work area")

while True:
    time.sleep(3600)

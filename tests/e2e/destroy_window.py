# Destroys an X window from another client, as a misbehaving program or a tool could:
# python3 destroy_window.py <window id>
import ctypes
import sys

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("destroy_window.py: no display")
xlib.XDestroyWindow(display, int(sys.argv[1]))
xlib.XSync(display, 0)
xlib.XCloseDisplay(display)

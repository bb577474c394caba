"""Stands in for a desktop's global menu bar: owns the D-Bus name under which such desktops register the menus of
their windows, so that Qt offers to move a program's menus out of its window. Prints "ready" once the name is
owned, and holds it until it is ended.

Run with /usr/bin/python3 inside a D-Bus session:  fake_global_menu.py
"""
import sys

from gi.repository import Gio, GLib

REGISTRAR = "com.canonical.AppMenu.Registrar"
loop = GLib.MainLoop()


def acquired(*_):
    print("ready", flush=True)


def lost(*_):
    print(f"could not own {REGISTRAR}", file=sys.stderr, flush=True)
    loop.quit()


Gio.bus_own_name(Gio.BusType.SESSION, REGISTRAR, Gio.BusNameOwnerFlags.NONE, None, acquired, lost)
loop.run()
sys.exit(1)

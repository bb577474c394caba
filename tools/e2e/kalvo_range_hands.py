"""kalvo's range options under a child's hands on a real X server: a click at the middle of each range option (they
have no caption of their own) chooses it.

Run inside tools/e2e/session with /usr/bin/python3:  kalvo_range_hands.py <kalvo executable>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import pyatspi  # noqa: E402

exe = sys.argv[1]
TITLE = "幼儿加减法练习"
# In an order in which every click changes the choice; 在0与5之间 is chosen at start.
RANGES = ("在0与10之间", "在0与100之间", "在0与5之间", "自定义")
checks = 0


def check(condition, what):
    global checks
    desktop.check(condition, what)
    checks += 1


def chosen(window):
    return [name for name in RANGES
            if desktop.find(window, "radio button", name).getState().contains(pyatspi.STATE_CHECKED)]


app = desktop.start_program(exe, TITLE, env={"SDL_AUDIODRIVER": "pulseaudio"})
try:
    window = desktop.find_window("kalvo", TITLE)
    for name in RANGES:
        desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "radio button", name)))
        desktop.poll(lambda: chosen(window) == [name], seconds=5,
                     what=f"a click at the middle of {name} choosing it (chosen: {chosen(window)})")
        check(True, f"a click at the middle of the range option {name} chooses it")
finally:
    app.terminate()
    app.wait(timeout=10)
print(f"kalvo range options by hand: {checks} passed, 0 failed")

"""Pimbra started while there is no sound server plays its movies without sound, and the first movie chosen after a
sound server came is heard.

Run inside tools/e2e/session with /usr/bin/python3:  pimbra_sound_later.py <tools/e2e> <Pimbra executable>
"""
import os
import subprocess
import sys

sys.path.insert(0, sys.argv[1])
import desktop  # noqa: E402

exe = sys.argv[2]
BASE = "Pimbra2.0版"
LEARNING = "      您正在学习的是： "


def title_is(title):
    return subprocess.run(["xdotool", "search", "--name", f"^{title}$"], capture_output=True).returncode == 0


def choose(window, name):
    desktop.click(window, "menu item", name)
    desktop.poll(lambda: title_is(f"{BASE}{LEARNING}{name}"), seconds=10, what=f"the title naming {name}")


desktop.stop_sound_server()
desktop.check(not os.path.exists(desktop.sound_server_socket()), "no sound server before Pimbra starts")
app = desktop.start_program(exe, BASE)
try:
    window = desktop.find_window("Pimbra", BASE)
    choose(window, "b")
    desktop.check(app.poll() is None, "Pimbra plays a movie while there is no sound server")

    desktop.start_sound_server()
    with desktop.SinkRecording() as heard:
        choose(window, "zh")
        loudest = heard.wait_for_sound(seconds=15)
    desktop.check(loudest > 1000, f"the first movie after the sound server came is heard (loudest sample {loudest})")
    desktop.check(app.poll() is None, "Pimbra keeps running")
finally:
    app.terminate()
    app.wait(timeout=10)
print("Pimbra sound later end to end: 4 passed, 0 failed")

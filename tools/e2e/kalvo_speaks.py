"""kalvo, driven as a child would through the accessibility bus: asking a problem is heard on the sound card, and
nothing is heard once reading aloud is switched off.

Run inside tools/e2e/session with /usr/bin/python3:  kalvo_speaks.py <kalvo executable> <screenshot.png>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

exe, shot = sys.argv[1], sys.argv[2]

app = desktop.start_program(exe, "幼儿加减法练习", env={"SDL_AUDIODRIVER": "pulseaudio"})
try:
    window = desktop.find_window("kalvo", "幼儿加减法练习")
    with desktop.SinkRecording() as heard:
        desktop.click(window, "push button", "出 题")
        loudest = heard.wait_for_sound(seconds=15)
        desktop.wait_enabled(window, "push button", "出 题")
    desktop.check(loudest > 1000, f"asking a problem is heard (loudest sample {loudest})")
    desktop.screenshot(shot)

    desktop.click(window, "push button", "朗  读")
    desktop.find(window, "push button", "不用朗读")
    with desktop.SinkRecording() as heard:
        desktop.click(window, "push button", "出 题")
        loudest = heard.loudest_after(seconds=3)
    desktop.check(loudest == 0, f"with reading off nothing is heard (loudest sample {loudest})")
finally:
    app.terminate()
    app.wait(timeout=10)
print("kalvo end to end: 2 passed, 0 failed")

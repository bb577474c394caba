"""Pimbra, driven as a child would through the accessibility bus: a pinyin item from the menu plays its movie
with its sound and names it in the title, the stop button returns to the idle movie, and a volume item sets the
sound card's volume and is the one item found checked after a restart (PulseAudio's range of 0 … 65536 reads 50 %
back as 50 %).

Run inside tools/e2e/session with /usr/bin/python3:  pimbra_end_to_end.py <tools/e2e> <Pimbra executable> <png>
"""
import subprocess
import sys

sys.path.insert(0, sys.argv[1])
import desktop  # noqa: E402
import pyatspi  # noqa: E402

exe, shot = sys.argv[2], sys.argv[3]
BASE = "Pimbra2.0版"


def title_is(title):
    return subprocess.run(["xdotool", "search", "--name", f"^{title}$"], capture_output=True).returncode == 0


def checked(window, caption):
    return desktop.find(window, "menu item", caption).getState().contains(pyatspi.STATE_CHECKED)


def sink_volume_percent():
    out = subprocess.run(["pactl", "get-sink-volume", "@DEFAULT_SINK@"], capture_output=True, text=True,
                         check=True).stdout
    return int(out.split("/")[1].strip().rstrip("%"))


app = desktop.start_program(exe, BASE)
try:
    window = desktop.find_window("Pimbra", BASE)
    with desktop.SinkRecording() as heard:
        desktop.click(window, "menu item", "zh")
        desktop.poll(lambda: title_is(f"{BASE}      您正在学习的是： zh"), seconds=10, what="the title naming zh")
        desktop.check(True, "choosing zh names it in the title")
        loudest = heard.wait_for_sound(seconds=15)
    desktop.check(loudest > 1000, f"the movie of zh is heard (loudest sample {loudest})")
    desktop.screenshot(shot)

    desktop.click(window, "push button", "停止")
    desktop.poll(lambda: title_is(f"{BASE}           已停止"), seconds=10, what="the stopped title")
    desktop.check(True, "the stop button shows the stopped title")

    desktop.click(window, "menu item", "50% 大小")
    desktop.poll(lambda: checked(window, "50% 大小"), seconds=10, what="50% checked")
    desktop.check(abs(sink_volume_percent() - 50) <= 1, f"50% sets the sound card to {sink_volume_percent()}%")
finally:
    app.terminate()
    app.wait(timeout=10)

app = desktop.start_program(exe, BASE)
try:
    window = desktop.find_window("Pimbra", BASE)
    desktop.poll(lambda: checked(window, "50% 大小"), seconds=10, what="50% checked after a restart")
    others = [c for c in ["静   音", "0% 大小", "40% 大小", "60% 大小", "100%大小"] if checked(window, c)]
    desktop.check(not others, f"only the level read back from the mixer is checked (also checked: {others})")
finally:
    app.terminate()
    app.wait(timeout=10)
print("Pimbra end to end: 5 passed, 0 failed")

"""Pimbra, driven as a child would through the accessibility bus: a pinyin item from the menu plays its movie
with its sound and names it in the title, the stop button returns to the idle movie, and a volume item sets the
sound card's volume and is the one item found checked after a restart (PulseAudio's range of 0 … 65536 reads 50 %
back as 50 %). Every control's accessibility action does what a click does: every item of every menu, the stop
button and the about window's button; while the about window is open the main window takes no action. On a desktop
with a global menu bar the menus stay in the window.

Run inside tools/e2e/session with /usr/bin/python3:  pimbra_end_to_end.py <tools/e2e> <Pimbra executable> <png>
"""
import os
import subprocess
import sys

sys.path.insert(0, sys.argv[1])
import desktop  # noqa: E402
import pyatspi  # noqa: E402

exe, shot = sys.argv[2], sys.argv[3]
BASE = "Pimbra2.0版"
LEARNING = "      您正在学习的是： "
SONG = "      您正在欣赏的歌曲是： "
GAME = "     您正在玩的游戏是： "
STOPPED = "           已停止"
PINYIN_MENUS = {"【单韵母": 6, "声  母": 23, "复韵母": 16, "整体音节】": 15}
VOLUME_ITEMS = ["静   音"] + [f"{p}% 大小" for p in range(0, 100, 10)] + ["100%大小"]
passed = 0


def check(condition, what):
    global passed
    desktop.check(condition, what)
    passed += 1


def current_title():
    out = subprocess.run(["xdotool", "search", "--name", "^Pimbra"], capture_output=True, text=True).stdout.split()
    names = [subprocess.run(["xdotool", "getwindowname", w], capture_output=True, text=True).stdout.rstrip("\n")
             for w in out]
    return next((n for n in names if n.startswith("Pimbra")), None)


def title_is(title):
    return current_title() == title


def wait_title(title, what):
    desktop.poll(lambda: title_is(title), seconds=10, what=f"{what} (title now {current_title()!r})")
    check(True, what)


def checked(window, caption):
    return desktop.find(window, "menu item", caption).getState().contains(pyatspi.STATE_CHECKED)


def checked_items(window):
    return [c for c in VOLUME_ITEMS if checked(window, c)]


def sink_volume_percent():
    out = subprocess.run(["pactl", "get-sink-volume", "@DEFAULT_SINK@"], capture_output=True, text=True,
                         check=True).stdout
    return int(out.split("/")[1].strip().rstrip("%"))


def items_of(window, menu_caption):
    """The items of one menu of the menu bar, as accessible objects."""
    menu = desktop.find(window, "menu item", menu_caption).getChildAtIndex(0)
    return [menu.getChildAtIndex(i) for i in range(menu.childCount)]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def spacers(window):
    bar = desktop.find(window, "menu bar", "")
    return [bar.getChildAtIndex(i) for i in range(bar.childCount) if not bar.getChildAtIndex(i).name]


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def start_global_menu():
    registrar = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "fake_global_menu.py")],
                                 stdout=subprocess.PIPE, text=True)
    check(registrar.stdout.readline().strip() == "ready", "a global menu bar is offered on the desktop")
    return registrar


registrar = start_global_menu()
app = desktop.start_program(exe, BASE)
try:
    window = desktop.find_window("Pimbra", BASE)
    bar, frame = extents(desktop.find(window, "menu bar", "")), extents(window)
    check(bar.height > 0 and frame.y <= bar.y and bar.y + bar.height <= frame.y + frame.height
          and frame.x <= bar.x and bar.x + bar.width <= frame.x + frame.width,
          f"the menu bar stays in the window with a global menu bar offered (bar {bar}, window {frame})")

    with desktop.SinkRecording() as heard:
        desktop.click(window, "menu item", "zh")
        wait_title(f"{BASE}{LEARNING}zh", "choosing zh names it in the title")
        loudest = heard.wait_for_sound(seconds=15)
    check(loudest > 1000, f"the movie of zh is heard (loudest sample {loudest})")
    desktop.screenshot(shot)

    desktop.click(window, "push button", "停止")
    wait_title(f"{BASE}{STOPPED}", "the stop button shows the stopped title")

    desktop.click(window, "menu item", "50% 大小")
    desktop.poll(lambda: checked(window, "50% 大小"), seconds=10, what="50% checked")
    check(abs(sink_volume_percent() - 50) <= 1, f"50% sets the sound card to {sink_volume_percent()}%")

    # Every item of every menu, through its accessibility action.
    for caption, count in PINYIN_MENUS.items():
        items = items_of(window, caption)
        check(len(items) == count, f"{caption} offers {count} items ({len(items)})")
        for item in items:
            press(item)
            wait_title(f"{BASE}{LEARNING}{item.name}", f"{caption}: {item.name} plays and is named in the title")
    songs = items_of(window, "【轻松一下】")
    check(len(songs) == 17, f"【轻松一下】 offers 17 items ({len(songs)})")
    for item in songs:
        name = item.name.replace(" ", "")
        status = GAME if name == "中国地图拼图" else SONG
        press(item)
        wait_title(f"Pimbra2.0{status}{name}", f"【轻松一下】: {item.name} plays and is named in the title")

    volume = items_of(window, "【音   量】")
    check([item.name for item in volume] == VOLUME_ITEMS, "the volume menu offers its twelve items in order")

    def checked_now():
        return [item.name for item in volume if item.getState().contains(pyatspi.STATE_CHECKED)]

    for item in volume:
        caption = item.name
        press(item)
        desktop.poll(lambda: checked_now() == [caption], seconds=10,
                     what=f"{caption} the only item checked (checked: {checked_now()})")
        if caption == "静   音":
            check(desktop.sink_muted(), "静   音 mutes the sound card")
        else:
            percent = 99 if caption == "100%大小" else int(caption.split("%")[0])
            check(not desktop.sink_muted() and abs(sink_volume_percent() - percent) <= 1,
                  f"{caption} unmutes the sound card and sets it to {sink_volume_percent()}%")

    desktop.click(window, "push button", "停止")
    wait_title(f"{BASE}{STOPPED}", "the stop button stops the last song")
    gaps = spacers(window)
    for gap in gaps:
        gap.queryAction().doAction(0)
    desktop.poll(lambda: title_is(f"{BASE}{STOPPED}"), seconds=2, what="the stopped title after the spacers")
    check(len(gaps) == 13 and title_is(f"{BASE}{STOPPED}") and checked_now() == ["100%大小"],
          f"the {len(gaps)} spacer entries of the menu bar do nothing")

    # The about window: opened from the help menu, modal, closed by its button.
    desktop.click(window, "menu item", "a")
    wait_title(f"{BASE}{LEARNING}a", "a plays before the about window opens")
    desktop.click(window, "menu item", "关于...")
    about = desktop.find_window("Pimbra", "关于  Pimbra2.0")
    wait_title(BASE, "关于... resets the title to the base title")
    check(about.getState().contains(pyatspi.STATE_SHOWING), "the about window is shown")
    check(desktop.find(about, "label", "Pimbra 2.0版") is not None, "the about window names the program")
    desktop.click(window, "menu item", "o")
    desktop.click(window, "push button", "停止")
    desktop.poll(lambda: title_is(BASE), seconds=2, what="the base title while the about window is open")
    check(title_is(BASE), f"the main window takes no action while the about window is open ({current_title()!r})")
    desktop.click(about, "push button", "确  定")
    desktop.poll(lambda: not about.getState().contains(pyatspi.STATE_SHOWING), seconds=10,
                 what="the about window hidden by 确  定")
    check(True, "确  定 hides the about window")
    desktop.click(window, "menu item", "o")
    wait_title(f"{BASE}{LEARNING}o", "the menus work again once the about window is hidden")
finally:
    app.terminate()
    app.wait(timeout=10)
    registrar.terminate()
    registrar.wait(timeout=10)

app = desktop.start_program(exe, BASE)
try:
    window = desktop.find_window("Pimbra", BASE)
    desktop.click(window, "menu item", "50% 大小")
    desktop.poll(lambda: checked(window, "50% 大小"), seconds=10, what="50% checked")
finally:
    app.terminate()
    app.wait(timeout=10)

app = desktop.start_program(exe, BASE)
try:
    window = desktop.find_window("Pimbra", BASE)
    desktop.poll(lambda: checked(window, "50% 大小"), seconds=10, what="50% checked after a restart")
    others = [c for c in VOLUME_ITEMS if c != "50% 大小" and checked(window, c)]
    check(not others, f"only the level read back from the mixer is checked (also checked: {others})")
finally:
    app.terminate()
    app.wait(timeout=10)
print(f"Pimbra end to end: {passed} passed, 0 failed")

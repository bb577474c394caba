"""kalvo through the accessibility bus, as assistive tools and test robots drive it: every option's "Toggle" and every
button's "Press" does what a click on it does.

Run inside tools/e2e/session with /usr/bin/python3:  kalvo_actions.py <kalvo executable>
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import pyatspi  # noqa: E402

exe = sys.argv[1]


def act(window, role, name, action):
    """Runs one named action of a control, looking the control up again if the program re-created it."""
    def attempt():
        node = desktop.find(window, role, name)
        try:
            actions = node.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            if action not in names:
                return False
            actions.doAction(names.index(action))
            return True
        except Exception:  # a stale accessible: the next lookup finds the live one
            return False
    desktop.poll(attempt, seconds=10, what=f"the action {action} of the {role} {name!r}")


def showing(window, role, name):
    try:
        node = pyatspi.findDescendant(
            window, lambda n: n is not None and n.getRoleName() == role and n.name == name)
        return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def wait_showing(window, role, name, shown=True):
    desktop.poll(lambda: showing(window, role, name) == shown, seconds=10,
                 what=f"the {role} {name!r} {'shown' if shown else 'hidden'}")


checks = 0


def check(condition, what):
    global checks
    desktop.check(condition, what)
    checks += 1


app = desktop.start_program(exe, "幼儿加减法练习", env={"SDL_AUDIODRIVER": "pulseaudio"})
try:
    window = desktop.find_window("kalvo", "幼儿加减法练习")
    window_id = subprocess.run(["xdotool", "search", "--name", "^幼儿加减法练习$"], capture_output=True, text=True,
                               check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)

    # The reading switch first, so that asking below is quick and silent.
    act(window, "push button", "朗  读", "Press")
    wait_showing(window, "push button", "不用朗读")
    desktop.poll(desktop.sink_muted, seconds=10, what="the sound card muted by the switch")
    check(True, "Press on 朗  读 switches reading off and mutes the sound card")
    act(window, "push button", "不用朗读", "Press")
    wait_showing(window, "push button", "朗  读")
    desktop.poll(lambda: not desktop.sink_muted(), seconds=10, what="the sound card unmuted by the switch")
    check(True, "Press on 不用朗读 switches reading on and unmutes the sound card")
    act(window, "push button", "朗  读", "Press")
    wait_showing(window, "push button", "不用朗读")

    act(window, "radio button", "自定义", "Toggle")
    wait_showing(window, "text", "最小的数")
    wait_showing(window, "text", "最大的数")
    check(True, "Toggle on 自定义 shows the two bound boxes")
    for option, caption in (("在0与10之间", "数字在0与10之间"), ("在0与100之间", "数字在0与100之间"),
                            ("在0与5之间", "数字在0与5之间")):
        act(window, "radio button", option, "Toggle")
        wait_showing(window, "label", caption)
        check(not showing(window, "text", "最小的数"), f"Toggle on {option} shows {caption} and hides the bound boxes")

    for option, caption in (("减法一", "被减数大于减数"), ("减法二", "被减数减数为随机"), ("乘 法", "乘法运算"),
                            ("加 法", "加法运算")):
        act(window, "radio button", option, "Toggle")
        wait_showing(window, "label", caption)
        desktop.poll(lambda: desktop.focused(window, "push button", "出 题"), seconds=10, what="出 题 focused")
        check(True, f"Toggle on {option} shows {caption} and gives 出 题 the focus")

    act(window, "push button", "出 题", "Press")
    desktop.poll(lambda: desktop.focused(window, "text", "答案"), seconds=10,
                 what="the answer box focused after asking")
    check(True, "Press on 出 题 asks a problem and gives the answer box the focus")
    for voice in ("男 声", "女 声"):
        act(window, "radio button", voice, "Toggle")
        desktop.poll(lambda: desktop.focused(window, "push button", "出 题"), seconds=10, what="出 题 focused")
        check(True, f"Toggle on {voice} gives 出 题 the focus")

    act(window, "push button", "答 题", "Press")
    desktop.poll(lambda: desktop.focused(window, "text", "答案"), seconds=10, what="the answer box focused")
    check(desktop.label_described(window, "已答题") == "0",
          "Press on 答 题 with an empty answer box counts nothing and focuses it")

    act(window, "push button", " 帮助 ", "Press")
    wait_showing(window, "push button", "确  定")
    wait_showing(window, "push button", "出 题", shown=False)
    check(True, "Press on 帮助 opens the help panel")
    act(window, "push button", "确  定", "Press")
    wait_showing(window, "push button", "出 题")
    check(not showing(window, "push button", "确  定"), "Press on 确  定 closes the help panel")

    act(window, "push button", " 退  出 ", "Press")
    desktop.poll(lambda: app.poll() is not None, seconds=10, what="kalvo ended by 退  出")
    check(app.returncode == 0, "Press on 退  出 ends the program")
finally:
    if app.poll() is None:
        app.terminate()
        app.wait(timeout=10)
print(f"kalvo accessibility actions: {checks} passed, 0 failed")

"""vorda driven through accessible actions alone, as a switch user's or a screen reader's tools drive it: each
toolbar button's "Press", the items of the lesson list, the buttons of the help panel and of the quiz, and the
quiz's choices, question and replay pictures do what a click on them does.

Run inside tools/e2e/session with /usr/bin/python3:  vorda_actions.py <vorda executable>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import pyatspi  # noqa: E402

exe = sys.argv[1]
TITLE = "Zindle3.0版"
LESSON = "小鸟"
passed = 0


def ok(condition, what):
    global passed
    desktop.check(condition, what)
    passed += 1


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # a stale accessible
        return False


def act(node, name):
    """Runs a control's named action once. A handler that speaks may answer the bus only once it has spoken, so
    a late answer is not an error: the effect is polled for by the caller."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    desktop.check(name in names, f"the {node.getRoleName()} {node.name!r} offers {name} (it offers {names})")
    try:
        action.doAction(names.index(name))
    except Exception:  # the bus gave up waiting for the answer
        pass


def press(root, role, name):
    act(desktop.find(root, role, name), "Press")


def lesson_text_lines(text_view):
    return [line.replace(" ", "") for line in desktop.text_of(text_view).splitlines() if line.strip()]


def count_after(panel, caption):
    """The count shown beside a caption of the quiz panel: the label that follows it."""
    labels = [child for child in panel if child is not None]
    for index, child in enumerate(labels):
        if child.name == caption:
            return labels[index + 1].name
    desktop.check(False, f"the quiz panel shows {caption}")


app = desktop.start_program(exe, TITLE, env={"SDL_AUDIODRIVER": "pulseaudio"})
try:
    window = desktop.find_window("vorda", TITLE)

    # The lesson list opens from its toolbar button and loads the lesson whose item is chosen.
    press(window, "push button", "选择课程")
    lessons = desktop.find(window, "list", "课程列表")
    desktop.poll(lambda: showing(lessons), seconds=10, what="the lesson list open")
    ok(True, "选择课程's Press opens the lesson list")
    item = desktop.find(lessons, "list item", LESSON)
    act(item, "Toggle")
    text_view = desktop.find(window, "text", "课文")
    desktop.poll(lambda: lesson_text_lines(text_view)[:1] == [LESSON], seconds=10,
                 what=f"the lesson text of {LESSON}")
    ok(True, f"the list item {LESSON} loads its lesson")

    # The reading-mode buttons: the pick under the pointer is then the whole text, a row or one character.
    offset = desktop.text_of(text_view).find("鸟", desktop.text_of(text_view).find(LESSON[-1]) + 1)
    x, y = desktop.character_centre(text_view, offset)
    for button, pick in (("读全篇", "the whole text"), ("读一行", "its row"), ("读单个字", "the character")):
        press(window, "push button", button)
        desktop.move_pointer(x + 1, y)
        desktop.move_pointer(x, y)

        def picked():
            selection = desktop.selection_of(text_view)
            if selection is None:
                return False
            picked_text = desktop.text_of(text_view)[selection[0]:selection[1]].strip()
            if pick == "the whole text":
                return len(picked_text) > len(desktop.text_of(text_view)) // 2
            if pick == "its row":
                return "鸟" in picked_text and 2 < len(picked_text) < len(desktop.text_of(text_view)) // 2
            return picked_text == "鸟"
        desktop.poll(picked, seconds=10, what=f"{button} making the pick {pick}")
        ok(True, f"{button}'s Press makes the pick under the pointer {pick}")

    # The reading switch and the volume.
    press(window, "push button", "朗 读")
    desktop.find(window, "push button", "不朗读")
    desktop.poll(desktop.sink_muted, seconds=10, what="the sound card muted")
    press(window, "push button", "不朗读")
    desktop.find(window, "push button", "朗 读")
    desktop.poll(lambda: not desktop.sink_muted(), seconds=10, what="the sound card on again")
    ok(True, "the reading switch's Press switches reading aloud off and on")
    press(window, "push button", "音 量")
    slider = desktop.find(window, "slider", "调节音量")
    desktop.poll(lambda: showing(slider), seconds=10, what="the volume slider open")
    ok(True, "音 量's Press opens the volume slider")

    # The help panel and its button.
    press(window, "push button", "帮 助")
    close_help = desktop.find(window, "push button", "确  定")
    desktop.poll(lambda: showing(close_help), seconds=10, what="the help panel open")
    act(close_help, "Press")
    desktop.poll(lambda: not showing(close_help), seconds=10, what="the help panel closed")
    ok(True, "帮 助 and 确  定 open and close the help panel")

    # The quiz: its start button, a choice, the question and a replay picture.
    press(window, "push button", "本课练习")
    start = desktop.find(window, "push button", "开始")
    desktop.poll(lambda: showing(start), seconds=20, what="the quiz panel open")
    panel = start.parent
    act(start, "Press")
    first = desktop.find(panel, "push button", "第一个字")
    desktop.poll(lambda: first.description != "", seconds=20, what="a question asked")
    ok(True, "本课练习 and 开始 open the quiz and ask a question")
    act(first, "Press")
    desktop.poll(lambda: count_after(panel, "已答题") == "1", seconds=20, what="one answer counted")
    right, wrong = int(count_after(panel, "正 确")), int(count_after(panel, "错 误"))
    ok(right + wrong == 1, f"a choice's Press answers the question once (right {right}, wrong {wrong})")
    for role, name in (("push button", "当前要选的字是什么？"), ("push button", "再听一遍")):
        with desktop.SinkRecording() as heard:
            press(panel, role, name)
            loudest = heard.wait_for_sound(seconds=15)
        ok(loudest > 1000, f"{name}'s Press replays the question (loudest sample {loudest})")

    # Leaving the quiz, and the lesson chosen again: the score starts afresh.
    exit_quiz = desktop.find(panel, "push button", "退 出")
    act(exit_quiz, "Press")
    desktop.poll(lambda: not showing(start), seconds=20, what="the quiz panel closed")
    ok(True, "the quiz's 退 出 leaves the quiz")
    # A click on the lesson that is still selected loads it again. (The list item's Toggle cannot: on the one
    # selected item of a one-choice list Qt's action does nothing.)
    press(window, "push button", "选择课程")
    desktop.poll(lambda: showing(lessons), seconds=10, what="the lesson list open again")
    desktop.press_pointer(*desktop.screen_centre(desktop.find(lessons, "list item", LESSON)))
    press(window, "push button", "本课练习")
    desktop.poll(lambda: showing(start), seconds=20, what="the quiz panel open again")
    desktop.poll(lambda: count_after(panel, "已答题") == "0", seconds=10, what="the count back at 0")
    ok(True, f"a click on {LESSON}, still selected, loads it again and resets the quiz score")
    act(desktop.find(panel, "push button", "退 出"), "Press")
    desktop.poll(lambda: not showing(start), seconds=20, what="the quiz panel closed")

    # The pause button, then the toolbar's 退 出 ends the program.
    press(window, "push button", "暂  停")
    quit_buttons = pyatspi.findAllDescendants(
        window, lambda node: node is not None and node.getRoleName() == "push button" and node.name == "退 出")
    toolbar_quit = [node for node in quit_buttons if showing(node)]
    desktop.check(len(toolbar_quit) == 1, "one 退 出 button showing, the toolbar's")
    act(toolbar_quit[0], "Press")
    desktop.poll(lambda: app.poll() is not None, seconds=20, what="vorda ended")
    ok(app.returncode == 0, f"the toolbar's 退 出 ends vorda (exit status {app.returncode})")
finally:
    if app.poll() is None:
        app.terminate()
        app.wait(timeout=10)
print(f"vorda accessible actions: {passed} passed, 0 failed")

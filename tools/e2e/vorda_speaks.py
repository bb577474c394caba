"""vorda, used as a child would with the mouse: the lesson list opens from the toolbar, a lesson is chosen and its
text shows with its title, a press on a character of the text is heard on the sound card, and once reading aloud
is switched off a press is heard no more. The pinyin tip of the first character of a row is that character's own.
退 出 clicked while the quiz praises an answer leaves the quiz, and nothing more is said.

Run inside tools/e2e/session with /usr/bin/python3:  vorda_speaks.py <vorda executable> <screenshot.png>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import pyatspi  # noqa: E402

exe, shot = sys.argv[1], sys.argv[2]
TITLE = "Zindle3.0版"
LESSON = "小鸟"
# A character inside the first row of the lesson, so that the pick is the character alone.
CHARACTER = "鸟"


def shows_title(text_view):
    """Whether the first line of the lesson text holds the lesson's title (laid out with a space after each
    character)."""
    lines = [line.replace(" ", "") for line in desktop.text_of(text_view).splitlines() if line.strip()]
    return bool(lines) and lines[0] == LESSON


def place_of_character(text_view):
    """The offset of CHARACTER in the accessible text, in the first row after the title."""
    text = desktop.text_of(text_view)
    title_end = text.find(LESSON[-1])
    offset = text.find(CHARACTER, title_end + 1)
    desktop.check(offset > title_end, f"the lesson text holds {CHARACTER} after its title")
    return offset


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # a stale accessible
        return False


def point_at(text_view, offset):
    """Moves the pointer onto a character and waits until the text shows it picked."""
    x, y = desktop.character_centre(text_view, offset)
    desktop.move_pointer(x, y)
    desktop.poll(lambda: desktop.selection_of(text_view) == (offset, offset + 1), seconds=10,
                 what=f"the pointer at ({x}, {y}) picking {CHARACTER}")
    return x, y


app = desktop.start_program(exe, TITLE, env={"SDL_AUDIODRIVER": "pulseaudio"})
try:
    window = desktop.find_window("vorda", TITLE)
    desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "push button", "选择课程")))
    lessons = desktop.find(window, "list", "课程列表")
    desktop.press_pointer(*desktop.screen_centre(desktop.find(lessons, "list item", LESSON)))

    text_view = desktop.find(window, "text", "课文")
    desktop.poll(lambda: shows_title(text_view), seconds=10, what=f"the lesson text showing its title {LESSON} on its first line")
    desktop.check(True, f"choosing {LESSON} shows its text with its title")

    # From 到 in the second row to 飞, the first character of that row: the tip follows with 飞's own pinyin.
    text = desktop.text_of(text_view)
    for character, pinyin in (("到", " dào "), ("飞", " fēi ")):
        at = text.find(character)
        desktop.move_pointer(*desktop.character_centre(text_view, at))
        desktop.poll(lambda: text_view.description == pinyin, seconds=10,
                     what=f"the tip of {character} showing {pinyin!r} (it shows {text_view.description!r})")
    desktop.check(True, "the first character of a row shows its own pinyin")

    offset = place_of_character(text_view)
    x, y = point_at(text_view, offset)
    with desktop.SinkRecording() as heard:
        desktop.press_pointer(x, y)
        loudest = heard.wait_for_sound(seconds=15)
        desktop.check(loudest > 1000, f"a press on {CHARACTER} is heard (loudest sample {loudest})")
        desktop.wait_for_quiet(heard, quiet_seconds=0.5, seconds=15)
    desktop.screenshot(shot)

    # The quiz: an answer, and 退 出 clicked while its praise (or the wrong-answer phrase) is spoken. The quiz is
    # left and nothing more is said: no next question behind the lesson text.
    desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "push button", "本课练习")))
    start = desktop.find(window, "push button", "开始")
    desktop.poll(lambda: showing(start), seconds=20, what="the quiz panel open")
    with desktop.SinkRecording() as heard:
        desktop.press_pointer(*desktop.screen_centre(start))
        first = desktop.find(start.parent, "push button", "第一个字")
        desktop.poll(lambda: first.description != "", seconds=20, what="a question asked")
        heard.wait_for_sound(seconds=15)
        desktop.wait_for_quiet(heard, quiet_seconds=0.5, seconds=15)
    exit_quiz = desktop.find(start.parent, "push button", "退 出")
    with desktop.SinkRecording() as heard:
        desktop.press_pointer(*desktop.screen_centre(first))
        heard.wait_for_sound(seconds=15)
        desktop.press_pointer(*desktop.screen_centre(exit_quiz))
        desktop.poll(lambda: not showing(start), seconds=20, what="the quiz left by 退 出 during the praise")
    with desktop.SinkRecording() as heard:
        loudest = heard.loudest_after(seconds=2)
    desktop.check(loudest == 0 and showing(text_view),
                  f"退 出 during the praise leaves the quiz and nothing more is said (loudest sample {loudest})")

    desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "push button", "朗 读")))
    desktop.find(window, "push button", "不朗读")
    desktop.poll(desktop.sink_muted, seconds=10, what="the sound card muted")
    desktop.check(True, "switching reading aloud off shows 不朗读 and mutes the sound card")

    point_at(text_view, offset)
    with desktop.SinkRecording() as heard:
        desktop.press_pointer(x, y)
        loudest = heard.loudest_after(seconds=3)
    desktop.check(loudest == 0, f"with reading aloud off a press is not heard (loudest sample {loudest})")

    # The program itself stays silent, not only the muted sound card.
    desktop.set_sink_muted(False)
    with desktop.SinkRecording() as heard:
        desktop.press_pointer(x, y)
        loudest = heard.loudest_after(seconds=3)
    desktop.check(loudest == 0, f"with reading aloud off and the sound card on, a press is not heard "
                                f"(loudest sample {loudest})")
finally:
    app.terminate()
    app.wait(timeout=10)
print("vorda end to end: 7 passed, 0 failed")

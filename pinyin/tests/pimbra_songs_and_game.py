"""Pimbra's 【轻松一下】 menu, as a child plays it on a real display: 小星星 is heard, and the jigsaw 中国地图拼图 is
played through both its levels with the real mouse (xdotool): its level button 简单 clicked, the seven regions
dragged into place one by one, then 难一点 clicked and the 34 provincial-level divisions put together. Progress is
read from the accessibility bus; each piece's name and the praise are heard from the sound card, and each finished
map is saved as a picture.

Run inside tools/e2e/session with /usr/bin/python3:  pimbra_songs_and_game.py <tools/e2e> <Pimbra executable>
    <game file> <png of the regions> <png of the provinces>
"""
import array
import subprocess
import sys

sys.path.insert(0, sys.argv[1])
import desktop  # noqa: E402
import pyatspi  # noqa: E402

exe, game_file, shots = sys.argv[2], sys.argv[3], sys.argv[4:6]
BASE = "Pimbra2.0版"
passed = 0


def check(condition, what):
    global passed
    desktop.check(condition, what)
    passed += 1


def read_game(path):
    """The board size and the levels: for every piece, its outlines at its place and its start offset."""
    board, levels = None, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "board":
                board = float(fields[1]), float(fields[2])
            elif fields[0] == "level":
                levels.append({"name": fields[1], "pieces": []})
            elif fields[0] == "piece":
                dx, dy = map(float, fields[3].split(","))
                outlines = [[tuple(map(float, p.split(","))) for p in o.split()] for o in fields[4:]]
                levels[-1]["pieces"].append({"name": fields[1], "start": (dx, dy), "outlines": outlines})
    return board, levels


def inside(outline, x, y):
    result = False
    j = len(outline) - 1
    for i, (xi, yi) in enumerate(outline):
        xj, yj = outline[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def grip_point(piece):
    """A point well inside the piece's largest outline, at its place, in board units: of a grid of points inside,
    the one with the most inside points around it. A piece too small to take hold of is taken by the round handle
    around its middle."""
    points = [p for outline in piece["outlines"] for p in outline]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    if max(xs) - min(xs) < 40 and max(ys) - min(ys) < 40:
        return (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    outline = max(piece["outlines"], key=len)
    xs, ys = [p[0] for p in outline], [p[1] for p in outline]
    grid = [(x, y) for x in range(int(min(xs)), int(max(xs)), 6) for y in range(int(min(ys)), int(max(ys)), 6)
            if inside(outline, x, y)]
    around = [(-18, 0), (18, 0), (0, -18), (0, 18), (-12, -12), (12, 12), (-12, 12), (12, -12)]
    return max(grid, key=lambda p: sum(inside(outline, p[0] + dx, p[1] + dy) for dx, dy in around))


def drag(start, end, steps=8):
    """A press, a steady move and a release of the real left mouse button."""
    desktop.move_pointer(*start)
    subprocess.run(["xdotool", "mousedown", "1"], check=True)
    for step in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * step // steps
        y = start[1] + (end[1] - start[1]) * step // steps
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)


def sounding_seconds(recording):
    """How long the recording holds sound: its tenths of a second with a sample louder than 1000."""
    with open(recording.path, "rb") as f:
        data = f.read()
    samples = array.array("h", data[: len(data) // 2 * 2])
    tenths = [samples[i:i + 1600] for i in range(0, len(samples), 1600)]
    return sum(1 for part in tenths if max((abs(s) for s in part), default=0) > 1000) / 10


def find_named(root, name):
    return desktop.poll(lambda: pyatspi.findDescendant(root, lambda n: n is not None and n.name == name),
                        seconds=10, what=f"a control named {name!r}")


board, levels = read_game(game_file)
check([level["name"] for level in levels] == ["简单", "难一点"], "the game has the levels 简单 and 难一点")
app = desktop.start_program(exe, BASE)
try:
    window = desktop.find_window("Pimbra", BASE)

    with desktop.SinkRecording() as heard:
        desktop.click(window, "menu item", "小星星")
        desktop.poll(lambda: desktop.window_titled("Pimbra2.0      您正在欣赏的歌曲是： 小星星"), seconds=10,
                     what="小星星 named in the title")
        loudest = heard.wait_for_sound(seconds=15)
    check(loudest > 1000, f"小星星 is heard (loudest sample {loudest})")

    desktop.click(window, "menu item", "中国地图拼图")
    desktop.poll(lambda: desktop.window_titled("Pimbra2.0     您正在玩的游戏是： 中国地图拼图"), seconds=10,
                 what="the game named in the title")
    game = find_named(window, "拼图游戏")
    desktop.poll(lambda: game.description == "请选一关：简单、难一点", seconds=10,
                 what=f"the game waits for a level ({game.description!r})")
    check(True, "the game waits for the child to choose a level")

    box = game.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    scale = min(box.width / board[0], box.height / board[1])
    left = box.x + (box.width - board[0] * scale) / 2
    top = box.y + (box.height - board[1] * scale) / 2

    def on_screen(x, y):
        return int(round(left + x * scale)), int(round(top + y * scale))

    for level, shot in zip(levels, shots):
        pieces = level["pieces"]
        desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "push button", level["name"])))
        want = f"已拼好 0/{len(pieces)} 块"
        desktop.poll(lambda: game.description == want, seconds=10,
                     what=f"{level['name']} starts with no piece in place ({game.description!r})")
        check(True, f"{level['name']} clicked: {len(pieces)} pieces, none in place")
        # The last piece lies on top of the pile, so the pieces are taken from the top down.
        for placed, piece in enumerate(reversed(pieces), start=1):
            gx, gy = grip_point(piece)
            dx, dy = piece["start"]
            with desktop.SinkRecording() as heard:
                drag(on_screen(gx + dx, gy + dy), on_screen(gx, gy))
                want = f"已拼好 {placed}/{len(pieces)} 块"
                desktop.poll(lambda: game.description == want, seconds=10,
                             what=f"{piece['name']} dragged into its place ({game.description!r})")
                if placed == 1:
                    loudest = heard.wait_for_sound(seconds=10)
                    check(loudest > 1000, f"{piece['name']} says its name as it snaps in (loudest {loudest})")
                elif placed == len(pieces):
                    heard.wait_for_sound(seconds=10)
                    heard.loudest_after(4)
                    # The last name, then the chime and the spoken praise: seconds of sound, not a name alone.
                    check(sounding_seconds(heard) > 2, f"{piece['name']} and then the praise are heard "
                                                       f"({sounding_seconds(heard):.1f} s of sound)")
        check(True, f"every piece of {level['name']} dragged into its place")
        desktop.screenshot(shot)
finally:
    app.terminate()
    app.wait(timeout=10)
print(f"Pimbra songs and game end to end: {passed} passed, 0 failed")

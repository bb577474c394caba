"""Pimbra's 【轻松一下】 menu, as a child plays it on a real display: 小星星 is heard, and the jigsaw 中国地图拼图 is put
together piece by piece with the real mouse (xdotool), its progress read from the accessibility bus, ending with
the praise heard from the sound card.

Run inside tools/e2e/session with /usr/bin/python3:  pimbra_songs_and_game.py <tools/e2e> <Pimbra executable>
    <game file> <png>
"""
import subprocess
import sys

sys.path.insert(0, sys.argv[1])
import desktop  # noqa: E402
import pyatspi  # noqa: E402

exe, game_file, shot = sys.argv[2], sys.argv[3], sys.argv[4]
BASE = "Pimbra2.0版"
passed = 0


def check(condition, what):
    global passed
    desktop.check(condition, what)
    passed += 1


def read_game(path):
    """The board size and, for every piece, its outlines at its place and its start offset."""
    board, pieces = None, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "board":
                board = float(fields[1]), float(fields[2])
            elif fields[0] == "piece":
                dx, dy = map(float, fields[3].split(","))
                outlines = [[tuple(map(float, p.split(","))) for p in o.split()] for o in fields[4:]]
                pieces.append({"name": fields[1], "start": (dx, dy), "outlines": outlines})
    return board, pieces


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
    the one with the most inside points around it."""
    outline = max(piece["outlines"], key=len)
    xs, ys = [p[0] for p in outline], [p[1] for p in outline]
    grid = [(x, y) for x in range(int(min(xs)), int(max(xs)), 6) for y in range(int(min(ys)), int(max(ys)), 6)
            if inside(outline, x, y)]
    around = [(-18, 0), (18, 0), (0, -18), (0, 18), (-12, -12), (12, 12), (-12, 12), (12, -12)]
    return max(grid, key=lambda p: sum(inside(outline, p[0] + dx, p[1] + dy) for dx, dy in around))


def drag(start, end):
    """A press, a steady move and a release of the real left mouse button."""
    desktop.move_pointer(*start)
    subprocess.run(["xdotool", "mousedown", "1"], check=True)
    for step in range(1, 13):
        x = start[0] + (end[0] - start[0]) * step // 12
        y = start[1] + (end[1] - start[1]) * step // 12
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)


def find_named(root, name):
    return desktop.poll(lambda: pyatspi.findDescendant(root, lambda n: n is not None and n.name == name),
                        seconds=10, what=f"a control named {name!r}")


board, pieces = read_game(game_file)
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
    desktop.poll(lambda: game.description == f"已拼好 0/{len(pieces)} 块", seconds=10,
                 what=f"the game starts with no piece in place ({game.description!r})")
    check(True, "the game starts with no piece in place")

    box = game.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    scale = min(box.width / board[0], box.height / board[1])
    left = box.x + (box.width - board[0] * scale) / 2
    top = box.y + (box.height - board[1] * scale) / 2

    def on_screen(x, y):
        return int(round(left + x * scale)), int(round(top + y * scale))

    with desktop.SinkRecording() as heard:
        # The last piece lies on top of the pile, so the pieces are taken from the top down.
        for placed, piece in enumerate(reversed(pieces), start=1):
            gx, gy = grip_point(piece)
            dx, dy = piece["start"]
            drag(on_screen(gx + dx, gy + dy), on_screen(gx, gy))
            want = f"已拼好 {placed}/{len(pieces)} 块"
            desktop.poll(lambda: game.description == want, seconds=10,
                         what=f"{piece['name']} dragged into its place ({game.description!r})")
            check(True, f"{piece['name']} dragged into its place: {want}")
        loudest = heard.wait_for_sound(seconds=10)
    check(loudest > 1000, f"the finished map is praised aloud (loudest sample {loudest})")
    desktop.screenshot(shot)
finally:
    app.terminate()
    app.wait(timeout=10)
print(f"Pimbra songs and game end to end: {passed} passed, 0 failed")

#!/usr/bin/python3
"""Every accessible object's extents, as AT-SPI gives them to a screen reader, are where the object
is drawn on the screen, at scale 1, 1.5 and 2 (QT_SCALE_FACTOR), and at the scale of 2 that a
desktop's "Xft.dpi: 192" asks for: the board window, its cells and
buttons, the information and help windows with their labels, texts and buttons, and the box of
an ending with its text and its OK.

At scale 1 the board's cells stand where the board's layout puts them
(trimorra_testing/game_windows.py) in the client area that the X server reports. At every
scale each window's extents are its client area on the X server, and every object in it stands
at its place at scale 1, scaled, to within the pixel that rounding may move it. The box alone
may be wider or narrower than that: it is as wide as its caption needs in the window manager's
title bar, which the program's scale does not reach.

Usage: extents.py --game PATH --probe PATH [SCALE...]
"""

import argparse
import subprocess
import sys

from trimorra_testing.atspi import (
    Client,
    check,
    marks,
    private_desktop,
    start_game,
    switch_accessibility_on,
)
from trimorra_testing.processes import wait_until

from trimorra_testing.game_windows import CELL_SIZE, MAIN_SIZE, cell_origin

SCALES = ("1", "1.5", "2", "Xft.dpi: 192")
DPI = "Xft.dpi: "
CAPTIONS = ("Trimorra", "Infos", "aides (ou comment devenir meilleur)")
ROUNDING = 1  # px that rounding a place or a size at a fractional scale may take


def x_windows(env, probe, pid):
    """The game's viewable windows on the X server: (name, (x, y, width, height)) of each."""
    found = []
    for line in subprocess.run(
        [probe, "windows"], env=env, check=True, capture_output=True, text=True
    ).stdout.splitlines():
        _, viewable, owner, x, y, width, height, name = line.split("\t", 7)
        if int(owner) == pid and viewable == "1":
            found.append((name, (int(x), int(y), int(width), int(height))))
    return found


def tree(client, node, key=()):
    """Every object under `node` with its role, name and extents on the screen, by its place."""
    box = node.get_extents(client.Atspi.CoordType.SCREEN)
    found = {key: (node.get_role_name(), node.get_name(), (box.x, box.y, box.width, box.height))}
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            found.update(tree(client, child, key + (i,)))
    return found


def open_everything(client, game):
    """The information and help windows shown, and a game played by presses to its ending."""
    client.find_application(game.pid)
    frame = wait_until(lambda: client.window([client.Atspi.Role.FRAME], "Trimorra"), "the board")
    for button, caption in (("Infos", CAPTIONS[1]), ("Aide", CAPTIONS[2])):
        client.press(client.button(frame, button))
        wait_until(lambda: client.window([client.Atspi.Role.FRAME], caption), caption)
    roles = [client.Atspi.Role.DIALOG, client.Atspi.Role.ALERT]
    while not client.window(roles, "Trimorra"):
        board = marks(client, frame)
        free = [cell for cell, mark in board.items() if mark == "vide"]
        client.press(client.cells(frame)[free[0]][1])
        wait_until(
            lambda: client.window(roles, "Trimorra") or marks(client, frame) != board,
            "the move",
        )
    return frame, client.window(roles, "Trimorra")


def snapshot(client, env, probe, game):
    """Each window's client area on the X server and its objects' extents."""
    frame, box = open_everything(client, game)
    windows = {}
    on_x = x_windows(env, probe, game.pid)
    for name, node in [(c, client.window([client.Atspi.Role.FRAME], c)) for c in CAPTIONS] + [
        ("box", box)
    ]:
        objects = tree(client, node)
        extents = objects[()][2]
        # The board and the box share their caption: the X window is the one at those extents.
        caption = "Trimorra" if name == "box" else name
        client_area = next(
            (g for n, g in on_x if n == caption and near(g, extents, ROUNDING)), None
        )
        check(client_area, f"{name}: extents {extents}, while the X server has {on_x}")
        windows[name] = (client_area, objects)
    return windows


def near(a, b, slack):
    return all(abs(p - q) <= slack for p, q in zip(a, b))


def inside(extents, area):
    x, y, width, height = extents
    return (
        area[0] <= x
        and area[1] <= y
        and x + width <= area[0] + area[2]
        and y + height <= area[1] + area[3]
    )


def relative(extents, origin):
    return (extents[0] - origin[0], extents[1] - origin[1], extents[2], extents[3])


def check_board_at_scale_1(windows):
    area, objects = windows["Trimorra"]
    check(area[2:] == MAIN_SIZE, f"the board's client area is {area}")
    cells = {name.split(",")[0]: ext for _, name, ext in objects.values() if ", " in (name or "")}
    for cell, ext in cells.items():
        check(
            relative(ext, area) == (*cell_origin(cell), *CELL_SIZE),
            f"{cell} at {relative(ext, area)} in the client area at scale 1",
        )
    check(len(cells) == 9, f"cells found: {sorted(cells)}")


def widths(place, widened):
    """The places an object of the box may have once the box is `widened` px more than its
    place at scale 1, scaled: the box is as wide as its caption needs in the window manager's
    title bar, whose pixels do not follow the program's scale. Whatever spans the box grows with
    it, and what stands at its right moves with that edge."""
    x, y, width, height = place
    return [place] + (
        [[x, y, width + widened, height], [x + widened, y, width, height]] if widened else []
    )


def compare(base, scaled, scale):
    """Every object of every window at its place at scale 1, scaled."""
    wrong = []
    for window, (area_1, objects_1) in base.items():
        area, objects = scaled[window]
        names = lambda tree: sorted(str(name) for _, name, _ in tree.values())  # noqa: E731
        if window == "box" and names(objects) != names(objects_1):
            # Another ending's box, of another size: each object inside it, at least.
            wrong += [
                f"{window} {role} {name!r} at {ext}, outside {area}"
                for role, name, ext in objects.values()
                if ext[2] > 0 and not inside(ext, area)
            ]
            continue
        slack = 2 * ROUNDING if scale % 1 else 0
        widened = area[2] - round(area_1[2] * scale) if window == "box" else 0
        for key, (role, name, ext_1) in objects_1.items():
            # A mark shown in one game and hidden in the other has no place to compare.
            if key not in objects or ext_1[2] <= 0 or objects[key][2][2] <= 0:
                continue
            want = [round(v * scale) for v in relative(ext_1, area_1)]
            got = relative(objects[key][2], area)
            # Both the window's place and the object's may have been rounded.
            if not any(near(got, place, slack) for place in widths(want, widened)):
                wrong.append(f"{window} {role} {name!r}: {tuple(got)}, drawn at {tuple(want)}")
    return wrong


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("scales", nargs="*", default=list(SCALES))
    args = parser.parse_args()
    if any(s.startswith(DPI) for s in args.scales[:-1]):
        parser.error(f"{DPI!r} comes last")
    taken = {}
    try:
        # One desktop for all: the accessibility library keeps its first bus for the process.
        with private_desktop("trimorra-extents-") as (processes, _home, env):
            switch_accessibility_on()
            client = Client()
            for scale in ["1"] + [s for s in args.scales if s != "1"]:
                if scale.startswith(DPI):  # last: the desktop's resource stays for the rest
                    subprocess.run(["xrdb", "-merge"], input=scale, text=True, env=env, check=True)
                    factor = str(int(scale[len(DPI) :]) / 96)
                    game = start_game(processes, env, args.game)
                else:
                    factor = scale
                    game = start_game(processes, dict(env, QT_SCALE_FACTOR=scale), args.game)
                taken[scale] = snapshot(client, env, args.probe, game)
                processes.end(game)
                count = sum(len(objects) for _, objects in taken[scale].values())
                if scale == "1":
                    check_board_at_scale_1(taken[scale])
                    print(f"scale 1: {count} objects, the cells where the layout puts them")
                    continue
                wrong = compare(taken["1"], taken[scale], float(factor))
                check(not wrong, f"at scale {scale}:\n  " + "\n  ".join(wrong))
                print(f"scale {scale}: {count} objects, each where it is drawn")
    except AssertionError as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

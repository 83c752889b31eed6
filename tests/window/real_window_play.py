#!/usr/bin/env python3
"""Starts the real game in a real X window and plays a few turns against the computer with real
clicks: the guest sign-in, the Computer tile, Play, then the die of the seat played here.

A turn counts as played by a click when the die was blank while the turn was ours, and shows its
pips within a moment of the click; left alone, the die would wait for the whole turn clock.

Usage: real_window_play.py PATH_TO_TUMBLEYARD
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

CANVAS = (1080, 1920)
GUEST_BUTTON = (540, 1144)
COMPUTER_TILE = (800, 1475)
PLAY_BUTTON = (540, 1736)
OWN_DIE = (437, 1580)
OWN_TURN_ARROW = (565, 1577)
AUTO_BADGE = (435, 1480)
OWN_YARD = [(157, 1202), (290, 1202), (157, 1335), (290, 1335)]
TURNS_TO_PLAY = 3
SETTLE = 2.0  # seconds for a screen that has come to finish its entrance


class Window:
    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display)
        self.id = None

    def find(self, title, within):
        deadline = time.monotonic() + within
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--name", title], env=self.env,
                                   capture_output=True, text=True).stdout.split()
            if found:
                self.id = found[0]
                return
            time.sleep(0.2)
        raise SystemExit(f"no window named {title} appeared")

    def size(self):
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.id], env=self.env,
                             capture_output=True, text=True, check=True).stdout
        fields = dict(line.split("=") for line in out.split())
        return int(fields["WIDTH"]), int(fields["HEIGHT"]), int(fields["X"]), int(fields["Y"])

    def to_window(self, point):
        width, height, _, _ = self.size()
        scale = min(width / CANVAS[0], height / CANVAS[1])
        left = (width - CANVAS[0] * scale) / 2
        top = (height - CANVAS[1] * scale) / 2
        return round(left + point[0] * scale), round(top + point[1] * scale)

    def click(self, point):
        x, y = self.to_window(point)
        subprocess.run(["xdotool", "mousemove", "--window", self.id, str(x), str(y), "click", "1"],
                       env=self.env, check=True)

    def pixels(self, point, radius):
        """The colours around a canvas point, read off the screen."""
        x, y = self.to_window(point)
        _, _, left, top = self.size()
        side = 2 * radius + 1
        ppm = subprocess.run(["import", "-window", "root", "-crop", f"{side}x{side}+{left + x - radius}+{top + y - radius}",
                              "-depth", "8", "ppm:-"], env=self.env, capture_output=True, check=True).stdout
        header_end = 0
        for _ in range(4):  # magic, width, height, maximum
            while ppm[header_end] in b" \n":
                header_end += 1
            while ppm[header_end] not in b" \n":
                header_end += 1
        data = ppm[header_end + 1:]
        return [tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3)]


def our_turn(window):
    """The amber arrow beside the seat points at it while the turn is its own."""
    return any(is_amber(colour) for colour in window.pixels(OWN_TURN_ARROW, 20))


def automatic(window):
    """A seat that let its turn clock run out is played for it until its badge is clicked."""
    return any(is_amber(colour) for colour in window.pixels(AUTO_BADGE, 15))


def is_amber(colour):
    r, g, b = colour
    return r > 180 and 100 < g < 215 and b < 120


def screens_visited(data_dir):
    log = data_dir / "analytics.jsonl"
    if not log.exists():
        return []
    visited = []
    for line in log.read_text().splitlines():
        try:
            event = json.loads(line)
        except json.JSONDecodeError:
            continue  # a line still being written
        if event.get("name") == "screen-visited":
            visited.append(event["parameters"]["screen"])
    return visited


def wait_for_screen(data_dir, screen, within):
    deadline = time.monotonic() + within
    while time.monotonic() < deadline:
        if screens_visited(data_dir)[-1:] == [screen]:
            time.sleep(SETTLE)
            return
        time.sleep(0.2)
    raise SystemExit(f"the {screen} screen did not come; screens seen: {screens_visited(data_dir)}")


def play_turns(window, within):
    played = 0
    deadline = time.monotonic() + within
    while played < TURNS_TO_PLAY and time.monotonic() < deadline:
        if automatic(window):
            window.click(AUTO_BADGE)
        if not our_turn(window):
            time.sleep(0.2)
            continue
        resting = window.pixels(OWN_DIE, 30)
        time.sleep(0.3)
        if window.pixels(OWN_DIE, 30) != resting:
            continue  # already rolling
        window.click(OWN_DIE)
        rolled_by = time.monotonic() + 1.5
        while time.monotonic() < rolled_by and window.pixels(OWN_DIE, 30) == resting:
            time.sleep(0.05)
        if window.pixels(OWN_DIE, 30) == resting and our_turn(window):
            raise SystemExit("the die did not roll when it was clicked on our turn")
        played += 1
        print(f"turn {played}: the die rolled on a click", flush=True)
        time.sleep(1.0)
        for pawn in OWN_YARD:  # a six lets a pawn out; a pawn that cannot move ignores the click
            window.click(pawn)
        while our_turn(window) and time.monotonic() < deadline:
            time.sleep(0.2)
    if played < TURNS_TO_PLAY:
        raise SystemExit(f"only {played} turns were played in {within} s")


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as number:
        return server, ":" + number.readline().strip()


def main():
    game = sys.argv[1]
    server, display = start_display()
    with tempfile.TemporaryDirectory() as folder:
        data_dir = pathlib.Path(folder)
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
        env.pop("SDL_VIDEODRIVER", None)
        log = open(data_dir / "game.log", "w")
        process = subprocess.Popen([game, "--data-dir", str(data_dir / "data")], env=env, stdout=log, stderr=log)
        try:
            window = Window(display)
            window.find("Tumbleyard", 60)
            data_dir = data_dir / "data"
            wait_for_screen(data_dir, "login", 60)
            window.click(GUEST_BUTTON)
            wait_for_screen(data_dir, "main-menu", 60)
            window.click(COMPUTER_TILE)
            wait_for_screen(data_dir, "game-options", 30)
            window.click(PLAY_BUTTON)
            wait_for_screen(data_dir, "in-game", 60)
            play_turns(window, 180)
            process.terminate()  # what the desktop sends on log-out: the game quits as from its window
            code = process.wait(30)
            if code != 0:
                raise SystemExit(f"the game ended with exit code {code}")
        except SystemExit:
            log.flush()
            print((data_dir.parent if data_dir.name == "data" else data_dir).joinpath("game.log").read_text()[-4000:])
            raise
        finally:
            if process.poll() is None:
                process.kill()
            server.terminate()
            log.close()
    print("played by real clicks in a real window")


if __name__ == "__main__":
    main()

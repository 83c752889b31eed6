#!/usr/bin/env python3
"""CPU that the game takes in a real X window while nothing on its screen moves, and while its window is
minimised: it signs in as a guest, lets the lobby and then the options of a computer match settle,
then counts the processor time of the whole
process (every thread) over a span of real time.

A window without a window manager cannot be iconified; unmapping it is what iconifying does to it, and
the game sees the same: its window is hidden.

Usage: idle_cpu.py PATH_TO_TUMBLEYARD [SECONDS]
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "window"))
from real_window_play import COMPUTER_TILE, GUEST_BUTTON, Window, start_display, wait_for_screen  # noqa: E402

SETTLE = 5.0


def cpu_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # utime and stime


def share_of_a_core(pid, seconds):
    cpu, wall = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - cpu) / (time.monotonic() - wall)


def main():
    game = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
    server, display = start_display()
    with tempfile.TemporaryDirectory() as folder:
        data_dir = pathlib.Path(folder) / "data"
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
        env.pop("SDL_VIDEODRIVER", None)
        with open(pathlib.Path(folder) / "game.log", "w") as log:
            process = subprocess.Popen([game, "--data-dir", str(data_dir)], env=env, stdout=log, stderr=log)
            try:
                window = Window(display)
                window.find("Tumbleyard", 60)
                wait_for_screen(data_dir, "login", 60)
                window.click(GUEST_BUTTON)
                wait_for_screen(data_dir, "main-menu", 60)
                time.sleep(SETTLE)
                print(f"lobby: {share_of_a_core(process.pid, seconds):.2f} % of a core", flush=True)
                window.click(COMPUTER_TILE)
                wait_for_screen(data_dir, "game-options", 30)
                time.sleep(SETTLE)
                print(f"match options: {share_of_a_core(process.pid, seconds):.2f} % of a core", flush=True)
                subprocess.run(["xdotool", "windowunmap", window.id], env=window.env, check=True)
                time.sleep(SETTLE)
                print(f"minimised: {share_of_a_core(process.pid, seconds):.2f} % of a core", flush=True)
            finally:
                process.terminate()
                process.wait(30)
                server.terminate()


if __name__ == "__main__":
    main()

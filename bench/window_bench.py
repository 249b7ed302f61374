#!/usr/bin/env python3
"""Measures the real programs in a window on a private Xvfb and prints one
table per program, each figure a median of several runs beside its goal.

    window_bench.py BUILD_DIR [GAME ...]

Only public means: Xvfb, Xlib (through ctypes), /proc and getrusage. Each
program starts with a settings file of its own (written by bench_config), so
no first-start question appears and nothing of the person's is touched.
"""
import ctypes
import os
import re
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
# The start screen stays up a second; the table comes after it.
START_SCREEN_S = 1.0
# The main thread this long without CPU: the deal is over.
SETTLED_S = 0.4
RUNS = int(os.environ.get("BENCH_RUNS", "3"))
IDLE_S = float(os.environ.get("BENCH_IDLE_S", "5"))
PLAY_S = float(os.environ.get("BENCH_PLAY_S", "20"))
SELFPLAY_ROUNDS = 100000


# --- /proc ------------------------------------------------------------------

def process_cpu(pid):
    """User and system time of the whole process so far, in seconds."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def thread_cpu(pid):
    """Nanoseconds on a CPU per living thread, to the nanosecond."""
    times = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as stat:
                times[tid] = int(stat.read().split()[0])
        except OSError:
            pass
    return times


def cpu_share(pid, seconds, only_main=False):
    """Percent of one core the process (or its main thread) took meanwhile."""
    before = thread_cpu(pid)
    time.sleep(seconds)
    after = thread_cpu(pid)
    if only_main:
        key = str(pid)
        spent = after.get(key, 0) - before.get(key, 0)
    else:
        spent = sum(after[t] - before.get(t, 0) for t in after)
    return 100.0 * spent / 1e9 / seconds


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


# --- X ----------------------------------------------------------------------

class Display:
    """A private Xvfb and an Xlib connection that sees every window mapped."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        # Xvfb writes the number and then a newline; it dies if the pipe
        # is closed before the newline.
        number = b""
        while not number.endswith(b"\n") and select.select([read_end], [], [], 10)[0]:
            chunk = os.read(read_end, 32)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        number = number.decode().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.dpy = self.x11.XOpenDisplay(self.name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open " + self.name)
        root = self.x11.XDefaultRootWindow(self.dpy)
        self.x11.XSelectInput(self.dpy, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x11.XFlush(self.dpy)
        self.fd = self.x11.XConnectionNumber(self.dpy)
        self.event = (ctypes.c_long * 24)()

    def maps(self, timeout):
        """Times (time.monotonic) of windows mapped within `timeout` seconds."""
        seen = []
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            while self.x11.XPending(self.dpy):
                self.x11.XNextEvent(self.dpy, self.event)
                if ctypes.c_int.from_buffer(self.event).value == MAP_NOTIFY:
                    seen.append(time.monotonic())
            if seen:
                return seen
            select.select([self.fd], [], [], max(0.0, end - time.monotonic()))
        return seen

    def drain(self):
        """Forgets the events of windows seen so far."""
        while self.x11.XPending(self.dpy):
            self.x11.XNextEvent(self.dpy, self.event)

    def close(self):
        self.x11.XCloseDisplay(self.dpy)
        self.server.terminate()
        self.server.wait()


# --- one program --------------------------------------------------------------

class Program:
    def __init__(self, build, game, display, settings, arguments=()):
        self.home = tempfile.mkdtemp(prefix=f"bench-{game}-")
        folder = os.path.join(self.home, "tavolette") + "/"
        os.makedirs(folder)
        subprocess.run([os.path.join(build, "bin", "bench_config"), game, folder] + settings, check=True)
        env = dict(os.environ, DISPLAY=display.name, XDG_CONFIG_HOME=self.home,
                   XDG_RUNTIME_DIR=self.home, QT_QPA_PLATFORM="xcb")
        env.pop("SDL_AUDIODRIVER", None)
        display.drain()
        self.started = time.monotonic()
        self.process = subprocess.Popen([os.path.join(build, "bin", game), *arguments], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.process.pid

    def until_dealt(self):
        """Waits for the dealt table: the main thread still after the deal."""
        time.sleep(START_SCREEN_S)
        last_busy = time.monotonic()
        last = thread_cpu(self.pid).get(str(self.pid), 0)
        total = process_cpu(self.pid)
        while time.monotonic() - last_busy < SETTLED_S:
            time.sleep(0.05)
            now = thread_cpu(self.pid).get(str(self.pid), 0)
            if now != last:
                last, last_busy, total = now, time.monotonic(), process_cpu(self.pid)
        return total

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.home, ignore_errors=True)


def start_figures(build, game, display, music):
    """First window, CPU to the dealt table, RSS and idle CPU of one start."""
    program = Program(build, game, display, [f"MusicOn={music}"])
    try:
        maps = display.maps(10)
        first = (maps[0] - program.started) * 1000 if maps else float("nan")
        dealt = program.until_dealt()
        rss = rss_mb(program.pid)
        idle = cpu_share(program.pid, IDLE_S)
        return first, dealt, rss, idle
    finally:
        program.close()


def play_figures(build, game, display):
    """CPU while the computer plays all four seats, music off."""
    program = Program(build, game, display, ["MusicOn=0"], ["--bench-demo"])
    try:
        display.maps(10)
        time.sleep(START_SCREEN_S + 1)
        before_main = thread_cpu(program.pid).get(str(program.pid), 0)
        share = cpu_share(program.pid, PLAY_S)
        main = thread_cpu(program.pid).get(str(program.pid), 0) - before_main
        return share, 100.0 * main / 1e9 / PLAY_S
    finally:
        program.close()


def selfplay_rate(build, game):
    output = subprocess.run([os.path.join(build, "bin", game), "--selfplay", str(SELFPLAY_ROUNDS), "--seed", "7"],
                            capture_output=True, text=True, check=True).stdout
    return int(re.search(r"rounds per second: (\d+)", output).group(1))


def median(values):
    return statistics.median(values) if values else float("nan")


def table_figures(build, game):
    """Collect and deal time per card speed and CPU per glide frame."""
    output = subprocess.run([os.path.join(build, "bin", "bench_table"), game, str(RUNS)],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    return {key: float(value) for key, value in (line.split() for line in output.splitlines() if line.strip())}


def measure(build, game, display):
    figures = {}
    for music in (1, 0):
        runs = [start_figures(build, game, display, music) for _ in range(RUNS)]
        key = "on" if music else "off"
        figures["first_" + key] = median([r[0] for r in runs])
        figures["dealt_" + key] = median([r[1] for r in runs])
        figures["rss_" + key] = median([r[2] for r in runs])
        figures["idle_" + key] = median([r[3] for r in runs])
    plays = [play_figures(build, game, display) for _ in range(max(1, RUNS // 2))]
    figures["play"] = median([p[0] for p in plays])
    figures["play_main"] = median([p[1] for p in plays])
    figures.update(table_figures(build, game))
    figures["selfplay"] = median([selfplay_rate(build, game) for _ in range(RUNS)])
    return figures


# The goals; None where there is none to meet.
def rows(game, f):
    rounds_goal = 250000 if game == "zim" else 100000
    yield ("start to first window", f"{f['first_on']:.0f} ms", "at most 125 ms", f["first_on"] <= 125)
    yield ("CPU from start to the dealt table", f"{f['dealt_on']:.2f} s", "under 0.15 s", f["dealt_on"] < 0.15)
    yield ("  the same, music off", f"{f['dealt_off']:.2f} s", "", None)
    yield ("memory after start (RSS), music on", f"{f['rss_on']:.1f} MB", "under 45 MB", f["rss_on"] < 45)
    yield ("  the same, music off", f"{f['rss_off']:.1f} MB", "", None)
    yield ("CPU waiting for the person, music off", f"{f['idle_off']:.2f} %", "0.0 %", round(f["idle_off"], 1) == 0)
    yield ("CPU waiting for the person, music on", f"{f['idle_on']:.2f} %", "under 1 %", f["idle_on"] < 1)
    yield (f"CPU during {PLAY_S:.0f} s of computer play, music off", f"{f['play']:.2f} %", "under 0.5 %",
           f["play"] < 0.5)
    yield ("  of it the main thread", f"{f['play_main']:.2f} %", "", None)
    for speed in (10, 20, 40):
        yield (f"CPU per glide frame, card speed {speed}", f"{f[f'frame_us_{speed}']:.0f} us", "", None)
    for speed in (10, 20, 40):
        goal = "about 3 s" if speed == 40 else ""
        met = f[f"deal_ms_{speed}"] <= 3500 if speed == 40 else None
        yield (f"collect + deal, card speed {speed}", f"{f[f'deal_ms_{speed}'] / 1000:.2f} s", goal, met)
    yield ("self-play rounds per second, one core", f"{f['selfplay']:,.0f}", f"at least {rounds_goal:,}",
           f["selfplay"] >= rounds_goal)


def print_table(game, figures):
    print(f"\n{game} (medians of {RUNS} runs)")
    print(f"  {'figure':44} {'measured':>12}  {'goal':16} met")
    for name, value, goal, met in rows(game, figures):
        mark = "" if met is None else ("yes" if met else "NO")
        print(f"  {name:44} {value:>12}  {goal:16} {mark}")


def built_games(build):
    """The games the build has, as CMake lists them (tavolette-games.txt)."""
    with open(os.path.join(build, "tavolette-games.txt")) as listing:
        return [line.strip() for line in listing if line.strip()]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    games = sys.argv[2:] or built_games(build)
    display = Display()
    try:
        for game in games:
            print_table(game, measure(build, game, display))
            sys.stdout.flush()
    finally:
        display.close()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Measures the real programs in a window on a private Xvfb and prints one
table per program, each figure a median of several runs beside its goal.

    window_bench.py BUILD_DIR [GAME ...]

Only public means: Xvfb, Xlib (through ctypes), /proc and getrusage. Each
program starts with a settings file of its own (written by bench_config), so
no first-start question appears and nothing of the person's is touched.
CPU is counted in CPU seconds of every thread, which the machine's load does
not change; the runs of the programs are interleaved, so a busy spell on the
machine falls on all of them alike. Where Debian's xskat is installed it is
measured in the same runs, as a peer to compare with.

A program keeps its tune rendered in the cache folder after the first whole
loop and streams it from there on later starts. The bench gives the programs
a cache folder of its own: one start each with it empty (the first start
ever), then a start each that plays the tune through once, and every
measured run after that starts as a person's later starts do.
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
RUNS = int(os.environ.get("BENCH_RUNS", "5"))
# Silence costs the same every second; the tune's cost changes along it.
IDLE_OFF_S = float(os.environ.get("BENCH_IDLE_OFF_S", "10"))
IDLE_ON_S = float(os.environ.get("BENCH_IDLE_ON_S", "30"))
PLAY_S = float(os.environ.get("BENCH_PLAY_S", "20"))
PLAY_RUNS = int(os.environ.get("BENCH_PLAY_RUNS", "3"))
# The longest of the programs' tunes lasts 76 s.
TUNE_LOOP_S = float(os.environ.get("BENCH_TUNE_LOOP_S", "120"))
# The programs' cache folder for this bench (the rendered tunes).
CACHE = None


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

    def maps(self, timeout, pid=None):
        """Times (time.monotonic) of windows mapped within `timeout` seconds,
        and the CPU seconds process `pid` had spent when the first was seen."""
        seen = []
        cpu = float("nan")
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            while self.x11.XPending(self.dpy):
                self.x11.XNextEvent(self.dpy, self.event)
                if ctypes.c_int.from_buffer(self.event).value == MAP_NOTIFY:
                    if not seen and pid is not None:
                        cpu = sum(thread_cpu(pid).values()) / 1e9
                    seen.append(time.monotonic())
            if seen:
                return seen, cpu
            select.select([self.fd], [], [], max(0.0, end - time.monotonic()))
        return seen, cpu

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
    def __init__(self, build, game, display, settings, arguments=(), cache=None):
        self.home = tempfile.mkdtemp(prefix=f"bench-{game}-")
        folder = os.path.join(self.home, "tavolette") + "/"
        os.makedirs(folder)
        subprocess.run([os.path.join(build, "bin", "bench_config"), game, folder] + settings, check=True)
        env = dict(os.environ, DISPLAY=display.name, XDG_CONFIG_HOME=self.home,
                   XDG_CACHE_HOME=cache or CACHE, XDG_RUNTIME_DIR=self.home, QT_QPA_PLATFORM="xcb")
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
    """One start: CPU at the first window and at the dealt table, RSS, idle CPU."""
    program = Program(build, game, display, [f"MusicOn={music}"])
    try:
        maps, first_cpu = display.maps(10, program.pid)
        first_ms = (maps[0] - program.started) * 1000 if maps else float("nan")
        dealt = program.until_dealt()
        rss = rss_mb(program.pid)
        idle = cpu_share(program.pid, IDLE_ON_S if music else IDLE_OFF_S)
        return {f"first_cpu_{music}": first_cpu, f"first_ms_{music}": first_ms, f"dealt_{music}": dealt,
                f"rss_{music}": rss, f"idle_{music}": idle}
    finally:
        program.close()


def first_start_figures(build, game, display):
    """The first start ever, music on: nothing rendered yet, the tune is rendered while it plays."""
    cache = tempfile.mkdtemp(prefix="bench-cache-cold-")
    program = Program(build, game, display, ["MusicOn=1"], cache=cache)
    try:
        display.maps(10, program.pid)
        program.until_dealt()
        return {"rss_cold": rss_mb(program.pid), "idle_cold": cpu_share(program.pid, IDLE_ON_S)}
    finally:
        program.close()
        shutil.rmtree(cache, ignore_errors=True)


def kept_tunes():
    return [name for name in os.listdir(os.path.join(CACHE, "tavolette"))] \
        if os.path.isdir(os.path.join(CACHE, "tavolette")) else []


def play_tunes_through(build, games, display):
    """Each program plays its tune through once, together, so that it is kept."""
    programs = [Program(build, game, display, ["MusicOn=1"]) for game in games]
    try:
        until = time.monotonic() + TUNE_LOOP_S
        while len([name for name in kept_tunes() if name.endswith(".pcm")]) < len(games) \
                and time.monotonic() < until:
            time.sleep(1)
    finally:
        for program in programs:
            program.close()
    if len(kept_tunes()) < len(games):
        print(f"warning: only {len(kept_tunes())} of {len(games)} tunes were kept; later starts render again")


def play_figures(build, game, display):
    """CPU while the computer plays all four seats, music off."""
    program = Program(build, game, display, ["MusicOn=0"], ["--bench-demo"])
    try:
        display.maps(10)
        time.sleep(START_SCREEN_S + 1)
        before_main = thread_cpu(program.pid).get(str(program.pid), 0)
        share = cpu_share(program.pid, PLAY_S)
        main = thread_cpu(program.pid).get(str(program.pid), 0) - before_main
        return {"play": share, "play_main": 100.0 * main / 1e9 / PLAY_S}
    finally:
        program.close()


class Peer:
    """Debian's xskat, started as a person would, with a home of its own."""

    def __init__(self, display):
        self.home = tempfile.mkdtemp(prefix="bench-xskat-")
        env = dict(os.environ, DISPLAY=display.name, HOME=self.home)
        display.drain()
        self.process = subprocess.Popen(["xskat"], env=env, cwd=self.home,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.process.pid

    def close(self):
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.home, ignore_errors=True)


def peer_figures(display):
    peer = Peer(display)
    try:
        _, first_cpu = display.maps(10, peer.pid)
        time.sleep(START_SCREEN_S)
        return {"first_cpu": first_cpu, "dealt": process_cpu(peer.pid), "rss": rss_mb(peer.pid),
                "idle": cpu_share(peer.pid, IDLE_OFF_S)}
    finally:
        peer.close()


def table_figures(build, game):
    """Collect and deal time per card speed and CPU per glide frame."""
    output = subprocess.run([os.path.join(build, "bin", "bench_table"), game, "3"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    return {key: float(value) for key, value in (line.split() for line in output.splitlines() if line.strip())}


def collect(runs, figures):
    for name, value in figures.items():
        runs.setdefault(name, []).append(value)


def medians(runs):
    return {name: statistics.median(values) for name, values in runs.items()}


def measure(build, games, display, peer):
    """Every figure of every program, the programs taking turns run by run."""
    runs = {game: {} for game in games}
    peer_runs = {}
    for game in games:
        collect(runs[game], first_start_figures(build, game, display))
    play_tunes_through(build, games, display)
    for run in range(RUNS):
        for music in (1, 0):
            for game in games:
                collect(runs[game], start_figures(build, game, display, music))
        if peer:
            collect(peer_runs, peer_figures(display))
        if run < PLAY_RUNS:
            for game in games:
                collect(runs[game], play_figures(build, game, display))
    figures = {game: medians(runs[game]) for game in games}
    for game in games:
        figures[game].update(table_figures(build, game))
    return figures, medians(peer_runs) if peer_runs else None


def ratio(mine, theirs):
    return f"{mine / theirs:.1f} x" if theirs > 0 else "-"


# Each figure beside its goal; None where there is none to meet.
def rows(f, peer):
    yield ("CPU until the first window", f"{f['first_cpu_1']:.3f} s", "at most 0.08 s", f["first_cpu_1"] <= 0.08)
    yield ("  wall time until it", f"{f['first_ms_1']:.0f} ms", "", None)
    yield ("CPU until the dealt table, music on", f"{f['dealt_1']:.3f} s", "under 0.15 s", f["dealt_1"] < 0.15)
    yield ("  the same, music off", f"{f['dealt_0']:.3f} s", "", None)
    yield ("memory after the deal (RSS), music on", f"{f['rss_1']:.1f} MB", "under 40 MB", f["rss_1"] < 40)
    yield ("  the same, music off", f"{f['rss_0']:.1f} MB", "", None)
    yield ("  the same, first start ever (one run, tune not yet kept)", f"{f['rss_cold']:.1f} MB", "", None)
    yield (f"CPU waiting for the person, music off ({IDLE_OFF_S:.0f} s)", f"{f['idle_0']:.3f} %", "0.000 %",
           f"{f['idle_0']:.3f}" == "0.000")
    yield (f"CPU waiting for the person, music on ({IDLE_ON_S:.0f} s)", f"{f['idle_1']:.3f} %", "under 0.3 %",
           f["idle_1"] < 0.3)
    yield ("  the same, first start ever (one run, tune rendered meanwhile)", f"{f['idle_cold']:.3f} %", "", None)
    yield (f"CPU while the computer plays all seats ({PLAY_S:.0f} s)", f"{f['play']:.2f} %", "under 0.5 %",
           f["play"] < 0.5)
    yield ("  of it the main thread", f"{f['play_main']:.2f} %", "", None)
    for speed in (10, 20, 40):
        yield (f"CPU per glide frame, card speed {speed}", f"{f[f'frame_us_{speed}']:.0f} us", "", None)
    for speed in (10, 20, 40):
        goal, met = ("at most 2.5 s", f["deal_ms_40"] <= 2500) if speed == 40 else ("", None)
        yield (f"collect + deal, card speed {speed}", f"{f[f'deal_ms_{speed}'] / 1000:.2f} s", goal, met)
    yield ("  glide frames per dealt card, speed 40", f"{f['frames_per_card_40']:.1f}", "at least 1",
           f["frames_per_card_40"] >= 1)
    if peer:
        yield ("xskat: CPU until its first window", f"{peer['first_cpu']:.3f} s",
               "ours " + ratio(f["first_cpu_1"], peer["first_cpu"]), None)
        yield ("xskat: memory (RSS)", f"{peer['rss']:.1f} MB", "ours " + ratio(f["rss_1"], peer["rss"]), None)
        yield ("xskat: CPU waiting for the person", f"{peer['idle']:.3f} %", "", None)


def print_table(game, figures, peer):
    print(f"\n{game} (medians of {RUNS} interleaved runs; computer play {min(RUNS, PLAY_RUNS)})")
    print(f"  {'figure':52} {'measured':>10}  {'goal':16} met")
    for name, value, goal, met in rows(figures, peer):
        mark = "" if met is None else ("yes" if met else "NO")
        print(f"  {name:52} {value:>10}  {goal:16} {mark}")


def built_games(build):
    """The games the build has, as CMake lists them (tavolette-games.txt)."""
    with open(os.path.join(build, "tavolette-games.txt")) as listing:
        return [line.strip() for line in listing if line.strip()]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    games = sys.argv[2:] or built_games(build)
    peer = shutil.which("xskat") is not None
    if not peer:
        print("xskat is not installed: no peer to compare with (apt install xskat)")
    global CACHE
    CACHE = tempfile.mkdtemp(prefix="bench-cache-")
    display = Display()
    try:
        figures, peer_figures_ = measure(build, games, display, peer)
        for game in games:
            print_table(game, figures[game], peer_figures_)
    finally:
        display.close()
        shutil.rmtree(CACHE, ignore_errors=True)


if __name__ == "__main__":
    main()

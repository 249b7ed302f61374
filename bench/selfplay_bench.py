#!/usr/bin/env python3
"""Measures self-play of the real programs and prints one table per program,
each figure beside its goal.

    selfplay_bench.py BUILD_DIR [GAME ...]

- Rounds per CPU second: the CPU time (user and system, from the kernel's
  account of the finished child) of a long run less that of a one-round run,
  so that the start drops out; the median of several interleaved runs. CPU
  time does not grow when the machine is busy, as wall time does.
- Instructions per round: callgrind's count of a long run less that of a
  short one, divided by the rounds between them. The count does not move with
  the machine at all.
- The fixed start: what a run costs before its first round (the short run's
  count less its rounds), in instructions.

callgrind comes with valgrind (`WITH_BENCH=1 scripts/install-deps`); without
it the instruction rows say so and the rest is still measured.
"""
import os
import re
import shutil
import statistics
import subprocess
import sys

RUNS = int(os.environ.get("BENCH_RUNS", "5"))
# Long enough that a run takes a good part of a CPU second.
RATE_ROUNDS = int(os.environ.get("BENCH_SELFPLAY_ROUNDS", "100000"))
# Under callgrind a run is some fifty times slower: shorter lengths.
SHORT_ROUNDS = 2000
LONG_ROUNDS = 12000
SEED = "7"
ROUND_INSTRUCTIONS_GOAL = 12_000
ROUNDS_PER_SECOND_GOAL = 300_000
# Self-play needs no window, sound or card art: its own start is a few million.
START_INSTRUCTIONS_GOAL = 5_000_000


def program(build, game):
    return os.path.join(build, "bin", game)


def cpu_seconds(build, game, rounds):
    """CPU seconds of one self-play run of the program, start included."""
    child = subprocess.Popen([program(build, game), "--selfplay", str(rounds), "--seed", SEED],
                             stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"selfplay_bench: {game} --selfplay {rounds} failed ({child.returncode})")
    return usage.ru_utime + usage.ru_stime


def rounds_per_cpu_second(build, game):
    rates = []
    for _ in range(RUNS):
        start = cpu_seconds(build, game, 1)
        whole = cpu_seconds(build, game, RATE_ROUNDS + 1)
        rates.append(RATE_ROUNDS / max(whole - start, 1e-6))
    return statistics.median(rates)


def instructions(build, game, rounds):
    """Instructions callgrind counts for a whole self-play run."""
    run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                          program(build, game), "--selfplay", str(rounds), "--seed", SEED],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    found = re.search(r"Collected : (\d+)", run.stderr)
    if not found:
        sys.exit(f"selfplay_bench: no count from callgrind for {game}:\n{run.stderr}")
    return int(found.group(1))


def instruction_figures(build, game):
    """Instructions per round and before the first round."""
    short = instructions(build, game, SHORT_ROUNDS)
    long = instructions(build, game, LONG_ROUNDS)
    per_round = (long - short) / (LONG_ROUNDS - SHORT_ROUNDS)
    return per_round, short - SHORT_ROUNDS * per_round


def rows(build, game):
    rate = rounds_per_cpu_second(build, game)
    yield ("rounds per CPU second (start excluded)", f"{rate:,.0f}", f"about {ROUNDS_PER_SECOND_GOAL:,}",
           rate >= ROUNDS_PER_SECOND_GOAL)
    if shutil.which("valgrind") is None:
        yield ("instructions per round", "no valgrind", "(WITH_BENCH=1 scripts/install-deps)", None)
        return
    per_round, start = instruction_figures(build, game)
    yield ("instructions per round (callgrind)", f"{per_round:,.0f}", f"at most {ROUND_INSTRUCTIONS_GOAL:,}",
           per_round <= ROUND_INSTRUCTIONS_GOAL)
    yield ("instructions before the first round", f"{start:,.0f}", f"at most {START_INSTRUCTIONS_GOAL:,}",
           start <= START_INSTRUCTIONS_GOAL)


def print_table(game, table):
    print(f"\n{game} self-play")
    for name, value, goal, met in table:
        verdict = "" if met is None else ("met" if met else "NOT MET")
        print(f"  {name:<40} {value:>14}   goal {goal:<24} {verdict}")


def built_games(build):
    """The games the build has, as CMake lists them (tavolette-games.txt)."""
    with open(os.path.join(build, "tavolette-games.txt")) as listing:
        return [line.strip() for line in listing if line.strip()]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    games = sys.argv[2:] or built_games(build)
    for game in games:
        print_table(game, list(rows(build, game)))
        sys.stdout.flush()


if __name__ == "__main__":
    main()

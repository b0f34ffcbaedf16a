#!/usr/bin/env python3
"""Places the built-in Easter eggs on the designed levels, each where its level's kept run
(tests/data/runs/W-L.txt) carries the bike's chassis, so the run that proves the level also
catches its egg.

  eggs.py    prints the placements table of src/shell/EasterEggDefaults.cpp

The egg goes at the highest point the chassis reaches in the middle of the run (from 35 % to 75 %
of its frames): a crest or a jump, away from the start and the finish. Needs a built
tools/velkor-race (build/default).
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RACE = os.path.join(ROOT, 'build', 'default', 'tools', 'velkor-race', 'velkor-race')
RUNS = os.path.join(ROOT, 'tests', 'data', 'runs')

# (egg id, world, level): one egg a level, world 19 holding eight.
EGGS = [(0, 1, 5), (1, 2, 6), (2, 3, 8), (3, 4, 6), (4, 5, 4), (5, 6, 3), (6, 7, 8), (7, 8, 8), (8, 9, 8),
        (9, 10, 3), (10, 11, 6), (11, 12, 4), (12, 18, 6), (13, 17, 7), (14, 16, 8), (15, 15, 4), (16, 13, 8),
        (17, 14, 5)] + [(18 + k, 19, 1 + k) for k in range(8)]


def place(world, level):
    run = os.path.join(RUNS, '%d-%d.txt' % (world, level))
    out = subprocess.run([RACE, 'run', '--world', str(world), '--level', str(level), '--input', run, '--trace'],
                         capture_output=True, text=True, check=True).stdout
    result = json.loads(out)
    if result['result'] != 'finished':
        raise SystemExit('%d-%d: the kept run does not finish' % (world, level))
    trace = result['trace']
    middle = trace[int(len(trace) * 0.35):int(len(trace) * 0.75)]
    best = max(middle, key=lambda f: f[3])
    return round(best[2], 2), round(best[3], 2)


def main():
    if len(sys.argv) > 1:
        print(__doc__)
        sys.exit(2)
    cells = []
    for egg, world, level in EGGS:
        x, y = place(world, level)
        cells.append('{%d, %d, %d, %g, %g}' % (egg, world, level, x, y))
    for k in range(0, len(cells), 4):
        print('    ' + ', '.join(cells[k:k + 4]) + ',')


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Designs the built-in levels and the special-pack tracks, proves each can be finished with the
level checker, and writes the level sources.

  levelgen.py design  [W-L ...]   design (or redesign) levels, search a run for each, keep the
                                  accepted designs in designs.json and the runs in tests/data/runs
  levelgen.py improve [W-L ...]   search the levels as built again and keep faster runs
  levelgen.py emit                write src/race/levels/BuiltInLevelTable.cpp, the pack step files
                                  and src/race/levels/SpecialPackTracks.cpp from designs.json
A design is a world's feature mix drawn with a seed (the attempt) and sized by a scale so a good run
takes about the level's three-star time. Needs a built tools/levelcheck (build/default).
"""
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import features as F  # noqa: E402
from track import Track  # noqa: E402
from worlds import (BUILT_IN_WORLDS, PACK_STARS, PACK_WORLDS, WORLDS, BUILT_IN_STARS, scaled,  # noqa: E402
                    target_time)

LEVELCHECK = os.path.join(ROOT, 'build', 'default', 'tools', 'levelcheck', 'levelcheck')
DESIGNS = os.path.join(HERE, 'designs.json')
RUNS = os.path.join(ROOT, 'tests', 'data', 'runs')
GIVEN = {(1, 1), (2, 1)}  # designed by hand in the level table, kept as they are
SPEED = 5.0  # units a second a good run averages, to size a first design


def key(world, level):
    return '%d-%d' % (world, level)


def design(world, level, attempt, scale, ease=1.0):
    w = WORLDS[world]
    rng = random.Random(world * 7919 + level * 104729 + attempt * 1299709)
    d0, d1 = w['d']
    d = (d0 + (d1 - d0) * (level - 1) / 7.0) * ease
    start = w['start']
    if world == 13 and level == 5:
        start = (0, 14)
    if world == 14 and level == 8:
        start = (2, 30)
    t = Track(*start)
    t.seg(rng.uniform(3, 4.5), 0)
    budget = SPEED * target_time(world, level) * scale
    traps = list(w['traps'])
    trap_count = 0 if world == 1 else (1 if level < 5 else 2)
    names = [f for f, weight in w['mix'] for _ in range(weight)]
    if ease < 0.35:
        # The plainest drawing of the world: no loops or floating platforms, one gap to hop.
        names = [f for f in names if f not in (F.loopdrop, F.floaters)] or [F.bumps]
        traps = [f for f in traps if f in (F.crevasse, F.bridge)] or [F.crevasse]
        trap_count = min(trap_count, 1)
    laid = []
    trap_at = sorted(rng.uniform(0.25, 0.85) for _ in range(trap_count))
    while t.x - start[0] < budget:
        done = (t.x - start[0]) / budget
        if trap_at and done >= trap_at[0]:
            trap_at.pop(0)
            rng.choice(traps)(t, max(d, 0.75 * ease), rng)
            F.flat(t, d, rng, rng.uniform(0.8, 2.0))
            continue
        else:
            feature = rng.choice(names)
            if laid and feature is laid[-1] and rng.random() < 0.6:
                feature = rng.choice(names)
        feature(t, d, rng)
        laid.append(feature)
        F.flat(t, d, rng, rng.uniform(0.8, 2.0))
    for _ in trap_at:
        rng.choice(traps)(t, max(d, 0.75 * ease), rng)
        F.flat(t, d, rng, 1.5)
    if start[1] > 0:
        t.seg(0.1, 0)
    t.finish()
    return t


def pack_stars(world, level, two, three):
    """Header times of a pack track: its own where the pack table gives none."""
    cell = PACK_STARS[world][level - 1] if world in PACK_STARS else None
    if cell is None:
        cell = (None, None)
    three = cell[1] if cell[1] else three
    two = cell[0] if cell[0] else max(two, three)
    return (60.0, two, three)


def run_levelcheck(args):
    try:
        p = subprocess.run([LEVELCHECK] + args, capture_output=True, text=True, timeout=600)
    except subprocess.TimeoutExpired:
        return {'result': 'error', 'error': 'timed out'}
    try:
        return json.loads(p.stdout.strip().splitlines()[-1])
    except (IndexError, ValueError):
        return {'result': 'error', 'error': p.stderr.strip()}


def check(world, level, track, out):
    """Searches a run for a design: the beam with its look ahead, a wider one without when that
    fails, and the throttle alone; keeps the fastest that finishes in the out file."""
    t3 = target_time(world, level)
    with tempfile.NamedTemporaryFile('w', suffix='.steps', delete=False) as f:
        f.write(track.step_file(stars=pack_stars(world, level, t3 * 1.25, t3)))
        path = f.name
    where = ['--steps', path]
    if world in BUILT_IN_STARS:
        where += ['--world', str(world), '--level', str(level)]
    limit = scaled(BUILT_IN_STARS[world][level - 1][0]) if world in BUILT_IN_STARS else 60
    info = run_levelcheck(['info'] + where)
    throttle = run_levelcheck(['throttle'] + where)
    best = None
    if info.get('planks', 2000) < 1000 and info.get('render_planks', 2000) < 1000:
        for extra in ([], ['--look', '0', '--beam', '60'], ['--energy', '3', '--look', '0', '--beam', '100'],
                      ['--energy', '1', '--beam', '40']):
            candidate = out + '.try'
            found = run_levelcheck(['search'] + where + ['--out', candidate, '--limit', str(limit)] + extra)
            if found.get('result') == 'finished' and (best is None or found['race_time'] < best['race_time']):
                best = found
                os.replace(candidate, out)
            if best is not None and best['race_time'] <= t3:
                break
        if throttle.get('result') == 'finished' and (best is None or throttle['race_time'] < best['race_time']):
            best = throttle
            with open(out, 'w') as f:
                f.write('# frames %d race_time %.9g\n0 touch 500 100\n0 tilt 0\n' % (throttle['frames'],
                                                                                     throttle['race_time']))
    os.unlink(path)
    return best or {'result': 'unsolved'}, info, throttle


def sane(track, info):
    """Planks where the design put them: nothing past the final straight or behind the start."""
    if 'x' not in info or info.get('planks', 2000) >= 1000 or info.get('render_planks', 2000) >= 1000:
        return False
    x0, x1 = info['x']
    return x1 <= info['finish'][0] + 10.01 and x0 >= track.start[0] - 0.01 and info['longest'] <= 10.01


def solve(world, level, log):
    """Designs a level until a run finishes in about the three-star time and the throttle alone
    does not earn three stars; answers the accepted design."""
    t3 = target_time(world, level)
    best = None
    # Easier drawings of the world's mix come after six seeds of the full difficulty have failed.
    for attempt in range(int(os.environ.get('LEVELGEN_FIRST_ATTEMPT', '0')), 22):
        ease = 1.0 if attempt < 6 else (0.7 if attempt < 11 else (0.45 if attempt < 16 else 0.3))
        scale = 1.0
        for _ in range(4):
            track = design(world, level, attempt, scale, ease)
            out = os.path.join(tempfile.gettempdir(), 'levelgen-%d-%d-%d.txt' % (world, level, os.getpid()))
            found, info, throttle = check(world, level, track, out)
            name = '%s attempt %d scale %.2f' % (key(world, level), attempt, scale)
            if not sane(track, info):
                log('%s: bad geometry %s' % (name, info))
                break
            if found.get('result') != 'finished':
                log('%s: unsolved' % name)
                break
            time = found['race_time']
            trap_ok = world == 1 or throttle.get('stars', 3) < 3
            log('%s: %.2f s (three stars %.1f), throttle %s %.2f %s stars' % (
                name, time, t3, throttle.get('result'), throttle.get('race_time', 0), throttle.get('stars')))
            if not trap_ok:
                break
            entry = dict(attempt=attempt, scale=scale, ease=ease, time=time, run=open(out).read(),
                         two=round(time * 1.25, 1), three=round(time * 1.02 + 0.05, 1))
            if best is None or abs(time - t3 * 0.95) < abs(best['time'] - t3 * 0.95):
                best = entry
            if t3 * 0.8 <= time <= t3:
                return best
            scale *= t3 * 0.95 / time
        if best is not None and best['time'] <= t3 * 1.15:
            return best
    return best


def load_designs():
    if os.path.exists(DESIGNS):
        with open(DESIGNS) as f:
            return json.load(f)
    return {}


def save_designs(designs):
    with open(DESIGNS, 'w') as f:
        json.dump(designs, f, indent=1, sort_keys=True)


def cmd_design(keys):
    designs = load_designs()
    if not keys:
        keys = [key(w, l) for w in BUILT_IN_WORLDS + PACK_WORLDS for l in range(1, 9)
                if (w, l) not in GIVEN and not (w == 15 and l == 1) and key(w, l) not in designs]
    todo = [tuple(int(x) for x in k.split('-')) for k in keys]

    def log(text):
        print(text, flush=True)

    def work(wl):
        return wl, solve(wl[0], wl[1], log)

    # The checker is copied so that rebuilding the tree while a design run goes on cannot pull it
    # from under the searches.
    global LEVELCHECK
    private = os.path.join(tempfile.mkdtemp(prefix='levelgen-'), 'levelcheck')
    shutil.copy2(LEVELCHECK, private)
    LEVELCHECK = private
    os.makedirs(RUNS, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max(1, (os.cpu_count() or 2) - 1)) as pool:
        futures = [pool.submit(work, wl) for wl in todo]
        for future in concurrent.futures.as_completed(futures):
            (world, level), entry = future.result()
            if entry is None:
                log('%s: NO DESIGN' % key(world, level))
                continue
            old = designs.get(key(world, level))
            if old and os.environ.get('LEVELGEN_KEEP_SLOWER') and entry['time'] > min(old['time'], target_time(world, level)):
                log('%s: kept the earlier design' % key(world, level))
                continue
            designs[key(world, level)] = {k: v for k, v in entry.items() if k != 'run'}
            with open(os.path.join(RUNS, key(world, level) + '.txt'), 'w') as f:
                f.write(entry['run'])
            save_designs(designs)


def cmd_improve(keys):
    """Searches the levels as built again, ranking by height and speed too, and keeps any run that
    finishes sooner than the stored one."""
    global LEVELCHECK
    private = os.path.join(tempfile.mkdtemp(prefix='levelgen-'), 'levelcheck')
    shutil.copy2(LEVELCHECK, private)
    LEVELCHECK = private
    if not keys:
        keys = [key(w, l) for w in BUILT_IN_WORLDS + PACK_WORLDS for l in range(1, 9)]

    def stored_time(path):
        with open(path) as f:
            return float(f.readline().split()[4])

    def work(k):
        world, level = (int(x) for x in k.split('-'))
        path = os.path.join(RUNS, k + '.txt')
        best = stored_time(path) if os.path.exists(path) else float('inf')
        limit = scaled(BUILT_IN_STARS[world][level - 1][0]) if world in BUILT_IN_STARS else 60
        for extra in (['--energy', '3', '--look', '0', '--beam', '100'], ['--energy', '1', '--beam', '40']):
            out = path + '.try'
            found = run_levelcheck(['search', '--world', str(world), '--level', str(level), '--out', out,
                                    '--limit', str(min(limit, best))] + extra)
            if found.get('result') == 'finished' and found['race_time'] < best - 1e-4:
                best = found['race_time']
                os.replace(out, path)
            elif os.path.exists(out):
                os.unlink(out)
        return k, best

    with concurrent.futures.ThreadPoolExecutor(max(1, (os.cpu_count() or 2) - 1)) as pool:
        for k, best in pool.map(work, keys):
            print('%s %.2f' % (k, best), flush=True)


if __name__ == '__main__':
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    if sys.argv[1] == 'design':
        cmd_design(sys.argv[2:])
    elif sys.argv[1] == 'improve':
        cmd_improve(sys.argv[2:])
    elif sys.argv[1] == 'emit':
        import emit
        emit.main(load_designs(), design)
    else:
        print(__doc__)
        sys.exit(2)

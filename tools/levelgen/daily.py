#!/usr/bin/env python3
"""Designs the daily world's 56 tracks, proves each can be finished with the level checker, and
writes them as the resources the game reads.

  daily.py design [ID ...]   design (or redesign) tracks, search a run for each, keep the accepted
                             designs in daily.json and the runs in tests/data/runs/daily-ID.txt
  daily.py emit              write assets/dailytracks/ID.json ({"data": hex}) and the step files in
                             tools/levelgen/daily/ from daily.json
  daily.py keys [ID ...]     search a keyboard run (full lean back, none or full forward) for each
                             emitted track into tests/data/runs/daily-ID-keys.txt, for scripts
Each track draws its features from one world's mix (the pool walks through all of them), with a
difficulty that rises along the pool; a good run should take well inside the one-star minute.
Star times come from the run as for the built-in levels: two stars at 1.25 times it, three at
1.02 times it plus 0.05 s. Needs a built tools/levelcheck (build/default).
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
import levelgen  # noqa: E402
from track import Track  # noqa: E402
from worlds import WORLDS  # noqa: E402

DESIGNS = os.path.join(HERE, 'daily.json')
STEPS = os.path.join(HERE, 'daily')
ASSETS = os.path.join(ROOT, 'assets', 'dailytracks')
RUNS = os.path.join(ROOT, 'tests', 'data', 'runs')
ONE_STAR = 60.0
# The ids of the pool, in the game's order.
IDS = ('awr6gc d0j8jd wcq1ky 81me3o wr7joe zye9ox 7128tz nif2cw llcmt5 3spct1 jnk97z bclba2 ireg0c 3lwj2z '
       'nukeny kypqyo xtgcv4 avubfo 050tbo vopjs3 jutt4a znk69u dm5n2x wxdbuw b8ubko 2mkybx 0oy7js vg2wsn '
       'bpw5pj 9uwplg 7rsvos hg44i7 ck9z89 1nux0m wkpnmc g4617y crulgv tvl9dq orvay8 tglkra ksvayd ahn498 '
       'v6i4q3 2l3nsp otv72g yhlp07 q52yze 2h19t8 dfjaud p03h3s o5oz8o x19ioq sdggaj svkbwy i64q0r 9wihhi').split()
THEMES = [2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22]


def target(index):
    """The time a good run should take: from 18 s to 30 s along the pool."""
    return 18.0 + 12.0 * (index % 8) / 7.0


def design(index, attempt, scale, ease=1.0):
    theme = WORLDS[THEMES[index % len(THEMES)]]
    rng = random.Random(424242 + index * 104729 + attempt * 1299709)
    d = (0.25 + 0.5 * index / (len(IDS) - 1)) * ease
    t = Track(-0.5, 0)
    t.seg(rng.uniform(3, 4.5), 0)
    budget = levelgen.SPEED * target(index) * scale
    names = [f for f, weight in theme['mix'] for _ in range(weight)]
    if ease < 0.5:
        names = [f for f in names if f not in (F.loopdrop, F.floaters)] or [F.bumps]
    traps = [f for f in theme['traps'] if ease >= 0.5 or f in (F.crevasse, F.bridge)] or [F.crevasse]
    trap_at = sorted(rng.uniform(0.3, 0.8) for _ in range(1 if index % 3 else 2))
    last = None
    while t.x < budget:
        if trap_at and t.x / budget >= trap_at[0]:
            trap_at.pop(0)
            rng.choice(traps)(t, max(d, 0.75 * ease), rng)
        else:
            feature = rng.choice(names)
            if feature is last:
                feature = rng.choice(names)
            feature(t, d, rng)
            last = feature
        F.flat(t, d, rng, rng.uniform(0.8, 2.0))
    t.finish()
    return t


def stars_of(time):
    return (ONE_STAR, round(time * 1.25, 1), round(time * 1.02 + 0.05, 1))


def check(index, track, out):
    t3 = target(index)
    with tempfile.NamedTemporaryFile('w', suffix='.steps', delete=False) as f:
        f.write(track.step_file(stars=(ONE_STAR, t3 * 1.25, t3)))
        path = f.name
    where = ['--steps', path]
    info = levelgen.run_levelcheck(['info'] + where)
    best = None
    if info.get('planks', 2000) < 1000 and info.get('render_planks', 2000) < 1000:
        for extra in ([], ['--look', '0', '--beam', '60'], ['--energy', '1', '--beam', '40']):
            candidate = out + '.try'
            found = levelgen.run_levelcheck(['search'] + where + ['--out', candidate, '--limit', '50'] + extra)
            if found.get('result') == 'finished' and (best is None or found['race_time'] < best['race_time']):
                best = found
                os.replace(candidate, out)
            if best is not None and best['race_time'] <= t3 * 1.1:
                break
    os.unlink(path)
    return best or {'result': 'unsolved'}, info


def solve(index, log):
    t3 = target(index)
    best = None
    for attempt in range(16):
        ease = 1.0 if attempt < 5 else (0.7 if attempt < 10 else 0.4)
        scale = 1.0
        for _ in range(3):
            track = design(index, attempt, scale, ease)
            out = os.path.join(tempfile.gettempdir(), 'daily-%d-%d.txt' % (index, os.getpid()))
            found, info = check(index, track, out)
            name = '%s attempt %d scale %.2f' % (IDS[index], attempt, scale)
            if not levelgen.sane(track, info) or found.get('result') != 'finished':
                log('%s: %s' % (name, 'bad geometry' if found.get('result') == 'finished' else 'unsolved'))
                break
            time = found['race_time']
            log('%s: %.2f s (aim %.1f)' % (name, time, t3))
            entry = dict(attempt=attempt, scale=scale, ease=ease, time=time, run=open(out).read())
            if best is None or abs(time - t3) < abs(best['time'] - t3):
                best = entry
            if time <= 45 and abs(time - t3) <= 0.2 * t3:
                return best
            scale *= t3 / time
        if best is not None and best['time'] <= 45:
            return best
    return best


def load():
    if os.path.exists(DESIGNS):
        with open(DESIGNS) as f:
            return json.load(f)
    return {}


def cmd_design(ids):
    designs = load()
    todo = [IDS.index(i) for i in ids] if ids else [i for i, k in enumerate(IDS) if k not in designs]
    private = os.path.join(tempfile.mkdtemp(prefix='daily-'), 'levelcheck')
    shutil.copy2(levelgen.LEVELCHECK, private)
    levelgen.LEVELCHECK = private
    jobs = int(os.environ.get('DAILY_JOBS', max(1, (os.cpu_count() or 2) // 2)))

    def log(text):
        print(text, flush=True)

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        futures = {pool.submit(solve, i, log): i for i in todo}
        for future in concurrent.futures.as_completed(futures):
            i = futures[future]
            entry = future.result()
            if entry is None:
                log('%s: NO DESIGN' % IDS[i])
                continue
            designs[IDS[i]] = {k: v for k, v in entry.items() if k != 'run'}
            with open(os.path.join(RUNS, 'daily-%s.txt' % IDS[i]), 'w') as f:
                f.write(entry['run'])
            with open(DESIGNS, 'w') as f:
                json.dump(designs, f, indent=1, sort_keys=True)


def cmd_emit():
    designs = load()
    os.makedirs(STEPS, exist_ok=True)
    os.makedirs(ASSETS, exist_ok=True)
    for index, track_id in enumerate(IDS):
        d = designs.get(track_id)
        if d is None:
            print('%s: no design' % track_id)
            continue
        track = design(index, d['attempt'], d['scale'], d.get('ease', 1.0))
        path = os.path.join(STEPS, track_id + '.steps')
        with open(path, 'w') as f:
            f.write('# daily track %s, written by daily.py emit\n' % track_id)
            f.write(track.step_file(stars=stars_of(d['time'])))
        hexa = subprocess.run([levelgen.LEVELCHECK, 'pack', '--steps', path], capture_output=True, text=True,
                              check=True).stdout.strip()
        with open(os.path.join(ASSETS, track_id + '.json'), 'w') as f:
            json.dump({'data': hexa}, f)
            f.write('\n')


def keys_run(track_id):
    """The fastest keyboard run of the searches tried, kept in the runs folder; its race time."""
    steps = os.path.join(STEPS, track_id + '.steps')
    out = os.path.join(RUNS, 'daily-%s-keys.txt' % track_id)
    candidate = os.path.join(tempfile.gettempdir(), 'daily-keys-%s-%d.txt' % (track_id, os.getpid()))
    best = None
    for extra in ([], ['--look', '0', '--beam', '60'], ['--energy', '1', '--beam', '40'], ['--towards-finish', '--beam', '60'],
                  ['--beam', '150', '--look', '60']):
        found = levelgen.run_levelcheck(['search', '--steps', steps, '--keys', '--limit', '59', '--out', candidate]
                                        + extra)
        if found.get('result') == 'finished' and (best is None or found['race_time'] < best):
            best = found['race_time']
            os.replace(candidate, out)
        if best is not None and best <= 45:
            break
    return best


def cmd_keys(ids):
    todo = ids or IDS
    private = os.path.join(tempfile.mkdtemp(prefix='daily-'), 'levelcheck')
    shutil.copy2(levelgen.LEVELCHECK, private)
    levelgen.LEVELCHECK = private
    jobs = int(os.environ.get('DAILY_JOBS', max(1, (os.cpu_count() or 2) // 2)))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for track_id, time in zip(todo, pool.map(keys_run, todo)):
            print('%s: %s' % (track_id, 'NO KEYBOARD RUN' if time is None else '%.2f s' % time), flush=True)


if __name__ == '__main__':
    if len(sys.argv) >= 2 and sys.argv[1] == 'design':
        cmd_design(sys.argv[2:])
    elif len(sys.argv) >= 2 and sys.argv[1] == 'emit':
        cmd_emit()
    elif len(sys.argv) >= 2 and sys.argv[1] == 'keys':
        cmd_keys(sys.argv[2:])
    else:
        print(__doc__)
        sys.exit(2)

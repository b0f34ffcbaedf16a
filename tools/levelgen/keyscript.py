#!/usr/bin/env python3
"""Turns a keyboard run (levelcheck search --keys: throttle, brake, release and full leans only)
into the program's script commands that ride it from "Touch to start".

  keyscript.py RUN    prints keydown/keyup/wait lines; the first keydown starts the race

Up is the throttle, Down the brake, Left leans back (tilt 0.5) and Right forward (tilt -0.5). The
script that uses them must reach the race's first frame on an accelerometer reading (see
docs/architecture.md), or the leans meet other readings and the ride goes elsewhere.
"""
import sys

LEANS = {0.5: 'Left', -0.5: 'Right'}


def convert(text):
    events = {}
    for line in text.splitlines():
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        parts = line.split()
        frame = int(parts[0])
        if parts[1] == 'touch':
            key = 'Up' if int(parts[2]) >= 284 else 'Down'
            events.setdefault(frame, []).append(('pedal', key))
        elif parts[1] == 'end':
            events.setdefault(frame, []).append(('pedal', None))
        elif parts[1] == 'tilt':
            tilt = float(parts[2])
            if tilt not in LEANS and tilt != 0:
                raise SystemExit('not a keyboard run: tilt %s at frame %d' % (parts[2], frame))
            events.setdefault(frame, []).append(('lean', LEANS.get(tilt)))
        else:
            raise SystemExit('unknown input at frame %d: %s' % (frame, line))
    out = []
    held = {'pedal': None, 'lean': None}
    last = 0
    for frame in sorted(events):
        if frame > last:
            out.append('wait %.4f' % ((frame - last) / 60.0))
            last = frame
        for kind, key in events[frame]:
            if held[kind] == key:
                continue
            if held[kind]:
                out.append('keyup ' + held[kind])
            if key:
                out.append('keydown ' + key)
            held[kind] = key
    return out, held


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    with open(sys.argv[1]) as f:
        lines, held = convert(f.read())
    print('\n'.join(lines))


if __name__ == '__main__':
    main()

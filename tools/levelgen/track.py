"""Track descriptions made of builder steps, written as step files and as C++ step lists.

A Track collects features (slopes, bumps, jumps, loops, arcs, bridges) as the steps of the race's
track builders: polylines, appended polylines, arcs, elliptic arcs, joint roundings and mode
switches. Its position and heading are followed so features join where the last one ended.
"""
import math
import struct


def f32(v):
    return struct.unpack('f', struct.pack('f', v))[0]


def num(v):
    """Shortest decimal text that reads back as the same single-precision value."""
    v = f32(v)
    if v == 0:
        return '0'
    for digits in range(1, 10):
        text = '%.*g' % (digits, v)
        if f32(float(text)) == v:
            if 'e' in text:
                text = '%.*f' % (max(0, digits - int(math.floor(math.log10(abs(v)))) - 1), v)
                if f32(float(text)) != v:
                    text = '%.9g' % v
            return text
    return '%.9g' % v


class Angle:
    """An angle written as a fraction of pi, so C++ and step files compute it the same way."""

    def __init__(self, num_, den=1):
        self.n, self.d = num_, den

    def value(self):
        return self.n * math.pi / self.d

    def cpp(self):
        if self.d == 1:
            return 'pi(%s)' % _plain(self.n)
        return 'pi(%s, %s)' % (_plain(self.n), _plain(self.d))


def _plain(x):
    return str(int(x)) if float(x).is_integer() else repr(float(x))


class Track:
    def __init__(self, x0, y0):
        self.steps = []
        self.pending = None  # [first point, offsets...] of the polyline being laid
        self.x, self.y = x0, y0
        self.heading = 0.0
        self.start = (x0, y0)
        self.mode = 0
        self.next_gap = None
        self.opened = False
        self.planks = 0
        self.roundings = []  # (hollow radius, hollow angle, crest radius, crest angle) of the polyline

    # --- polylines -------------------------------------------------------------------------
    def _ensure(self):
        if self.pending is None:
            if not self.opened:
                self.pending = [(self.start[0], self.start[1])]
            else:
                gap = self.next_gap or (0.0, 0.0)
                self.pending = [gap]
                self.next_gap = None

    def seg(self, dx, dy):
        self._ensure()
        self.pending.append((f32(dx), f32(dy)))
        self.x += dx
        self.y += dy
        self.heading = math.atan2(dy, dx)
        return self

    def segs(self, offsets):
        for dx, dy in offsets:
            self.seg(dx, dy)
        return self

    def round_with(self, hollow=None, crest=None):
        """Roundings run over the current polyline when it is closed: hollow (r, Angle), crest (r, Angle)."""
        self.pending_round = (hollow, crest)
        return self

    def flush(self):
        if self.pending is None:
            return
        kind = 'poly' if not self.opened else 'append'
        self.steps.append((kind, list(self.pending)))
        n = len(self.pending) - 1
        self.planks += n
        self.opened = True
        rounding = getattr(self, 'pending_round', None)
        if rounding and n > 1:
            hollow, crest = rounding
            offsets = self.pending[1:]
            turns = [math.atan2(by, bx) - math.atan2(ay, ax) for (ax, ay), (bx, by) in zip(offsets, offsets[1:])]
            safe = self._safe_radius(offsets)
            looked_at = n
            if hollow:
                angle = self._fan_angle([d for d in turns if d > 0], hollow[1])
                self.steps.append(('round', looked_at, f32(min(hollow[0], safe)), angle))
                looked_at += self._inserted([d for d in turns if d > 0], angle.value())
            if crest:
                angle = self._fan_angle([-d for d in turns if d < 0], crest[1])
                self.steps.append(('round', looked_at, -f32(min(crest[0], safe)), Angle(-angle.n, angle.d)))
        self.pending = None
        self.pending_round = None

    FAN_ANGLES = (18, 21, 19, 24, 30, 16, 15, 20, 22, 27)

    @classmethod
    def _fan_angle(cls, turns, preferred):
        """A largest turn left unrounded for which no joint's last fan plank meets its neighbour at a
        near-parallel angle (a remaining turn just above the largest turn), which would throw the
        cut far along the next plank."""
        for den in (preferred.d,) + cls.FAN_ANGLES:
            alpha = math.pi / den
            if all(d / alpha <= 0.98 or 0.2 <= (d / alpha) % 1 <= 0.97 for d in turns):
                return Angle(1, den)
        return preferred

    @staticmethod
    def _inserted(turns, alpha):
        return sum(max(0, math.ceil(d / alpha - 1e-9) - 1) for d in turns if d / alpha > 1)

    @staticmethod
    def _safe_radius(offsets):
        """The largest rounding radius whose cuts stay within a third of each plank at a joint."""
        safe = 10.0
        for (ax, ay), (bx, by) in zip(offsets, offsets[1:]):
            turn = abs(math.atan2(by, bx) - math.atan2(ay, ax))
            if turn < 1e-6:
                continue
            shortest = min(math.hypot(ax, ay), math.hypot(bx, by))
            safe = min(safe, 0.25 * shortest / math.tan(turn / 2))
        return max(0.05, math.floor(safe * 100) / 100)

    def gap(self, gx, gy):
        """The next piece starts this far from where the track ends (a jump or a drop)."""
        self.flush()
        self.next_gap = (f32(gx), f32(gy))
        self.x += gx
        self.y += gy
        return self

    def set_mode(self, m):
        if m == self.mode:
            return self
        self.flush()
        self.steps.append(('mode', m))
        self.mode = m
        return self

    # --- arcs ------------------------------------------------------------------------------
    def arc(self, n, radius, angle, off=(0.0, 0.0), heading=None):
        """n planks turning by angle (an Angle) from the current heading (or the given one)."""
        self.flush()
        assert self.opened
        radius = abs(radius) if angle.value() >= 0 else -abs(radius)
        h = self.heading if heading is None else heading
        sx, sy = off
        ref = (f32(sx), f32(sy), f32(sx + math.cos(h)), f32(sy + math.sin(h)))
        self.steps.append(('arc', n, ref, radius, angle))
        a = angle.value()
        step = a / n
        chord = step * radius
        self.x += sx
        self.y += sy
        th = math.atan2(ref[3] - ref[1], ref[2] - ref[0])
        for k in range(n):
            self.x += chord * math.cos(th + k * step)
            self.y += chord * math.sin(th + k * step)
        last = th + (n - 1) * step
        self.heading = last if chord > 0 else last + math.pi
        self.planks += n
        return self

    def ellipse(self, radius, angle, vscale, heading=None):
        self.flush()
        radius = abs(radius) if angle.value() >= 0 else -abs(radius)
        h = self.heading if heading is None else heading
        ref = (0.0, 0.0, f32(math.cos(h)), f32(math.sin(h)))
        self.steps.append(('ellipse', ref, radius, angle, vscale))
        a = angle.value()
        step = a / 25
        chord = step * radius
        th = math.atan2(ref[3], ref[2])
        dx = dy = 0
        for k in range(25):
            dx = chord * math.cos(th + k * step)
            dy = vscale * chord * math.sin(th + k * step)
            self.x += dx
            self.y += dy
        self.heading = math.atan2(dy, dx)
        self.planks += 25
        return self

    def finish(self):
        """The level final straight: its start is the finish."""
        self.set_mode(0)
        self.flush()
        self.seg(10, 0)
        self.flush()
        return self

    # --- output ----------------------------------------------------------------------------
    def step_file(self, stars=None):
        out = []
        if stars:
            out.append('stars %s %s %s' % tuple(num(s) for s in stars))
        for s in self.steps:
            k = s[0]
            if k == 'mode':
                out.append('mode %d' % s[1])
            elif k in ('poly', 'append'):
                out.append(k + ' ' + ' '.join('%s %s' % (num(x), num(y)) for x, y in s[1]))
            elif k == 'round':
                out.append('round %d %s %s' % (s[1], num(s[2]), num(s[3].value())))
            elif k == 'arc':
                out.append('arc %d %s %s' % (s[1], ' '.join(num(v) for v in s[2]), ' '.join(
                    [num(s[3]), num(s[4].value())])))
            elif k == 'ellipse':
                out.append('ellipse %s %s %s %s' % (' '.join(num(v) for v in s[1]), num(s[2]), num(s[3].value()),
                                                    num(s[4])))
        return '\n'.join(out) + '\n'

    def cpp(self, name):
        """The C++ step list: point arrays first, then the steps."""
        arrays = []
        steps = []
        pieces = 0

        def pt(x, y):
            return '{%s, %s}' % (cf(x), cf(y))

        for s in self.steps:
            k = s[0]
            if k == 'mode':
                steps.append('mode(%d)' % s[1])
            elif k in ('poly', 'append'):
                pieces += 1
                arr = '%sP%d' % (name, pieces)
                pts = [pt(x, y) for x, y in s[1]]
                lines = []
                for i in range(0, len(pts), 4):
                    lines.append("    " + ", ".join(pts[i:i + 4]) + ",")
                arrays.append('constexpr Ponto %s[] = {\n%s\n};' % (arr, '\n'.join(lines)))
                steps.append('%s(%s)' % ('polyline' if k == 'poly' else 'append', arr))
            elif k == 'round':
                steps.append('rounding(%d, %s, %s)' % (s[1], cf(s[2]), s[3].cpp()))
            elif k == 'arc':
                r = s[2]
                steps.append('arc(%d, %s, %s, %s, %s)' % (s[1], pt(r[0], r[1]), pt(r[2], r[3]), cf(s[3]), s[4].cpp()))
            elif k == 'ellipse':
                r = s[1]
                steps.append('ellipse(%s, %s, %s, %s, %s)' % (pt(r[0], r[1]), pt(r[2], r[3]), cf(s[2]), s[3].cpp(),
                                                               cf(s[4])))
        body = '\n'.join(arrays)
        body += '\nconstexpr LevelStep %s[] = {\n%s\n};' % (name, '\n'.join('    %s,' % s for s in steps))
        return body


def cf(v):
    t = num(v)
    if '.' not in t and 'e' not in t:
        return t
    return t + 'f'

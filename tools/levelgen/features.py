"""The features levels are made of, each laid on a Track from where the last one ended, level.

Every feature takes the difficulty d (0 easy to 1 hard) and a random source, and leaves the track
heading level so any feature may follow any other.
"""
import math

from track import Angle

HOLLOW = (0.6, Angle(1, 21))
CREST = (0.6, Angle(1, 21))
SOFT = (1.0, Angle(1, 21))


def lerp(a, b, d):
    return a + (b - a) * d


def flat(t, d, r, length=None):
    t.seg(length or r.uniform(2, 4), 0)


def bumps(t, d, r):
    t.round_with(HOLLOW, CREST)
    for _ in range(r.randint(1, 3)):
        w = r.uniform(1.8, 2.8)
        h = lerp(0.3, 0.9, d) * r.uniform(0.8, 1.2)
        t.segs([(w / 2, h), (w / 2, -h), (r.uniform(1.2, 2.2), 0)])
    t.flush()


def hill(t, d, r):
    h = lerp(0.8, 2.2, d) * r.uniform(0.8, 1.2)
    t.round_with(SOFT, SOFT)
    t.segs([(h * r.uniform(1.6, 2.4), h), (r.uniform(1, 2.5), 0), (h * r.uniform(1.6, 2.4), -h), (1.5, 0)])
    t.flush()


def valley(t, d, r):
    h = lerp(0.8, 2.0, d) * r.uniform(0.8, 1.2)
    t.round_with(SOFT, SOFT)
    t.segs([(h * r.uniform(1.5, 2.2), -h), (r.uniform(1, 2), 0), (h * r.uniform(1.8, 2.5), h), (1.5, 0)])
    t.flush()


def washboard(t, d, r):
    a = lerp(0.06, 0.12, d)
    t.flush()
    for _ in range(r.randint(4, 7)):
        t.segs([(0.3, a), (0.3, -a)])
    t.seg(1.5, 0)
    t.flush()


def jump(t, d, r):
    h = lerp(0.5, 1.0, d) * r.uniform(0.8, 1.2)
    g = lerp(1.5, 4.5, d) * r.uniform(0.8, 1.2)
    t.round_with(HOLLOW, None)
    t.segs([(1.0, 0), (1.5, h), (0.3, 0)])
    t.gap(g, -h * r.uniform(0.3, 0.9))
    t.round_with(HOLLOW, CREST)
    t.segs([(2, -0.5), (2.5, 0)])
    t.flush()


def drop(t, d, r):
    h = lerp(0.8, 2.5, d) * r.uniform(0.8, 1.2)
    t.seg(1, 0)
    t.gap(0.4, -h)
    t.seg(3, 0)


def stairs(t, d, r):
    h = lerp(0.3, 0.6, d)
    t.seg(1, 0)
    for _ in range(r.randint(2, 4)):
        t.gap(0.3, -h)
        t.seg(r.uniform(1.2, 1.8), 0)
    t.seg(1.5, 0)


def crevasse(t, d, r):
    """A gap in level ground: too wide to roll over, narrow enough to hop with a lean."""
    g = lerp(1.2, 1.9, d) * r.uniform(0.9, 1.05)
    t.seg(1.5, 0)
    t.gap(g, 0)
    t.seg(3, 0)


def bridge(t, d, r):
    """Free-standing planks over a gap, with a break in the middle."""
    g = lerp(1.2, 1.9, d) * r.uniform(0.9, 1.05)
    t.seg(1, 0)
    t.set_mode(1)
    t.seg(r.uniform(2, 3.5), 0)
    t.gap(g, 0)
    t.seg(r.uniform(2, 3.5), 0)
    t.set_mode(0)
    t.seg(1.5, 0)


def loopdrop(t, d, r):
    """Three quarters of a loop, then a drop onto a ramp below."""
    rad = lerp(0.7, 0.9, d)
    t.seg(1, 0)
    t.set_mode(1)
    t.seg(1.5, 0)
    t.arc(25, rad, Angle(3, 2), off=(0.4, -0.1))
    t.set_mode(0)
    t.gap(0.3, -1.5)
    t.round_with(HOLLOW, None)
    t.segs([(3, -1.0), (3, 0)])
    t.flush()


def floaters(t, d, r):
    """Floating platforms, hopped from one to the next."""
    t.seg(1, 0)
    t.set_mode(1)
    for _ in range(r.randint(2, 3)):
        t.round_with(HOLLOW, None)
        t.segs([(1.2, 0), (1.0, lerp(0.3, 0.6, d)), (0.3, 0)])
        t.gap(lerp(1.0, 2.5, d), -lerp(0.3, 0.7, d))
        t.round_with(HOLLOW, CREST)
        t.segs([(1.5, -0.3), (1.5, 0)])
    t.set_mode(0)
    t.seg(1.5, 0)
    t.flush()


def arc_hill(t, d, r):
    """A round hill of three circular arcs: hollow, crest, hollow."""
    a = lerp(0.15, 0.3, d) * r.uniform(0.85, 1.15)
    rad = lerp(4, 6, d) * r.uniform(0.8, 1.2)
    t.arc(10, rad * 0.5, Angle(a, 1))
    t.arc(20, rad, Angle(-2 * a, 1))
    t.arc(10, rad * 0.5, Angle(a, 1))
    t.seg(1.5, 0)


def arc_valley(t, d, r):
    a = lerp(0.12, 0.28, d) * r.uniform(0.85, 1.15)
    rad = lerp(4, 6, d) * r.uniform(0.8, 1.2)
    t.arc(10, rad * 0.5, Angle(-a, 1))
    t.arc(20, rad, Angle(2 * a, 1))
    t.arc(10, rad * 0.5, Angle(-a, 1))
    t.seg(1.5, 0)


def _ellipse_shape(t, d, r, sign):
    a = lerp(0.16, 0.26, d) * r.uniform(0.85, 1.15)
    vs = lerp(1.0, 1.6, d) * r.uniform(0.9, 1.1)
    rad = lerp(6, 9, d) * r.uniform(0.85, 1.15)
    theta = sign * a * math.pi
    entry = math.atan2(vs * math.sin(theta), math.cos(theta))
    t.arc(10, rad * 0.4, Angle(entry / math.pi, 1))
    t.ellipse(rad, Angle(-2 * sign * a, 1), vs, heading=theta)
    t.arc(10, rad * 0.4, Angle(-t.heading / math.pi, 1))
    t.seg(1.5, 0)


def dune(t, d, r):
    _ellipse_shape(t, d, r, 1)


def wave(t, d, r):
    _ellipse_shape(t, d, r, -1)

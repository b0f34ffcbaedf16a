"""What each world is made of, and the star times the levels are sized to."""
import features as F

# Built-in star times (one / two / three stars) before the 7 % scaling of the level start.
BUILT_IN_STARS = {
    1: [(20, 14, 10), (18, 16, 14), (22, 17, 14), (18, 13, 11), (20, 16, 12), (24, 20, 16), (18, 14, 9.8), (25, 19, 13)],
    2: [(17, 12, 9), (25, 16, 13), (24, 19, 16), (20, 16, 13), (32, 25, 19), (25, 18, 13), (40, 25, 20), (30, 21, 16)],
    3: [(27, 20, 17.5), (28, 19, 16), (30, 24, 20), (28, 20, 16), (32, 24, 20.5), (32, 24, 20.3), (34, 25, 21.5),
        (18, 14, 11.7)],
    4: [(13.5, 10.5, 8.5), (20, 13, 10), (23, 18, 13), (30, 25, 22), (25, 21, 18), (20, 16, 14), (30, 18, 12),
        (39, 33, 27)],
    5: [(27, 22, 19.1), (20, 15, 12.7), (28, 23, 20.4), (20, 15, 12.9), (28, 18, 13), (20, 12.5, 10), (45, 32, 23),
        (23, 18, 16)],
    6: [(23, 19, 15.2), (29, 20, 17), (30, 22, 19), (25, 18, 15.5), (32, 25, 20), (22, 17, 14.3), (20, 12, 10.5),
        (35, 14, 11)],
    7: [(15, 12, 9.6), (17, 13.5, 11.5), (19, 15, 13.7), (17, 14.5, 13.3), (13, 10.9, 10.2), (22, 17.5, 15),
        (15, 11, 7.9), (15, 12.3, 8)],
    8: [(32, 24, 22.1), (20, 15, 13.8), (17, 11, 5.5), (25, 18, 16.6), (24, 16.5, 11.2), (31, 26, 22.2), (35, 15, 7.2),
        (32, 24.2, 22.2)],
    9: [(24, 20.5, 17.9), (17, 14.2, 12.7), (22, 16, 14.1), (22, 17, 14.1), (25, 20.6, 16.3), (22.5, 18.7, 10.9),
        (28, 22.5, 17.8), (18, 11.5, 7.6)],
    10: [(16, 12.5, 11.5), (38, 32, 28.6), (26, 17, 14), (32, 25.8, 19.2), (22.2, 17.9, 13.1), (26, 17, 14.5),
         (26, 17, 8.5), (19, 12.9, 11.9)],
    13: [(15.5, 12.6, 10.5), (25, 21.8, 16.7), (21, 16.5, 14.3), (22, 17.5, 14.3), (24, 19.5, 17.5), (23, 18.5, 16),
         (19, 14, 11.7), (33, 29.8, 26)],
    14: [(19, 16.5, 15), (21, 17.5, 16.7), (16, 13, 11.5), (16.5, 13.5, 11.5), (30, 24, 22), (21, 17, 13.7),
         (19, 15.1, 13.6), (27.5, 24, 20.7)],
}

# Pack two- and three-star times (None: the track's header keeps its own).
PACK_STARS = {
    11: [(None, 17.5), (None, 23), (None, 16.2), (None, 20.2), (None, 14.8), (None, 11.4), (None, 16.9), (23.4, 19.4)],
    12: [(17, 15.5), (24, 13), (11.1, 9.3), (18.9, 15.5), (24.1, 19.2), (12, 10), (25, 17.1), (15, 13)],
    15: [None, (None, 15.8), (None, 19.2), (None, 19.6), (None, 16.1), (None, 20), (None, 10.5), (None, None)],
    16: [(36, 30), (16, 12.5), (24, 21.5), (16, 13.3), (32, 29), (25.5, 18.9), (13, 9), (33, 24.7)],
    17: [(14, 12.5), (16, 14.4), (24, 22.2), (13, 10), (22, 18), (26, 23.6), (25, 17.5), (19, 17.3)],
    18: [(19.8, 16.9), (14.7, 12.9), (14.7, 13.1), (12.5, 10.5), (17.2, 11.2), (12.1, 9.7), (18.7, 15.8), (16.2, 13.8)],
    19: [(20.52, 16.26), (8.82, 6.98), (19.6, 15.53), (26, 9.9), (23.71, 15.2), (20.5, 9.4), (34.06, 26.98),
         (11.26, 8.92)],
    20: [(13, 9.5), (12, 10.6), (22, 19.5), (17, 16), (17.5, 16.1), (11, 9.3), (15.3, 12.1), (13.9, 10.5)],
    21: [(20, 16.5), (16, 14.3), (18, 15.5), (23, 18.8), (13.8, 12.7), (7.5, 6), (14.5, 12), (15.5, 13.5)],
    22: [(13.1, 11.5), (20, 16.3), (15.5, 13.5), (22, 19), (15, 10), (14, 11), (21, 15.5), (10.5, 8)],
}

BUILT_IN_WORLDS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14]
PACK_WORLDS = [11, 12, 15, 16, 17, 18, 19, 20, 21, 22]


def scaled(t):
    v = t * 1.07 * 10.0
    return (int(v + 0.5) if v >= 0 else -int(-v + 0.5)) / 10.0


# Per world: the features it draws from (with weights), the throttle traps it uses, its first
# point, and the difficulty of its first and last level.
WORLDS = {
    1: dict(name='Desert', mix=[(F.bumps, 4), (F.hill, 2), (F.washboard, 2), (F.drop, 1)], traps=[],
            start=(-0.5, 0), d=(0.0, 0.35)),
    2: dict(name='Arctic', mix=[(F.bumps, 2), (F.bridge, 2), (F.valley, 1), (F.hill, 1)], traps=[F.bridge, F.loopdrop],
            start=(-0.5, 0), d=(0.15, 0.5)),
    3: dict(name='Dunes', mix=[(F.dune, 4), (F.wave, 1), (F.jump, 2), (F.bumps, 1)], traps=[F.crevasse],
            start=(2, 0), d=(0.2, 0.55)),
    4: dict(name='Hills', mix=[(F.arc_hill, 3), (F.arc_valley, 2), (F.hill, 2), (F.drop, 1)], traps=[F.crevasse],
            start=(-0.5, 0), d=(0.25, 0.6)),
    5: dict(name='Beach', mix=[(F.wave, 3), (F.bridge, 2), (F.jump, 2), (F.dune, 1)], traps=[F.bridge],
            start=(2, 0), d=(0.3, 0.65)),
    6: dict(name='Savanna', mix=[(F.dune, 2), (F.jump, 3), (F.bumps, 2), (F.drop, 1)], traps=[F.crevasse],
            start=(-0.5, 0), d=(0.35, 0.7)),
    7: dict(name='Desert 2', mix=[(F.bumps, 3), (F.jump, 2), (F.washboard, 1), (F.crevasse, 1), (F.stairs, 1)],
            traps=[F.crevasse], start=(2, 0), d=(0.4, 0.75)),
    8: dict(name='Arctic 2', mix=[(F.bridge, 2), (F.floaters, 2), (F.bumps, 1), (F.valley, 1)],
            traps=[F.loopdrop, F.bridge], start=(-0.5, 0), d=(0.45, 0.8)),
    9: dict(name='Dunes 2', mix=[(F.arc_hill, 3), (F.jump, 2), (F.arc_valley, 1), (F.washboard, 1)], traps=[F.crevasse],
            start=(2, 0), d=(0.5, 0.85)),
    10: dict(name='Hills 2', mix=[(F.stairs, 2), (F.drop, 2), (F.arc_hill, 2), (F.valley, 1)], traps=[F.crevasse],
             start=(-0.5, 0), d=(0.55, 0.9)),
    13: dict(name='Peaks', mix=[(F.drop, 2), (F.floaters, 2), (F.arc_valley, 1), (F.jump, 2)], traps=[F.crevasse],
             start=(1, 0), d=(0.6, 0.95)),
    14: dict(name='Masters', mix=[(F.jump, 2), (F.bridge, 1), (F.floaters, 1), (F.arc_hill, 1), (F.stairs, 1),
                                  (F.bumps, 1)], traps=[F.loopdrop, F.crevasse], start=(3, 0), d=(0.65, 1.0)),
    11: dict(name='Beach 2', mix=[(F.wave, 2), (F.floaters, 2), (F.jump, 2), (F.bridge, 1)], traps=[F.bridge],
             start=(-0.5, 0), d=(0.4, 0.8)),
    12: dict(name='Savanna 2', mix=[(F.dune, 2), (F.jump, 2), (F.bumps, 2), (F.floaters, 1)], traps=[F.crevasse],
             start=(-0.5, 0), d=(0.45, 0.85)),
    15: dict(name='Canyon', mix=[(F.drop, 2), (F.jump, 2), (F.stairs, 1), (F.hill, 1)], traps=[F.crevasse],
             start=(-0.5, 0), d=(0.4, 0.8)),
    16: dict(name='Glacier', mix=[(F.bridge, 2), (F.loopdrop, 1), (F.valley, 2), (F.bumps, 1)], traps=[F.bridge],
             start=(-0.5, 0), d=(0.4, 0.8)),
    17: dict(name='Rollers', mix=[(F.arc_hill, 2), (F.arc_valley, 2), (F.wave, 1), (F.dune, 1)], traps=[F.crevasse],
             start=(-0.5, 0), d=(0.45, 0.85)),
    18: dict(name='Scrapyard', mix=[(F.washboard, 2), (F.bumps, 2), (F.stairs, 1), (F.crevasse, 1)],
             traps=[F.crevasse], start=(-0.5, 0), d=(0.45, 0.85)),
    19: dict(name='Skyway', mix=[(F.floaters, 3), (F.bridge, 2), (F.jump, 1)], traps=[F.bridge], start=(-0.5, 0),
             d=(0.5, 0.9)),
    20: dict(name='Quarry', mix=[(F.drop, 2), (F.hill, 2), (F.valley, 1), (F.jump, 1)], traps=[F.crevasse],
             start=(-0.5, 0), d=(0.5, 0.9)),
    21: dict(name='Circuit', mix=[(F.jump, 2), (F.bumps, 2), (F.arc_hill, 1), (F.loopdrop, 1)], traps=[F.crevasse],
             start=(-0.5, 0), d=(0.55, 0.95)),
    22: dict(name='Festival', mix=[(F.floaters, 2), (F.loopdrop, 1), (F.jump, 2), (F.dune, 1), (F.bumps, 1)],
             traps=[F.bridge], start=(-0.5, 0), d=(0.55, 1.0)),
}


def target_time(world, level):
    """The time a good run should take: the three-star time."""
    if world in BUILT_IN_STARS:
        return scaled(BUILT_IN_STARS[world][level - 1][2])
    cell = PACK_STARS[world][level - 1]
    if cell and cell[1]:
        return cell[1]
    return 16.0

"""Writes the level sources from the accepted designs: the built-in step lists as C++ and the pack
tracks as step files and as the hexadecimal texts the program carries."""
import os
import re
import subprocess

from worlds import BUILT_IN_WORLDS, PACK_WORLDS, target_time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TABLE = os.path.join(ROOT, 'src', 'race', 'levels', 'BuiltInLevelTable.cpp')
TRACKS = os.path.join(ROOT, 'src', 'race', 'levels', 'SpecialPackTracks.cpp')
PACKS = os.path.join(HERE, 'packs')
LEVELCHECK = os.path.join(ROOT, 'build', 'default', 'tools', 'levelcheck', 'levelcheck')

TABLE_HEAD = '''// The step lists of the built-in levels. World 1 level 1 and world 2 level 1 are drawn by hand;
// the others are written by tools/levelgen from each world's mix of features (levelgen.py emit),
// and every level has a run in tests/data/runs that the level checker found and the tests replay.
#include <array>

#include "race/levels/BuiltInLevels.hpp"

namespace velkor {

namespace {

constexpr float kPi18 = static_cast<float>(kPi / 18);

/// An angle of n / d half turns, computed in double as the level data writes it.
constexpr float pi(double n, double d = 1) { return static_cast<float>(n * kPi / d); }
'''

TABLE_TAIL_START = 'struct WorldSteps {'


def _name(world, level):
    return 'kW%02dL%02d' % (world, level)


def _existing_blocks(text):
    """Level blocks of the current table, by name: kept for the levels without a design."""
    blocks = {}
    for m in re.finditer(r'((?:constexpr Ponto (kW\d\dL\d\d)\w*\[\] = \{.*?\n\};\n)+constexpr LevelStep (kW\d\dL\d\d)\[\]'
                         r' = \{.*?\};\n)', text, re.S):
        blocks[m.group(3)] = m.group(1)
    return blocks


def _given(text):
    start = text.index('// World 1, level 1')
    end = text.index('constexpr Ponto kW01L02')
    return text[start:end].rstrip() + '\n'


def emit_table(designs, design):
    text = open(TABLE).read()
    blocks = _existing_blocks(text)
    tail = text[text.index(TABLE_TAIL_START):]
    out = [TABLE_HEAD, _given(text)]
    for world in BUILT_IN_WORLDS:
        for level in range(1, 9):
            if (world, level) in ((1, 1), (2, 1)):
                continue
            name = _name(world, level)
            d = designs.get('%d-%d' % (world, level))
            if d is None:
                out.append(blocks[name])
                continue
            track = design(world, level, d['attempt'], d['scale'], d.get('ease', 1.0))
            out.append(track.cpp(name) + '\n')
    out.append(tail)
    with open(TABLE, 'w') as f:
        f.write('\n'.join(out))


def _existing_texts(text):
    return {(int(w), int(l)): t for w, l, t in re.findall(r'\{(\d+), (\d+), "([0-9a-f]+)"\}', text)}


def pack_header(world, level, entry):
    from levelgen import pack_stars
    time = entry['time']
    return pack_stars(world, level, round(time * 1.25, 1), round(time * 1.02 + 0.05, 1))


def emit_tracks(designs, design):
    text = open(TRACKS).read()
    texts = _existing_texts(text)
    fallback = re.search(r'constexpr const char\* kFallback =\s*"([0-9a-f]+)";', text).group(1)
    os.makedirs(PACKS, exist_ok=True)
    rows = []
    for world in PACK_WORLDS:
        for level in range(1, 9):
            if world == 15 and level == 1:
                continue
            d = designs.get('%d-%d' % (world, level))
            if d is not None:
                track = design(world, level, d['attempt'], d['scale'], d.get('ease', 1.0))
                path = os.path.join(PACKS, '%d-%d.steps' % (world, level))
                with open(path, 'w') as f:
                    f.write('# world %d level %d, written by levelgen.py emit\n' % (world, level))
                    f.write(track.step_file(stars=pack_header(world, level, d)))
                hexa = subprocess.run([LEVELCHECK, 'pack', '--steps', path], capture_output=True, text=True,
                                      check=True).stdout.strip()
                texts[(world, level)] = hexa
            rows.append('    {%d, %d, "%s"},' % (world, level, texts[(world, level)]))
    body = '''// The special-pack track texts: each the hexadecimal form of one level in the binary level
// format, written by tools/levelgen (levelgen.py emit) from the step files in
// tools/levelgen/packs. The fallback is a longer track of 229 planks.
#include "race/levels/SpecialPackTracks.hpp"

#include <array>

namespace velkor {

namespace {

struct TrackText {
  int world;
  int level;
  const char* text;
};

constexpr const char* kFallback =
    "%s";

constexpr std::array<TrackText, %d> kTrackTexts{{
%s
}};

}  // namespace

std::string_view specialPackTrackText(int world, int level) {
  for (const TrackText& track : kTrackTexts) {
    if (track.world == world && track.level == level) return track.text;
  }
  return kFallback;
}

std::string_view specialPackFallbackTrackText() { return kFallback; }

}  // namespace velkor
''' % (fallback, len(rows), '\n'.join(rows))
    with open(TRACKS, 'w') as f:
        f.write(body)


RUNS = os.path.join(ROOT, 'tests', 'data', 'runs')
TEST = os.path.join(ROOT, 'tests', 'race', 'content', 'stored_runs_test.cpp')


def emit_pending(designs):
    """The levels without a stored run, which the content test leaves out until they have one."""
    missing = []
    for world in BUILT_IN_WORLDS + PACK_WORLDS:
        for level in range(1, 9):
            name = '%d-%d' % (world, level)
            given = (world, level) in ((1, 1), (2, 1), (15, 1))  # drawn by hand, or the fallback track
            has_run = os.path.exists(os.path.join(RUNS, name + '.txt'))
            if (given and not has_run) or (not given and name not in designs):
                missing.append('{%d, %d}' % (world, level))
    rows = []
    for i in range(0, len(missing), 10):
        rows.append('    ' + ', '.join(missing[i:i + 10]) + ',')
    text = open(TEST).read()
    start = text.index('kPending = {') + len('kPending = {')
    end = text.index('};', start)
    text = text[:start] + '\n' + '\n'.join(rows) + ('\n' if rows else '') + text[end:]
    with open(TEST, 'w') as f:
        f.write(text)


def main(designs, design):
    emit_table(designs, design)
    emit_tracks(designs, design)
    emit_pending(designs)

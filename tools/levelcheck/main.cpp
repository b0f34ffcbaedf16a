// levelcheck: proves levels can be finished and turns step files into pack track texts; kUsage
// below lists its commands and options. Prints one JSON object (pack: one line of text). Bad
// options: one line on stderr, exit status 2.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "BeamSearch.hpp"
#include "LevelSource.hpp"
#include "StepFile.hpp"
#include "ToolInput.hpp"
#include "ToolThreads.hpp"
#include "race/TrackBuilders.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "race/levels/StarTimes.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/LevelExporter.hpp"

using namespace velkor;
using namespace velkor::levelcheck;

namespace {

using toolinput::UsageError;

const char* const kUsage = R"(usage: levelcheck COMMAND LEVEL [options]

Commands:
  search   LEVEL [options]   finds an input that finishes the level, fastest first; exit status 1
                             when none is found ({"result": "unsolved"})
  replay   LEVEL --input FILE
                             replays an input file as velkor-race run does
  throttle LEVEL             holds the throttle alone, no lean
  info     LEVEL             plank counts and the level's extent
  pack     --steps FILE      the track text (lower-case hexadecimal) of a step file
  help                       this text (also --help, -h)

LEVEL is --world W --level L (a built-in or special-pack level), --level-file FILE (the binary
level format) or --steps FILE (a step file, see StepFile.hpp; with --world and --level it takes
that level's star times and camera).

Options of search:
  --beam N             candidates kept at each step (default 30)
  --seg FRAMES         frames of one input segment (default 12)
  --look FRAMES        throttle-only look ahead that ranks candidates, 0 for none (default 30)
  --energy WEIGHT      add WEIGHT times the chassis' height and speed to the ranking (default 0)
  --towards-finish     rank by closeness to the finish instead of the way along the planks
  --keys               lean only as the keyboard can: full back, none or full forward
  --limit SECONDS      give up at this race time (default 60, at most the one-star time)
  --out FILE           also write the input found, into an existing folder
  --verbose            report the search's progress on stderr

Bad options or input: one line on stderr and exit status 2.
)";

// The parsed command line, shared by the commands; each reads the fields it needs and ignores the
// rest. An empty string means the option was not given.
struct Options {
  racetool::LevelOrigin origin;
  bool hasWorld = false;
  std::string steps;
  std::string input;
  std::string out;
  SearchOptions search;
};

// Starts at argv[2], since argv[1] is the command. Options are not tied to a command here, and
// when one is repeated the last value wins.
Options parse(int argc, char** argv) {
  Options o;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances the loop's own index, so the value is not read again as an option. It takes the
    // next word whatever it looks like: "--out --keys" makes "--keys" the file name.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError("missing value for " + a);
      return argv[++i];
    };
    if (a == "--world") {
      o.origin.world = toolinput::number<int>(a, value());
      o.hasWorld = true;
    } else if (a == "--level") {
      o.origin.level = toolinput::number<int>(a, value());
    } else if (a == "--level-file") {
      o.origin.file = value();
    } else if (a == "--steps") {
      o.steps = value();
    } else if (a == "--input") {
      o.input = value();
    } else if (a == "--out") {
      o.out = value();
    } else if (a == "--beam") {
      // Range errors surface here as usage errors, before any level is loaded. A beam and a
      // segment need at least 1, while a look ahead of 0 is valid and switches it off.
      o.search.beam = toolinput::numberAtLeast<int>(a, value(), 1);
    } else if (a == "--seg") {
      o.search.segmentFrames = toolinput::numberAtLeast<int>(a, value(), 1);
    } else if (a == "--limit") {
      o.search.timeLimit = toolinput::numberAtLeast<double>(a, value(), 0);
    } else if (a == "--look") {
      o.search.lookAhead = toolinput::numberAtLeast<int>(a, value(), 0);
    } else if (a == "--energy") {
      o.search.energyWeight = toolinput::number<double>(a, value());
    } else if (a == "--towards-finish") {
      o.search.towardsFinish = true;
    } else if (a == "--keys") {
      o.search.keyboardLean = true;
    } else if (a == "--verbose") {
      o.search.verbose = true;
    } else {
      throw UsageError("unknown option " + a);
    }
  }
  o.origin.hasWorld = o.hasWorld;
  return o;
}

// The drawing copy of a built-in level, for its capacity.
int renderCount(const std::vector<Tabua>& planks) {
  // picotaTabuas works in place and reports its result through the count, so it gets a copy with
  // full capacity rather than the level's own list.
  std::vector<Tabua> render(kMaxPlanks);
  std::int32_t n = static_cast<std::int32_t>(std::min<std::size_t>(planks.size(), kMaxPlanks));
  std::copy_n(planks.begin(), n, render.begin());
  picotaTabuas(&n, render.data());
  return n;
}

// Picks the level's source: a step file wins over --world and --level-file, which go to loadLevel
// together. Failures become UsageError, so callers can take the returned level as loaded.
RaceLevel load(const Options& o) {
  RaceLevel level;
  if (!o.steps.empty()) {
    StepLevel steps;
    std::string error;
    if (!buildSteps(toolinput::readFile(o.steps, "step file"), &steps, &error)) throw UsageError(o.steps + ": " + error);
    level = raceLevelOf(steps);
    // A step file redesigning a built-in level is measured against that level's star times;
    // without a built-in world, the times from the file's stars step or its defaults stay.
    if (o.hasWorld && isBuiltInWorld(o.origin.world)) {
      const StarTimes t = scaledBuiltInStarTimes(o.origin.world, o.origin.level);
      level.starTimes[0] = t.oneStar;
      level.starTimes[1] = t.twoStars;
      level.starTimes[2] = t.threeStars;
    }
    return level;
  }
  std::string error;
  if (o.origin.hasWorld || !o.origin.file.empty()) {
    if (!racetool::loadLevel(o.origin, &level, &error)) throw UsageError(error);
    return level;
  }
  throw UsageError("give --world W --level L, --steps FILE or --level-file FILE");
}

// Indexed by the enum's numeric value, so the names must keep the enumerators' order, and a new
// outcome needs an entry here.
const char* resultName(HeadlessRace::FrameOutcome r) {
  static const char* const kNames[] = {"running", "finished", "crashed", "fell"};
  return kNames[static_cast<int>(r)];
}

// Built by hand without escaping, which works because the only text value is one of resultName's
// fixed words.
std::string replayJson(const Replay& r, const RaceLevel& level) {
  std::ostringstream out;
  out << "{\"result\": \"" << resultName(r.result) << "\", \"frames\": " << r.frames << ", \"race_time\": " << r.raceTime
      << ", \"stars\": " << r.stars << ", \"star_times\": [" << level.starTimes[0] << ", " << level.starTimes[1]
      << ", " << level.starTimes[2] << "]}";
  return out.str();
}

// Runs the beam search, then replays the input it found. The printed result, the file header and
// the exit status come from that replay, not from the search's own figures.
int search(const Options& o) {
  // Checked before the search, so that an unusable path does not cost a long run.
  if (!o.out.empty()) toolinput::checkOutputFile(o.out, "--out");
  const RaceLevel level = load(o);
  SearchOptions so = o.search;
  // A run slower than the one-star time is not worth finding: with the default limit of 60 and a
  // one-star time of 45, the search stops at 45.
  so.timeLimit = std::min<double>(so.timeLimit, level.starTimes[0]);
  const Found f = searchRun(level, o.origin.world, o.origin.level, so);
  if (!f.finished) {
    std::cout << "{\"result\": \"unsolved\"}\n";
    return 1;
  }
  // 7200 frames at the default step of 1/60 s allow 120 s of race time.
  const Replay r = replayInput(level, o.origin.world, o.origin.level, f.input, 7200);
  if (!o.out.empty()) {
    char header[160];
    // Nine significant digits are enough to read a float back to the same value.
    std::snprintf(header, sizeof header, "# frames %lld race_time %.9g\n", static_cast<long long>(r.frames),
                  static_cast<double>(r.raceTime));
    std::ofstream file(o.out, std::ios::binary);
    file << header << f.input;
    // The stream buffers its output, so a full disk may show only at the flush. On failure no JSON
    // is printed.
    if (!file.flush()) {
      std::cerr << "levelcheck: cannot write " << o.out << "\n";
      return 1;
    }
  }
  std::cout << replayJson(r, level) << "\n";
  return r.result == HeadlessRace::FrameOutcome::Finished ? 0 : 1;
}

// The exit status is 0 even when the replayed run crashes or falls; the outcome is in the JSON.
int replay(const Options& o) {
  if (o.input.empty()) throw UsageError("replay needs --input FILE");
  const RaceLevel level = load(o);
  const std::vector<ScriptedInput> inputs = toolinput::readInputFile(o.input);
  std::cout << replayJson(replayInputs(level, o.origin.world, o.origin.level, inputs, 7200), level) << "\n";
  return 0;
}

// Feeds a fixed one-line input through the same text replay that search uses to confirm its find.
// As with replay, not finishing is no failure.
int throttle(const Options& o) {
  const RaceLevel level = load(o);
  std::cout << replayJson(replayInput(level, o.origin.world, o.origin.level, "0 touch 500 100\n", 7200), level) << "\n";
  return 0;
}

int info(const Options& o) {
  const RaceLevel level = load(o);
  // The bounds start inverted, so the first plank replaces both ends of each range.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, longest = 0;
  for (const Tabua& t : level.tabuas) {
    longest = std::max(longest, std::hypot(t.x2 - t.x1, t.y2 - t.y1));
    minX = std::min({minX, t.x1, t.x2});
    maxX = std::max({maxX, t.x1, t.x2});
    minY = std::min({minY, t.y1, t.y2});
    maxY = std::max({maxY, t.y1, t.y2});
  }
  // The two counts differ when the drawing pass cuts planks into pieces: planks is what the race
  // uses, render_planks what is left in the drawing copy.
  std::cout << "{\"planks\": " << level.tabuas.size() << ", \"render_planks\": " << renderCount(level.tabuas)
            << ", \"x\": [" << minX << ", " << maxX << "], \"y\": [" << minY << ", " << maxY << "], \"finish\": ["
            << level.finishPoint.x << ", " << level.finishPoint.y << "], \"longest\": " << longest << "}\n";
  return 0;
}

// Prints a step file as one line of hexadecimal. The race level is built only for its start and
// finish points; planks and star times come straight from the steps.
int pack(const Options& o) {
  if (o.steps.empty()) throw UsageError("pack needs --steps FILE");
  StepLevel steps;
  std::string error;
  if (!buildSteps(toolinput::readFile(o.steps, "step file"), &steps, &error)) throw UsageError(o.steps + ": " + error);
  const RaceLevel n = raceLevelOf(steps);
  // The star times do not go in the order of the stars step: with the defaults 60, 40, 30 the four
  // arguments are 30, 60, 40, 30.
  const LevelData data(steps.tabuas.data(), static_cast<std::int32_t>(steps.tabuas.size()), n.startPoint, n.finishPoint,
                       steps.stars[2], steps.stars[0], steps.stars[1], steps.stars[2]);
  std::vector<std::uint8_t> bytes = LevelExporter::dataFromLevel(data);
  // Must happen before the loop below turns the bytes into text.
  bytes[7] = 4;  // the version word the carried tracks have
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : bytes) {
    // High half first, so the byte 0x4a becomes "4a". The bytes are unsigned, which keeps both
    // indexes within 0 to 15.
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  std::cout << hex << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The final 0 keeps a value already set in the environment. It is set first so that later code
  // sees it.
  setenv("VELKOR_AUDIO", "none", 0);
  // Declared outside the try, so it lives until main returns, including after the handler below
  // has reported a usage error.
  const velkor::toolinput::ThreadsStoppedAtReturn threads;
  try {
    if (argc < 2) throw UsageError("usage: levelcheck search|replay|throttle|info|pack LEVEL [options] (levelcheck --help lists them)");
    const std::string command = argv[1];
    if (command == "help" || command == "--help" || command == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Options are parsed before the command name is checked, so an unknown command with a bad
    // option reports the option.
    const Options o = parse(argc, argv);
    if (command == "search") return search(o);
    if (command == "replay") return replay(o);
    if (command == "throttle") return throttle(o);
    if (command == "info") return info(o);
    if (command == "pack") return pack(o);
    throw UsageError("unknown command " + command);
  } catch (const UsageError& e) {
    // Only UsageError becomes the one-line message and status 2; other exceptions are not handled
    // here.
    std::cerr << "levelcheck: " << e.what() << "\n";
    return 2;
  }
}

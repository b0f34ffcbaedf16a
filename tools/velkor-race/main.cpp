// velkor-race: the headless race runner; kUsage below lists its commands and options.
// Prints one JSON object. Bad options or input: one line on stderr, exit status 2.
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "JsonOut.hpp"
#include "LevelSource.hpp"
#include "RaceFrames.hpp"
#include "RaceModes.hpp"
#include "ToolInput.hpp"
#include "ToolThreads.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "raceflow/session/RaceState.hpp"
#include "race/levels/StarTimes.hpp"

using namespace velkor;
using racetool::jsonNumber;

namespace {

// Filled by parseOptions for the level and run commands; levelCommand reads only origin. A field
// left at its default means the option was not given, so the initial values here are the run's
// real defaults.
struct Options {
  racetool::LevelOrigin origin;
  // hasLevel and hasFile serve only the checks at the end of parseOptions, which need to know
  // whether an option was given, not what its value was.
  bool hasLevel = false;
  bool hasFile = false;
  int bike = 0;
  float viewW = 568;
  float viewH = 320;
  double dt = 1.0 / 60;
  std::string inputFile;
  long long maxFrames = 7200;
  bool trace = false;
  bool paid = false;
  std::string png;
  // Has an effect only when png names a folder; parseOptions keeps it at 1 or more.
  int pngEvery = 10;
};

using toolinput::UsageError;

// Printed as it stands, so its line breaks and indentation are the help's layout. The defaults and
// ranges in it are written by hand: a change to Options or to the checks in parseOptions has to be
// made here too.
const char* const kUsage = R"(usage: velkor-race COMMAND LEVEL [options]

Commands (each prints one JSON object):
  level    LEVEL               the level's geometry: planks, start, finish and star times
  run      LEVEL [options]     a headless race from an input file, on the bare race
  run      --mode MODE LEVEL [options]
                               a race started and ended as the game does in MODE, with what each
                               race end did (stars, records written, popups, analytics)
  preview  LEVEL --out FILE [--view WxH] [--bike TYPE] [--paid]
                               a PNG picture of the whole level
  help                         this text (also --help, -h)

LEVEL is --world W --level L (worlds 1 to 10, 13 and 14 built in; 11, 12 and 15 to 22 special
packs; levels 1 to 8) or --level-file FILE (the binary level format).

Options of run:
  --input FILE         inputs, one a line before the step of its frame (60 frames a second):
                       FRAME touch X Y, FRAME move X Y, FRAME end, FRAME tilt T; # comments
  --max-frames N       stop after N frames (default 7200)
  --bike TYPE          bike type 0 to 73 (default 0)
  --view WxH           view size in points, each 1 to 4096 (default 568x320)
  --dt SECONDS         frame length, above 0 and at most 0.1 (default 1/60)
  --trace              add every frame's state and its chassis and wheel positions
  --png DIR            write frames as PNG pictures into DIR (made, but not the folders above it)
  --png-every N        every Nth frame (default 10)
  --paid               draw as the paid edition

Options of run --mode:
  --mode MODE          single-player, special-pack, user-level (needs --level-file) or multiplayer
  --input FILE         as above
  --max-frames N       stop after N frames (default 20000)
  --data DIR           keep the run's saves under DIR (default: a fresh folder, removed after)
  --opponent-time T    multiplayer: race against an opponent's time of T seconds
  --ghost-out FILE     multiplayer: write the turn's ghost handed to the flow, one "x y angle"
                       line a frame (into an existing folder)
  --bike TYPE          single-player modes: ride shop bike TYPE (equipped in the run's shop first;
                       default: the shop's own choice)
  --rankings           single-player modes: the friend rankings as the game makes them, over
                       the hosts of the --data folder's services.conf (its kept Facebook login
                       reopened first); the race's rows are written and uploaded when it ends,
                       and "rankings" tells the player and the rows still waiting for the cloud

Options of preview:
  --out FILE           the picture to write, into an existing folder
  --view WxH, --bike TYPE, --paid
                       as for run

Bad options or input: one line on stderr and exit status 2.
)";

// Reads from argv[2], since argv[1] is the command. Options tested together with command == "run"
// fall through to the unknown option error for level. An option given twice keeps its last value.
// Every failed check here throws UsageError, which main turns into the stderr line and status 2.
Options parseOptions(const std::string& command, int argc, char** argv) {
  Options o;
  bool hasWorld = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and moves i onto it, so the loop's own ++i then passes it by. With
    // "--bike 5" at argv[4] and argv[5], i goes from 4 to 5 here and the loop goes on at 6. It
    // must be called exactly once for an option with a value and not at all for a flag.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError("missing value for " + a);
      return argv[++i];
    };
    if (a == "--world") {
      o.origin.world = toolinput::number<int>(a, value());
      hasWorld = true;
    } else if (a == "--level") {
      o.origin.level = toolinput::number<int>(a, value());
      o.hasLevel = true;
    } else if (a == "--level-file") {
      o.origin.file = value();
      o.hasFile = true;
    } else if (command == "run" && a == "--bike") {
      o.bike = toolinput::number<int>(a, value());
      if (o.bike < 0 || o.bike >= 74) throw UsageError("--bike takes a classic bike type 0 to 73");
    } else if (command == "run" && a == "--view") {
      const toolinput::View view = toolinput::readView(a, value());
      o.viewW = view.width;
      o.viewH = view.height;
    } else if (command == "run" && a == "--dt") {
      // The range test below is written as a negated "inside the range", so that a NaN, for which
      // both comparisons are false, is refused as well.
      o.dt = toolinput::number<double>(a, value());
      // Past a tenth of a second a frame is no frame the game draws, and the step was never
      // made for it.
      if (!(o.dt > 0 && o.dt <= 0.1)) throw UsageError("--dt needs a number of seconds above 0 and at most 0.1");
    } else if (command == "run" && a == "--input") {
      o.inputFile = value();
    } else if (command == "run" && a == "--max-frames") {
      // Zero is allowed: runCommand then steps no frame and reports the state just after the
      // start, with result "running".
      o.maxFrames = toolinput::numberAtLeast<long long>(a, value(), 0);
    } else if (command == "run" && a == "--trace") {
      o.trace = true;
    } else if (command == "run" && a == "--png") {
      o.png = value();
    } else if (command == "run" && a == "--png-every") {
      o.pngEvery = toolinput::numberAtLeast<int>(a, value(), 1);
    } else if (a == "--paid") {
      o.paid = true;
    } else {
      throw UsageError("unknown option " + a);
    }
  }
  // The two sides are equal both when neither way of naming a level was used and when they were
  // mixed. "--level-file F --level 3" gives true == true and is refused; no level option at all
  // gives false == false and is refused too.
  if (o.hasFile == (hasWorld || o.hasLevel)) throw UsageError("give either --world W --level L or --level-file F");
  // A lone "--level 3" passes the check above, as false differs from true, and is caught here.
  if (hasWorld != o.hasLevel) throw UsageError("--world and --level go together");
  o.origin.hasWorld = hasWorld;
  return o;
}

std::string point(float x, float y) { return "[" + jsonNumber(x) + ", " + jsonNumber(y) + "]"; }

// The whole object is built in a string and written at the end, so a level that fails to load
// leaves stdout empty.
int levelCommand(const Options& o) {
  RaceLevel raceLevel;
  std::string error;
  if (!racetool::loadLevel(o.origin, &raceLevel, &error)) throw UsageError(error);
  std::ostringstream out;
  out << "{\"planks\": " << raceLevel.tabuas.size() << ", \"render_planks\": " << raceLevel.tabuasRender.size()
      << ", \"finish\": " << point(raceLevel.finishPoint.x, raceLevel.finishPoint.y) << ", \"start\": "
      << point(raceLevel.startPoint.x, raceLevel.startPoint.y) << ", \"star_times\": [" << jsonNumber(raceLevel.starTimes[0])
      << ", " << jsonNumber(raceLevel.starTimes[1]) << ", " << jsonNumber(raceLevel.starTimes[2]) << "], \"tabuas\": [";
  // Each plank becomes [x1, y1, x2, y2, mode]. The separator goes before every entry but the
  // first, so a level without planks gives a valid empty array.
  for (std::size_t i = 0; i < raceLevel.tabuas.size(); ++i) {
    const Tabua& t = raceLevel.tabuas[i];
    out << (i ? ", " : "") << "[" << jsonNumber(t.x1) << ", " << jsonNumber(t.y1) << ", " << jsonNumber(t.x2) << ", "
        << jsonNumber(t.y2) << ", " << t.mode << "]";
  }
  out << "]}\n";
  std::cout << out.str();
  return 0;
}

// Level and inputs are read before the picture folder is made, so an error thrown by either leaves
// no new folder behind.
int runCommand(const Options& o) {
  RaceLevel raceLevel;
  std::string error;
  if (!racetool::loadLevel(o.origin, &raceLevel, &error)) throw UsageError(error);
  const std::vector<ScriptedInput> inputs =
      o.inputFile.empty() ? std::vector<ScriptedInput>{} : toolinput::readInputFile(o.inputFile);
  if (!o.png.empty()) toolinput::makeOutputFolder(o.png, "--png");

  HeadlessRace race;
  race.startRace(raceLevel, o.origin.world, o.origin.level, o.bike, o.viewW, o.viewH);
  racetool::useToolDrawing(race, o.paid);
  // Holds a writer only when --png was given; each use below tests it first.
  std::optional<racetool::RaceFrames> frameWriter;
  if (!o.png.empty()) frameWriter.emplace(race, o.png, o.pngEvery, o.viewW, o.viewH);
  // Bound once, then read after every step and again for the result, so race must stay alive until
  // the output is built.
  const RaceState& s = race.race();
  // Stays Running when the frame limit ends the loop, which is how an unfinished race is reported.
  HeadlessRace::FrameOutcome result = HeadlessRace::FrameOutcome::Running;
  long long frames = 0;
  std::ostringstream trace;
  // Inside the loop frames is the index of the current step, from 0; after it, the number of steps
  // made. A race that ends in step 99 reports 100 frames, and its trace holds entries 0 to 99.
  while (frames < o.maxFrames) {
    result = race.runFrame(frames, o.dt, inputs);
    if (frameWriter) frameWriter->frame(frames);
    // Taken after the step, so an entry shows the state its frame produced: index, game state,
    // then x and y of chassis, rear wheel and front wheel.
    if (o.trace) {
      const Moto& m = s.moto;
      trace << (frames ? ", " : "") << "[" << frames << ", " << s.gameState << ", " << jsonNumber(m.chassis().x)
            << ", " << jsonNumber(m.chassis().y) << ", " << jsonNumber(m.rearWheel().x) << ", "
            << jsonNumber(m.rearWheel().y) << ", " << jsonNumber(m.frontWheel().x) << ", "
            << jsonNumber(m.frontWheel().y) << "]";
    }
    ++frames;
    // Tested after the count and the trace, so the frame that ends the race is included in both.
    if (result != HeadlessRace::FrameOutcome::Running) break;
  }
  // By now frames is one past the crash: 120 if it came in step 119.
  if (frameWriter && result == HeadlessRace::FrameOutcome::Crashed) frameWriter->finishCrash(frames, o.dt);

  // Indexed by the numeric value of FrameOutcome, so the names must keep that enum's order, and a
  // new outcome needs a name here or the lookup reads past the end.
  static const char* const kNames[] = {"running", "finished", "crashed", "fell"};
  // Star times are compared only for a finished race; any other outcome reports 0 stars.
  const int stars = result == HeadlessRace::FrameOutcome::Finished
                           ? estrelasGanhas(s.raceTime, s.starTime1, s.starTime2, s.starTime3)
                           : 0;
  std::ostringstream out;
  out << "{\"result\": \"" << kNames[static_cast<int>(result)] << "\", \"frames\": " << frames
      << ", \"state\": " << s.gameState << ", \"race_time\": " << jsonNumber(s.raceTime) << ", \"stars\": " << stars
      << ", \"moto\": [";
  // Each body is written as position, velocity, mass, angle and angular velocity, seven numbers
  // whose order readers of the JSON depend on.
  for (int i = 0; i < 3; ++i) {
    const BikeBody& c = s.moto.bodies[i];
    out << (i ? ", " : "") << "[" << jsonNumber(c.x) << ", " << jsonNumber(c.y) << ", " << jsonNumber(c.vx) << ", "
        << jsonNumber(c.vy) << ", " << jsonNumber(c.mass) << ", " << jsonNumber(c.angle) << ", "
        << jsonNumber(c.angularVelocity) << "]";
  }
  out << "], \"front_flips\": " << s.frontFlips << ", \"back_flips\": " << s.backFlips;
  // Without --trace the key is missing altogether, rather than present and empty.
  if (o.trace) out << ", \"trace\": [" << trace.str() << "]";
  out << "}\n";
  std::cout << out.str();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The runner is headless: no sound device unless the caller asks for one.
  setenv("VELKOR_AUDIO", "none", 0);
  // Needs a name and a place outside the try: a temporary would be destroyed at once, while this
  // object lives until main returns, through the catch block as well.
  const velkor::toolinput::ThreadsStoppedAtReturn threads;
  try {
    if (argc < 2) throw UsageError("usage: velkor-race level|run|preview LEVEL [options] (velkor-race --help lists them)");
    const std::string command = argv[1];
    if (command == "help" || command == "--help" || command == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Gets the raw arguments, as --out is unknown to parseOptions.
    if (command == "preview") return racetool::previewCommand(argc, argv);
    // Looks for --mode at any position before parsing, because parseOptions would refuse it. For
    // other commands the loop condition is false from the start.
    for (int i = 2; command == "run" && i < argc; ++i) {
      if (std::string(argv[i]) == "--mode") return racetool::runModeCommand(argc, argv);
    }
    // Checked before the options, so a mistyped command is named in the error instead of one of
    // its options.
    if (command != "level" && command != "run") throw UsageError("unknown command " + command);
    const Options o = parseOptions(command, argc, argv);
    return command == "level" ? levelCommand(o) : runCommand(o);
  } catch (const UsageError& e) {
    std::cerr << "velkor-race: " << e.what() << "\n";
    return 2;
  }
}

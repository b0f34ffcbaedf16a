#include "RaceFrames.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "LevelSource.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/gl/PngCodec.hpp"
#include "race/draw/FireworksEmmiter.hpp"
#include "raceflow/HeadlessRace.hpp"
#include "raceflow/RaceDrawingHooks.hpp"
#include "raceflow/RaceDrawViewBuilder.hpp"
#include "race/draw/RaceScene.hpp"
#include "raceflow/RaceState.hpp"
#include "race/draw/TrackDrawing.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/support/Utils.hpp"

namespace velkor::racetool {

RaceFrames::RaceFrames(std::filesystem::path folder, int every, float viewWidth, float viewHeight)
    : folder_(std::move(folder)),
      every_(every < 1 ? 1 : every),
      surface_(static_cast<int>(viewWidth * 2), static_cast<int>(viewHeight * 2)) {
  std::filesystem::create_directories(folder_);
  surface_.makeCurrent();
  RaceState& rs = raceState();
  startRaceDrawing(rs, raceDrawingHooks());
  buildTabuasVertexBuffer(rs.tabuas.data(), rs.numTabuas, 1.8f);
  // The race runner starts levels without the race flow: world 22 gets its fireworks here.
  if (rs.world == 22 && !rs.fireworks) {
    const bool full = Utils::isFourInchDisplay() || Utils::isIpad();
    rs.fireworks = std::make_shared<FireworksEmmiter>(full ? 10 : 4, full ? 30 : 15, 5, viewWidth / viewHeight);
  }
}

void RaceFrames::drawScene() {
  surface_.makeCurrent();
  glViewport(0, 0, surface_.pixelWidth(), surface_.pixelHeight());
  drawRaceScene(raceState(), raceDrawingHooks());
}

void RaceFrames::frame(long long k) {
  drawScene();
  if (k % every_ != 0) return;
  char name[32];
  std::snprintf(name, sizeof name, "frame-%05lld.png", k);
  platform::PngCodec::write(folder_ / name, surface_.readPixels(), platform::PngCodec::Alpha::Opaque);
}

void RaceFrames::finishCrash(long long k, double dt) {
  auto* clock = dynamic_cast<platform::ManualClock*>(&platform::Clock::shared());
  if (clock == nullptr) return;
  for (int n = 0; raceState().gameState == kGameStateFailed && n < 120; ++n, ++k) {
    clock->advance(dt);
    frame(k);
  }
}

void RaceFrames::write(const std::filesystem::path& file) {
  drawScene();
  platform::PngCodec::write(file, surface_.readPixels(), platform::PngCodec::Alpha::Opaque);
}

void usePaidEdition() {
  raceDrawingHooks().isPaidEdition = [] { return true; };
  AppDelegate::sharedInstance().setUseChaoSolido(true);
}

void frameWholeLevel(float viewWidth, float viewHeight) {
  RaceState& rs = raceState();
  const float aspect = viewWidth / viewHeight;
  rs.zoomToWholeLevel = true;
  rs.posicaoCamera = {(rs.levelMinX + rs.levelMaxX) / 2, (rs.levelMinY + rs.levelMaxY) / 2};
  const float halfH = (rs.levelMaxY - rs.levelMinY) / 2, halfW = (rs.levelMaxX - rs.levelMinX) / 2;
  rs.zoom = std::max(halfH, halfW / aspect) * 1.1f + 0.5f;
}

int previewCommand(int argc, char** argv) {
  LevelOrigin origin;
  std::string out;
  float viewW = 568, viewH = 320;
  int bike = 0;
  bool hasWorld = false, hasLevel = false;
  auto parseNumber = [](const std::string& option, const std::string& value, auto* v) {
    const char* end = value.data() + value.size();
    auto [p, ec] = std::from_chars(value.data(), end, *v);
    if (value.empty() || ec != std::errc() || p != end) throw std::invalid_argument("bad value for " + option + ": " + value);
  };
  try {
    for (int i = 2; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "--paid") {
        usePaidEdition();
        continue;
      }
      if (i + 1 >= argc) throw std::invalid_argument("missing value for " + a);
      const std::string v = argv[++i];
      if (a == "--world") {
        parseNumber(a, v, &origin.world);
        hasWorld = true;
      } else if (a == "--level") {
        parseNumber(a, v, &origin.level);
        hasLevel = true;
      } else if (a == "--level-file") {
        origin.file = v;
      } else if (a == "--out") {
        out = v;
      } else if (a == "--bike") {
        parseNumber(a, v, &bike);
      } else if (a == "--view") {
        const auto x = v.find('x');
        if (x == std::string::npos) throw std::invalid_argument("--view takes WIDTHxHEIGHT");
        parseNumber(a, v.substr(0, x), &viewW);
        parseNumber(a, v.substr(x + 1), &viewH);
        if (!(viewW > 0 && viewH > 0 && viewW <= 4096 && viewH <= 4096))
          throw std::invalid_argument("--view needs a width and height from 1 to 4096");
      } else {
        throw std::invalid_argument("unknown option " + a);
      }
    }
    if (out.empty()) throw std::invalid_argument("preview needs --out FILE");
    if (origin.file.empty() == !(hasWorld && hasLevel) || hasWorld != hasLevel)
      throw std::invalid_argument("give either --world W --level L or --level-file F");
    origin.hasWorld = hasWorld;
    RaceLevel raceLevel;
    std::string error;
    if (!loadLevel(origin, &raceLevel, &error)) throw std::invalid_argument(error);
    HeadlessRace race;
    race.inicia(raceLevel, origin.world, origin.level, bike, viewW, viewH);
    RaceFrames frames(std::filesystem::path(out).parent_path().empty() ? "." : std::filesystem::path(out).parent_path(),
                      1, viewW, viewH);
    frameWholeLevel(viewW, viewH);
    frames.write(out);
    return 0;
  } catch (const std::invalid_argument& e) {
    std::cerr << "velkor-race: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "velkor-race: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace velkor::racetool

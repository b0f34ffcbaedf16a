/*
 * Draws a headless race on an offscreen surface and saves it as PNG, either as numbered frames of
 * a run or as one still of a whole level. previewCommand shows the order of calls: start the race,
 * set its drawing choices, construct RaceFrames, which reads both, then place the camera and
 * write. RaceFrames holds the race by reference, so the race must outlive it, and each picture
 * shows that race's state and clock at the moment of drawing.
 */
#include "RaceFrames.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "LevelSource.hpp"
#include "ToolInput.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/gl/PngCodec.hpp"
#include "race/draw/FireworksEmmiter.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceDrawViewBuilder.hpp"
#include "race/draw/RaceScene.hpp"
#include "raceflow/session/RaceState.hpp"
#include "race/draw/TrackDrawing.hpp"
#include "common/ScreenSize.hpp"

namespace velkor::racetool {

// A value of every below 1 becomes 1, because frame() uses it as a divisor. A 480 by 320 view
// gives a surface of 960 by 640 pixels.
RaceFrames::RaceFrames(HeadlessRace& race, std::filesystem::path folder, int every, float viewWidth, float viewHeight)
    : race_(race),
      folder_(std::move(folder)),
      every_(every < 1 ? 1 : every),
      surface_(static_cast<int>(viewWidth * 2), static_cast<int>(viewHeight * 2)) {
  // The surface's context must be current before the next calls create textures and buffers in it.
  surface_.makeCurrent();
  RaceState& rs = race_.race();
  startRaceDrawing(rs, race_.drawingChoices());
  buildTabuasVertexBuffer(rs.tabuas.data(), rs.numTabuas, 1.8f);
  // The race runner starts levels without the race flow: world 22 gets its fireworks here.
  if (rs.world == 22 && !rs.fireworks) {
    const bool full = ScreenSize::isFourInchDisplay() || ScreenSize::isIpad();
    rs.fireworks = std::make_shared<FireworksEmmiter>(full ? 10 : 4, full ? 30 : 15, 5, viewWidth / viewHeight);
  }
}

void RaceFrames::drawScene() {
  // Another surface may have been made current since the last draw.
  surface_.makeCurrent();
  glViewport(0, 0, surface_.pixelWidth(), surface_.pixelHeight());
  drawRaceScene(race_.race(), race_.drawingChoices(), race_.clock().now());
}

void RaceFrames::frame(long long k) {
  // Drawn even when the frame is not saved: with every 3, frames 1 and 2 are drawn and only 0 and
  // 3 written. finishCrash depends on this, as drawing and the clock are all that move the race on
  // in its loop.
  drawScene();
  if (k % every_ != 0) return;
  char name[32];
  // Five digits keep the names in frame order up to 99999; longer numbers widen the name and still
  // fit the buffer.
  std::snprintf(name, sizeof name, "frame-%05lld.png", k);
  platform::PngCodec::write(folder_ / name, surface_.readPixels(), platform::PngCodec::Alpha::Opaque);
}

void RaceFrames::finishCrash(long long k, double dt) {
  // Does nothing unless the race is in the failed state. The limit of 120 frames ends the loop
  // even if that state never changes; at a dt of 1/60 that is two seconds. k is a copy, so the
  // caller's frame count stays put.
  for (int n = 0; race_.race().gameState == kGameStateFailed && n < 120; ++n, ++k) {
    race_.clock().advance(dt);
    frame(k);
  }
}

void RaceFrames::write(const std::filesystem::path& file) {
  // Redrawn first, so that camera changes made since the last frame show in the picture.
  drawScene();
  platform::PngCodec::write(file, surface_.readPixels(), platform::PngCodec::Alpha::Opaque);
}

void useToolDrawing(HeadlessRace& race, bool paidEdition) {
  FixedRaceDrawingChoices& choices = race.drawingChoices();
  const StandaloneRaceShop& bikes = race.host().shopState;
  choices.bikeType = 0;
  // The lowest type in use wins and ends the loop; with none in use the type stays 0. If 5 and 17
  // are both in use, bikeType is 5 and halloweenBike is still true.
  for (int type = 1; type <= 73 && choices.bikeType == 0; ++type)
    if (bikes.isInUse(type)) choices.bikeType = type;
  choices.ultraBike = bikes.bikes.useUltraBike();
  choices.halloweenBike = bikes.isInUse(17);
  choices.tablet = ScreenSize::isIpad();
  choices.paidEdition = paidEdition;
  choices.solidGround = true;
}

void frameWholeLevel(HeadlessRace& race, float viewWidth, float viewHeight) {
  RaceState& rs = race.race();
  const float aspect = viewWidth / viewHeight;
  rs.zoomToWholeLevel = true;
  rs.posicaoCamera = {(rs.levelMinX + rs.levelMaxX) / 2, (rs.levelMinY + rs.levelMaxY) / 2};
  const float halfH = (rs.levelMaxY - rs.levelMinY) / 2, halfW = (rs.levelMaxX - rs.levelMinX) / 2;
  // Half the level's width is divided by the aspect to compare it with half its height. A level 60
  // wide and 20 high in a 480 by 320 view gives max(10, 30 / 1.5) = 20, then 20 * 1.1 + 0.5 =
  // 22.5. The added margin also keeps the zoom above zero for a level with no extent.
  rs.zoom = std::max(halfH, halfW / aspect) * 1.1f + 0.5f;
}

int previewCommand(int argc, char** argv) {
  LevelOrigin origin;
  std::string out;
  toolinput::View view;
  int bike = 0;
  bool hasWorld = false, hasLevel = false;
  try {
    bool paid = false;
    for (int i = 2; i < argc; ++i) {
      const std::string a = argv[i];
      // The one option without a value, so it is handled before the next argument is taken as one.
      if (a == "--paid") {
        paid = true;
        continue;
      }
      if (i + 1 >= argc) throw toolinput::UsageError("missing value for " + a);
      const std::string v = argv[++i];
      if (a == "--world") {
        origin.world = toolinput::number<int>(a, v);
        hasWorld = true;
      } else if (a == "--level") {
        origin.level = toolinput::number<int>(a, v);
        hasLevel = true;
      } else if (a == "--level-file") {
        origin.file = v;
      } else if (a == "--out") {
        out = v;
      } else if (a == "--bike") {
        bike = toolinput::number<int>(a, v);
        if (bike < 0 || bike >= 74) throw toolinput::UsageError("--bike takes a classic bike type 0 to 73");
      } else if (a == "--view") {
        view = toolinput::readView(a, v);
      } else {
        throw toolinput::UsageError("unknown option " + a);
      }
    }
    if (out.empty()) throw toolinput::UsageError("preview needs --out FILE");
    // The first test refuses both sources together and neither of them; the second catches a lone
    // --world or --level, even beside a file.
    if (origin.file.empty() == !(hasWorld && hasLevel) || hasWorld != hasLevel)
      throw toolinput::UsageError("give either --world W --level L or --level-file F");
    toolinput::checkOutputFile(out, "--out");
    // This flag decides whether loadLevel uses the numbers or the file. For a file, world and
    // level stay 0 and go to startRace like that.
    origin.hasWorld = hasWorld;
    RaceLevel raceLevel;
    std::string error;
    if (!loadLevel(origin, &raceLevel, &error)) throw toolinput::UsageError(error);
    HeadlessRace race;
    race.startRace(raceLevel, origin.world, origin.level, bike, view.width, view.height);
    // Has to come before RaceFrames is constructed, since its constructor passes these choices to
    // startRaceDrawing.
    useToolDrawing(race, paid);
    const std::filesystem::path folder = std::filesystem::path(out).parent_path();
    RaceFrames frames(race, folder.empty() ? "." : folder, 1, view.width, view.height);
    frameWholeLevel(race, view.width, view.height);
    frames.write(out);
    return 0;
  } catch (const toolinput::UsageError& e) {
    std::cerr << "velkor-race: " << e.what() << "\n";
    // A level that cannot be loaded also ends here with status 2, since its reason is thrown as a
    // UsageError.
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "velkor-race: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace velkor::racetool

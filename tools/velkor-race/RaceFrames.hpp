// Pictures of a headless race: an offscreen surface at twice the view size on which the race
// scene is drawn, writing every n-th frame as DIR/frame-NNNNN.png; and the whole-level preview.
#pragma once

#include <filesystem>
#include <string>

#include "platform/gl/OffscreenSurface.hpp"

namespace velkor {
class HeadlessRace;
}

namespace velkor::racetool {

class RaceFrames {
 public:
  /// Call after the race is loaded: makes the surface and the race's textures and plank buffer.
  RaceFrames(HeadlessRace& race, std::filesystem::path folder, int every, float viewWidth, float viewHeight);
  /// Draws frame k of the race and writes it when k is a multiple of `every`.
  void frame(long long k);
  /// After a crash ends the run: keeps drawing (frames k, k+1, ...) on the manual clock until the
  /// explosion has played and the race has ended, so the pictures show it.
  void finishCrash(long long k, double dt);
  /// Draws the current state and writes it to `file`.
  void write(const std::filesystem::path& file);

 private:
  void drawScene();
  HeadlessRace& race_;
  std::filesystem::path folder_;
  int every_;
  platform::OffscreenSurface surface_;
};

/// The race's drawing choices as the runner makes them: the bike in use in the race's own bike
/// store, the device of the view size, and the paid edition (solid ground on) when asked for.
/// Called once the race has started, as they are read from the started race.
void useToolDrawing(HeadlessRace& race, bool paidEdition);

/// Frames the whole level of the loaded race: camera on the level's middle, zoom to fit it.
void frameWholeLevel(HeadlessRace& race, float viewWidth, float viewHeight);

/// velkor-race preview (--world W --level L | --level-file F) --out FILE [--view WxH] [--bike T]
int previewCommand(int argc, char** argv);

}  // namespace velkor::racetool

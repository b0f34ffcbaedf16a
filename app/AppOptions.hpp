// The command line of the game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

struct AppOptions {
  bool version = false;
  bool help = false;
  bool headless = false;
  /// Frames as fast as they can be drawn, each one refresh of game time; frames, seconds and frames
  /// per second are printed at exit.
  bool unpaced = false;
  std::optional<std::filesystem::path> screenshot;
  double after = 0;  ///< seconds of play before the screenshot
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> dataDir;
  /// World and level whose race the program opens straight away.
  struct Race {
    int world = 0;
    int level = 0;
  };
  std::optional<Race> race;
  /// Opens the friend picker over the title screen (a debugging aid until the multiplayer flow opens it).
  bool friendPicker = false;
  /// The gift list over the title screen (the user-levels screen that opens it is not built yet).
  bool giftList = false;
  /// A link handed over at launch, as the system hands one that opened the game.
  std::optional<std::string> openUrl;
  /// Print the scheduled local notifications of the data folder and exit.
  bool printNotifications = false;

  /// Parses the arguments after the program name; `error` says what is wrong when it answers none.
  static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
  static const char* usage();
};

}  // namespace velkor

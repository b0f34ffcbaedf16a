/*
 * Turns the words after the program name into an AppOptions in one pass from left to right. A bad
 * word or value ends the parse at once, with no options and a message in `error`. Rules between
 * options are checked after the loop, so the order of the options does not matter to them.
 */
#include "AppOptions.hpp"

#include <cstdlib>

#include "platform/script/ScriptCommand.hpp"

namespace velkor {

const char* AppOptions::usage() {
  return "usage: velkor [--headless] [--unpaced] [--screenshot FILE [--after SECONDS]] [--script FILE]\n"
         "              [--data-dir DIR] [--race WORLD LEVEL] [--friend-picker] [--gift-list] [--print-notifications] [--version]\n"
         "              [--help]\n"
         "              [LINK]   (a link of the game's own scheme, opened as if the system handed it over)\n";
}

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  bool afterGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the word after the option as its value and moves the loop's index onto it, so the next
    // turn starts past both. A missing or empty word sets `error` and leaves the index alone.
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = arg + " needs " + what;
        return std::nullopt;
      }
      return args[++i];
    };
    if (arg == "--version") {
      options.version = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--print-notifications") {
      options.printNotifications = true;
    } else if (arg == "--friend-picker") {
      options.friendPicker = true;
    } else if (arg == "--gift-list") {
      options.giftList = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--unpaced") {
      options.unpaced = true;
    } else if (arg == "--screenshot") {
      auto file = value("a file name");
      if (!file) return std::nullopt;
      options.screenshot = *file;
    } else if (arg == "--after") {
      auto seconds = value("a number of seconds");
      if (!seconds) return std::nullopt;
      std::string why;
      const auto after = platform::readSeconds(*seconds, why);
      if (!after) {
        error = "--after: " + why;
        return std::nullopt;
      }
      options.after = *after;
      afterGiven = true;
    } else if (arg == "--script") {
      auto file = value("a file name");
      if (!file) return std::nullopt;
      options.script = *file;
    } else if (arg == "--data-dir") {
      auto dir = value("a folder");
      if (!dir) return std::nullopt;
      options.dataDir = *dir;
    } else if (arg == "--race") {
      // Every world of the game, the special packs' too, has eight levels.
      constexpr long kLast[2] = {22, 8};
      int numbers[2] = {0, 0};
      // This i hides the loop's, but value() still moves the outer one it captured: `--race 3 5`
      // reads "3", then "5", and gives Race{3, 5}.
      for (int i = 0; i < 2; ++i) {
        auto text = value("a world and a level");
        if (!text) return std::nullopt;
        char* end = nullptr;
        const long v = std::strtol(text->c_str(), &end, 10);
        // strtol stops at the first character that is no part of a number, so "3x" leaves `end` on
        // the x and is refused. A number too big for a long comes back as the largest long, which
        // is over the limit.
        if (text->empty() || *end != '\0' || v < 1 || v > kLast[i]) {
          error = "--race needs a world 1 to 22 and a level 1 to 8, not " + *text;
          return std::nullopt;
        }
        numbers[i] = static_cast<int>(v);
      }
      options.race = Race{numbers[0], numbers[1]};
    } else if (!arg.empty() && arg[0] != '-' && !options.openUrl) {
      options.openUrl = arg;
    } else {
      // A second link and an empty word end up here too.
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  if (options.giftList && (options.race || options.friendPicker)) {
    error = "--gift-list opens over the title screen, not with --race or --friend-picker";
    return std::nullopt;
  }
  if (options.friendPicker && options.race) {
    error = "--friend-picker opens over the title screen, not with --race";
    return std::nullopt;
  }
  // The flag is needed because `--after 0` leaves the same value as the default.
  if (afterGiven && !options.screenshot) {
    error = "--after needs --screenshot";
    return std::nullopt;
  }
  return options;
}

}  // namespace velkor

// Small helpers every multiplayer room shares: display names, the MD5 range key, game ids, the
// UTC time texts of records and items, the application's version and device type, and the level
// of a new turn.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/data/NewTurnLevel.hpp"
#include "platform/foundation/Clock.hpp"

namespace velkor {

class MultiplayerUtils {
 public:
  /// The name trimmed; a name of two or more words as "First L." (first word, initial of the last).
  static std::string adjustName(const std::string& name);

  /// MD5 of the lower-cased text's UTF-8 bytes as 32 upper-case hexadecimal digits; none for an
  /// empty text.
  static std::optional<std::string> md5FromString(const std::string& text);

  /// The game id of two players, "%@_%@" in an order that does not depend on the arguments': when
  /// both ids are numeric the smaller number first (compared exactly, whatever their length),
  /// otherwise the id that sorts later first.
  static std::string getTableItemKey(const std::string& userId, const std::string& other);

  /// Whether the whole text, blanks around it allowed, is one signed decimal integer.
  static bool isNumeric(const std::string& text);

  /// The index of a level (1 to 8) of a world (from 1): world 1 level 1 is 0.
  static int getIndexByLevel(int level, int world);
  /// The level and world of an index.
  static LevelAndWorld getLevelByIndex(int index);
  /// The count of the first pending multiplayer-wins achievement, 0 when none is pending.
  static int getAchievementMultiplayerWins();

  /// The pairs of "k=v&k2=v2" with percent escapes resolved; a later key replaces an earlier one.
  /// Pieces without "=" and pieces whose escapes do not decode to UTF-8 are skipped.
  static std::map<std::string, std::string> parseQueryString(const std::string& query);
  /// An http, https or velkor link: "scheme://", then word characters, "-", "|" and "_" with at
  /// least one ".", "|" or "/" among them, an optional ":port" after the host. Linear in the
  /// text, and nothing longer than kMaxUrlLength is accepted.
  static bool isValidUrl(const std::string& text);
  static constexpr std::size_t kMaxUrlLength = 2048;
  /// Only ASCII letters, digits, "_", blank and "-" (the empty name included).
  static bool isValidName(const std::string& text);
  /// Guest ids are "b" and the device identifier.
  static bool isUserIdOfGuest(const std::string& userId);

  /// "yyyy-MM-dd'T'HH:mm:ss'Z'" in UTC: now, or of a date (seconds since 2001).
  static std::string getCurrentTimeAsString(const platform::Clock& clock = platform::Clock::shared());
  static std::string getStringFromTime(double date);
  /// The date of such a text; none when it does not match.
  static std::optional<double> getTimeFromString(const std::string& text);

  /// The application's version, or "unknown" when it is empty.
  static std::string appVersion();
  /// The application's short (marketing) version, or "unknown" when it is empty.
  static std::string appShortVersion();
  /// The hardware model name, or "ios" when it is empty.
  static std::string deviceType();

  /// The level (1 to 8) and world of a new turn of a game with `otherUserId` (`NewTurnLevel`), from
  /// the shared multiplayer settings' deck; `currentGame` is none for a game being created.
  /// `sources` gives the poor-player levels (none: 0) and the achievement count (none: asked).
  static void randomLevel(int& level, int& world, const std::vector<std::shared_ptr<MultiplayerGame>>& gameList,
                          int otherPlayerVictories, const std::string& mineId, const std::string& otherUserId,
                          const MultiplayerGame* currentGame, const NewTurnLevel& sources = {});
};

}  // namespace velkor

// The level server's client: a six-letter level code to the level's id, a level's bytes by id and
// today's featured-level list. The server is read-only for the game: plain GET requests with a
// 5-second time-out, never signed. The endpoint is the `level_server_host` setting (scheme, host
// and the prefix of the storage area); an empty endpoint turns the server off, and every request
// then fails at once as a transport failure without anything being sent.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "multiplayer/data/TokenVending/Response.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/net/HttpMessage.hpp"

namespace velkor {

namespace platform {
class HttpSession;
}

class GetLevelDataResponse final : public Response {
 public:
  /// A download: code 200, no message.
  explicit GetLevelDataResponse(std::vector<std::uint8_t> data) : Response(200), data(std::move(data)) {}
  GetLevelDataResponse(int code, std::string message) : Response(code, std::move(message)) {}

  /// The level's bytes as received (none on failure).
  std::optional<std::vector<std::uint8_t>> data;
};

/// One entry of the featured list as the game reads it.
struct FeaturedLevel {
  std::string id;
  std::string title;
  std::string thumbUrl;
};

class GetFeaturedLevelsResponse final : public Response {
 public:
  /// A received list: code 200, no message; the body parsed when it is JSON.
  explicit GetFeaturedLevelsResponse(std::string_view body);
  GetFeaturedLevelsResponse(int code, std::string message) : Response(code, std::move(message)) {}

  /// The parsed list; missing when the body was not JSON (or on failure).
  const platform::Json& getFeaturedLevels() const { return featuredLevels_; }
  /// The entries of a list's "levels" array in server order, without those whose id is not of
  /// the server's form (it would go into a request path). Anything else in the list is ignored.
  static std::vector<FeaturedLevel> levelsOf(const platform::Json& list);

 private:
  platform::Json featuredLevels_;
};

class LevelEditorClient {
 public:
  static constexpr double kTimeoutSeconds = 5.0;
  static constexpr const char* kLevelError = "Error fetching the level";
  static constexpr const char* kMissingLevel = "The level doesn't exist";
  static constexpr const char* kListError = "Error fetching the level list";
  static constexpr const char* kListDataError = "Error in the level list data";
  static constexpr const char* kListTimeout = "Timeout fetching the level list";

  /// The `level_server_host` of the shared settings, over the shared HTTP session.
  LevelEditorClient();
  /// `endpoint` "scheme://host[/prefix]" ("" = off); `salt` the level-code salt.
  LevelEditorClient(std::string endpoint, std::string salt, platform::HttpSession& session);

  /// The level's id: the upper-case MD5 of the salt followed by the code exactly as typed.
  std::string getLevelIdWithCode(std::string_view code) const;
  static std::string getLevelIdWithCode(std::string_view salt, std::string_view code);
  /// 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
  static std::string md5Hash(std::string_view text);
  /// Whether `id` has the form of the server's level ids (32 hexadecimal digits), the only form
  /// that is put into a request path.
  static bool isLevelId(std::string_view id);

  /// Blocking download on the calling thread (up to the time-out); never fails to answer.
  GetLevelDataResponse getLevelDataWithCode(std::string_view code) const;
  GetLevelDataResponse getLevelDataWithId(std::string_view levelId) const;

  /// Asynchronous: exactly one of the two runs, on the list's own operation queue (not the main
  /// queue: the caller moves to it itself).
  using FeaturedHandler = std::function<void(const GetFeaturedLevelsResponse&)>;
  void getFeaturedLevelsForTodayOnSucess(FeaturedHandler onSuccess, FeaturedHandler onFailure) const;

  /// "" when the server is off.
  std::string getLevelUrlFromId(std::string_view levelId) const;
  std::string getFeaturedLevelsUrl() const;
  platform::HttpRequest getLevelRequest(std::string_view levelId) const;
  platform::HttpRequest getFeaturedLevelsRequest() const;

 private:
  std::string endpoint_;
  std::string salt_;
  platform::HttpSession& session_;
};

}  // namespace velkor

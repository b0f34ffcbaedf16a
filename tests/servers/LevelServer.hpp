// A stand-in for the maker's user-level server, written from what the game sends and expects:
//   GET <prefix>/tracks/<ID>     the level's bytes (binary level form); 403, as the storage
//                                answers, for a file it does not hold;
//   GET <prefix>/featured/today  {"levels": [{"id", "title", "thumb_url"}, …]} of the featured
//                                levels, in the order they were featured;
//   GET /thumbs/<ID>.jpg         a small picture of the level (PNG bytes; 404 without a level).
// Levels are published under six-letter codes, their ids derived as the game derives them (the
// upper-case MD5 of the level-code salt and the code). Switches make every level and list answer
// 404 or 500, an empty body, a list that is not JSON, or a reply held past the game's 5-second
// time-out. Runs in-process in tests, or by hand (velkor-level-server), where it prints its
// level_server_host and level_thumbnail_host lines.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "support/LocalHttpServer.hpp"

namespace velkor::test {

class LevelServer {
 public:
  enum class Mode { Normal, NotFound, ServerError, EmptyBody, NotJson, Slow };
  static constexpr const char* kPrefix = "/levels";
  static constexpr const char* kDefaultSalt = "3e1a7c05d4f2b0a96e3d";
  /// How long a Slow reply is held (longer than the game's 5-second time-out).
  static constexpr int kSlowSeconds = 7;

  explicit LevelServer(std::ostream* log = nullptr, std::string salt = kDefaultSalt);
  ~LevelServer();
  void start() { http_.start(); }
  void stop();
  int port() const { return http_.port(); }
  /// The level_server_host setting that points the game here (with the storage prefix).
  std::string host() const { return http_.endpoint() + kPrefix; }
  /// The level_thumbnail_host setting.
  std::string thumbnailHost() const { return http_.endpoint(); }

  /// The id the game derives from `code`.
  std::string idOfCode(const std::string& code) const;
  /// Stores the level under the code's id and answers the id; `featured` lists it today.
  std::string publish(const std::string& code, std::vector<std::uint8_t> bytes, const std::string& title,
                      bool featured = true);
  /// Stores bytes under an id of the caller's.
  void putLevel(const std::string& id, std::vector<std::uint8_t> bytes);
  /// Today's list, replaced whole (ids need not be stored levels).
  struct Featured {
    std::string id;
    std::string title;
    std::string thumbUrl;  // empty: this server's own thumbnail of the id
  };
  void setFeatured(std::vector<Featured> featured);

  void setMode(Mode mode);
  int levelRequests() const;
  int listRequests() const;
  int thumbnailRequests() const;

 private:
  bool hold(std::unique_lock<std::mutex>& lock);
  std::string listBody() const;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  LocalHttpServer http_;
  std::ostream* log_;
  std::string salt_;
  Mode mode_ = Mode::Normal;
  std::map<std::string, std::vector<std::uint8_t>> levels_;
  std::vector<Featured> featured_;
  int levelRequests_ = 0;
  int listRequests_ = 0;
  int thumbnailRequests_ = 0;
};

}  // namespace velkor::test

/*
 * Serves stored level bytes, a JSON list of featured levels and generated thumbnails over HTTP. A
 * test fills the maps through publish, putLevel and setFeatured and picks a mode; each level or
 * list request is counted, then answered as the mode says, or from the stored data. Thumbnails
 * ignore the mode and are drawn from the id. One mutex guards the data, the mode and the counters,
 * and a condition variable lets stop cut short the replies being held in Slow mode.
 */
#include "servers/LevelServer.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>

#include <zlib.h>

#include <nlohmann/json.hpp>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"

namespace velkor::test {

namespace {

// Writes the highest byte first, as PNG requires: 64 becomes 00 00 00 40.
void appendWord(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

// The length counts the data alone, while the CRC covers type and data, hence the joined string.
// `type` must hold at least four characters.
void appendChunk(std::string& out, const char* type, const std::string& data) {
  appendWord(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  appendWord(out, static_cast<std::uint32_t>(
                      crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// A 64 × 40 picture in two colours drawn from the id: enough for a card to show which level it is.
std::string thumbnailOf(const std::string& id) {
  constexpr int kWidth = 64;
  constexpr int kHeight = 40;
  // The digest fixes the whole picture: bytes 0 to 2 colour the sky, 3 to 5 the ground, and byte 6
  // sets the slope. The same id therefore gives the same image each time.
  const platform::Bytes digest = platform::Digest::md5(id);
  std::string rows;
  for (int y = 0; y < kHeight; ++y) {
    rows += '\0';  // no filter
    for (int x = 0; x < kWidth; ++x) {
      // 40 * 2 / 3 is 26, so ground starts at row 27 on the left edge. With the steepest slope, 7,
      // the last column subtracts 63 * 7 / 64 = 6 and ground starts at row 21.
      const bool ground = y > kHeight * 2 / 3 - (x * (digest[6] % 8)) / kWidth;
      const int base = ground ? 3 : 0;
      // Setting bit 0x40 keeps each channel at 64 or more, so no colour comes out near black.
      rows += static_cast<char>(digest[base] | 0x40);
      rows += static_cast<char>(digest[base + 1] | 0x40);
      rows += static_cast<char>(digest[base + 2] | 0x40);
    }
  }
  // compressBound gives the worst-case size; compress then overwrites packedSize with the real
  // one, and the buffer is cut to it.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
           static_cast<uLong>(rows.size()));
  packed.resize(packedSize);
  std::string header;
  appendWord(header, kWidth);
  appendWord(header, kHeight);
  // The explicit length is needed because the literal holds zero bytes, at which a plain
  // conversion would stop.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
  std::string png = "\x89PNG\r\n\x1a\n";
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", "");
  return png;
}

}  // namespace

LevelServer::LevelServer(std::ostream* log, std::string salt) : log_(log), salt_(std::move(salt)) {
  auto& server = http_.server();
  server.Get(std::string(kPrefix) + R"(/tracks/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    // Counted before the mode is looked at, so failed and held requests are included.
    ++levelRequests_;
    const std::string id = req.matches[1];
    if (log_) *log_ << "level " << id << std::endl;
    switch (mode_) {
      case Mode::NotFound: res.status = 404; return;
      case Mode::ServerError: res.status = 500; res.set_content("failure", "text/plain"); return;
      case Mode::EmptyBody: res.set_content("", "application/octet-stream"); return;
      // After the full wait the level is served as normal. NotJson concerns only the list, so here
      // it falls to the default.
      case Mode::Slow: if (!hold(lock)) return; break;
      default: break;
    }
    const auto found = levels_.find(id);
    if (found == levels_.end()) {
      // What the storage answers for a file it does not hold.
      res.status = 403;
      res.set_content("<Error><Code>AccessDenied</Code></Error>", "application/xml");
      return;
    }
    res.set_content(std::string(found->second.begin(), found->second.end()), "application/octet-stream");
  });
  server.Get(std::string(kPrefix) + "/featured/today", [this](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    ++listRequests_;
    if (log_) *log_ << "featured list" << std::endl;
    switch (mode_) {
      case Mode::NotFound: res.status = 404; res.set_content("not found", "text/plain"); return;
      case Mode::ServerError: res.status = 500; res.set_content("failure", "text/plain"); return;
      case Mode::EmptyBody: res.set_content("", "application/json"); return;
      case Mode::NotJson: res.set_content("<html>today's tracks</html>", "text/html"); return;
      case Mode::Slow: if (!hold(lock)) return; break;
      default: break;
    }
    res.set_content(listBody(), "application/json");
  });
  server.Get(R"(/thumbs/([0-9A-Fa-f]+)\.jpg)", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    ++thumbnailRequests_;
    const std::string id = req.matches[1];
    // A featured id has a thumbnail even when no level is stored under it. The comparison is
    // exact, so the case of the letters matters.
    const bool known = levels_.count(id) ||
                       std::any_of(featured_.begin(), featured_.end(), [&](const Featured& f) { return f.id == id; });
    if (!known) {
      res.status = 404;
      return;
    }
    res.set_content(thumbnailOf(id), "image/png");
  });
}

LevelServer::~LevelServer() { stop(); }

// The flag is set under the mutex before the notification, so a reply about to wait cannot miss
// it.
void LevelServer::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  http_.stop();
}

// Holds a reply past the client's time-out; false when the server stops meanwhile.
bool LevelServer::hold(std::unique_lock<std::mutex>& lock) {
  // The mutex is free during the wait, so other requests and setMode carry on. Only stop ends it
  // early: switching the mode back does not release a reply already held.
  released_.wait_for(lock, std::chrono::seconds(kSlowSeconds), [this] { return stopping_; });
  return !stopping_;
}

// The salt goes before the code, and the result is 32 upper-case hex digits. No lock is needed, as
// the salt does not change after construction.
std::string LevelServer::idOfCode(const std::string& code) const {
  std::string id = platform::Hex::encode(platform::Digest::md5(salt_ + code));
  // toupper is undefined for negative values, hence the cast through unsigned char.
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return id;
}

std::string LevelServer::publish(const std::string& code, std::vector<std::uint8_t> bytes, const std::string& title,
                                 bool featured) {
  const std::string id = idOfCode(code);
  std::lock_guard lock(mutex_);
  // Publishing a code again replaces its bytes, but adds another entry to the list if `featured`
  // is set.
  levels_[id] = std::move(bytes);
  if (featured) featured_.push_back({id, title, ""});
  return id;
}

void LevelServer::putLevel(const std::string& id, std::vector<std::uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  // The id is stored as given, without changing its case, and must match the request path exactly.
  levels_[id] = std::move(bytes);
}

void LevelServer::setFeatured(std::vector<Featured> featured) {
  std::lock_guard lock(mutex_);
  featured_ = std::move(featured);
}

void LevelServer::setMode(Mode mode) {
  std::lock_guard lock(mutex_);
  // Applies to requests that arrive from now on.
  mode_ = mode;
}

int LevelServer::levelRequests() const {
  std::lock_guard lock(mutex_);
  return levelRequests_;
}

int LevelServer::listRequests() const {
  std::lock_guard lock(mutex_);
  return listRequests_;
}

int LevelServer::thumbnailRequests() const {
  std::lock_guard lock(mutex_);
  return thumbnailRequests_;
}

// Takes no lock: the caller must already hold the mutex, as the list handler does.
std::string LevelServer::listBody() const {
  // Starting from an array makes an empty list come out as {"levels":[]} and not as null.
  nlohmann::json levels = nlohmann::json::array();
  for (const Featured& f : featured_) {
    levels.push_back({{"id", f.id},
                      {"title", f.title},
                      {"thumb_url", f.thumbUrl.empty() ? http_.endpoint() + "/thumbs/" + f.id + ".jpg" : f.thumbUrl}});
  }
  return nlohmann::json{{"levels", levels}}.dump();
}

}  // namespace velkor::test

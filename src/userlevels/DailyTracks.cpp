/*
 * Loads bundled daily tracks and keeps a player's result on each. A track's JSON file holds the
 * level as hexadecimal text under "data"; that text is decoded to bytes, imported as a level and
 * given the daily star time. Loading by id and loading from JSON text share these steps and answer
 * null or no value when one fails. DailyTracksLevel stands apart from loading and archives the
 * stars, order and play count.
 */
#include "userlevels/DailyTracks.hpp"

#include <fstream>
#include <sstream>

#include "common/NSStringConversion.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"
#include "platform/foundation/Paths.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/LevelImporter.hpp"

namespace velkor {

// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
// Each id is also the name of a resource file: an id missing here cannot be loaded, even if its
// file exists.
const std::vector<std::string>& DailyTracks::getAllDailyTracksId() {
  static const std::vector<std::string> ids = {
      "awr6gc", "d0j8jd", "wcq1ky", "81me3o", "wr7joe", "zye9ox", "7128tz", "nif2cw", "llcmt5", "3spct1",
      "jnk97z", "bclba2", "ireg0c", "3lwj2z", "nukeny", "kypqyo", "xtgcv4", "avubfo", "050tbo", "vopjs3",
      "jutt4a", "znk69u", "dm5n2x", "wxdbuw", "b8ubko", "2mkybx", "0oy7js", "vg2wsn", "bpw5pj", "9uwplg",
      "7rsvos", "hg44i7", "ck9z89", "1nux0m", "wkpnmc", "g4617y", "crulgv", "tvl9dq", "orvay8", "tglkra",
      "ksvayd", "ahn498", "v6i4q3", "2l3nsp", "otv72g", "yhlp07", "q52yze", "2h19t8", "dfjaud", "p03h3s",
      "o5oz8o", "x19ioq", "sdggaj", "svkbwy", "i64q0r", "9wihhi"};
  return ids;
}

namespace {

bool knownId(const std::string& id) {
  for (const std::string& known : DailyTracks::getAllDailyTracksId()) {
    if (known == id) return true;
  }
  return false;
}

std::optional<std::string> dataOfJson(const std::string& text) {
  auto parsed = platform::Json::parse(text);
  // Text that does not parse and a "data" that is missing or no string are treated alike: there is
  // no track.
  if (!parsed || !parsed.value()["data"].isString()) return std::nullopt;
  return parsed.value()["data"].stringValue();
}

}  // namespace

std::optional<std::string> DailyTracks::getDataStringFromTrackWithId(const std::string& trackId) {
  // Only pool ids name a file: the id becomes part of a path.
  if (!knownId(trackId)) return std::nullopt;
  const auto file = platform::Paths::resource("dailytracks/" + trackId + ".json");
  if (!file) return std::nullopt;
  // Binary mode keeps the text free of line-end conversion.
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return dataOfJson(text.str());
}

namespace {

std::shared_ptr<LevelData> levelOfHex(const std::string& hex) {
  const std::vector<std::uint8_t> bytes = NSStringConversion::decodeFromHexadecimal(hex);
  auto level = LevelImporter::levelFromData(bytes);
  if (!level) return nullptr;
  std::shared_ptr<LevelData> data = level.value();
  // Set here rather than by the callers, so levels from both ways of loading get the same one-star
  // time.
  data->setOneStarTime(DailyTracks::kOneStarTime);
  return data;
}

}  // namespace

std::shared_ptr<LevelData> DailyTracks::getDataFromTrackWithId(const std::string& trackId) {
  if (trackId.empty()) return nullptr;
  const auto hex = getDataStringFromTrackWithId(trackId);
  if (!hex) return nullptr;
  auto level = levelOfHex(*hex);
  // The id comes from the request, not from the file; levelFromResourceText has none to give and
  // leaves the level's id as imported.
  if (level) level->setLevelId(trackId);
  return level;
}

std::shared_ptr<LevelData> DailyTracks::levelFromResourceText(const std::string& json) {
  const auto hex = dataOfJson(json);
  return hex ? levelOfHex(*hex) : nullptr;
}

DailyTracksLevel::DailyTracksLevel(std::string trackId, std::int32_t stars, std::int32_t order)
    : trackId_(std::move(trackId)), stars_(stars), order_(order) {}

// Each call counts as a play, but the stars only rise. With 2 stars held, a result of 2 returns
// false and a result of 3 is stored and returns true; both add a play.
bool DailyTracksLevel::setStars(std::int32_t stars) {
  ++timesPlayed_;
  if (stars <= stars_) return false;
  stars_ = stars;
  return true;
}

// The key texts, including the underscore in "_timesPlayed", must stay the same as in decode, or
// results already archived are no longer found.
void DailyTracksLevel::encode(platform::KeyedArchiver& archiver) const {
  archiver.encode("trackId", platform::PlistValue(trackId_));
  archiver.encode("stars", platform::PlistValue(stars_));
  archiver.encode("order", platform::PlistValue(order_));
  archiver.encode("_timesPlayed", platform::PlistValue(timesPlayed_));
}

bool DailyTracksLevel::decode(platform::KeyedUnarchiver& unarchiver) {
  trackId_ = unarchiver.decodeString("trackId");
  stars_ = static_cast<std::int32_t>(unarchiver.decodeInt("stars"));
  order_ = static_cast<std::int32_t>(unarchiver.decodeInt("order"));
  timesPlayed_ = static_cast<std::int32_t>(unarchiver.decodeInt("_timesPlayed"));
  // A record without a track id is refused. The members have been overwritten by then, so an
  // object whose decode failed should not be used.
  return !trackId_.empty();
}

}  // namespace velkor

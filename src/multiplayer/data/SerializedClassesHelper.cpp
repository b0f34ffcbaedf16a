/*
 * Converts games, turns, users and ghost samples to and from their stored forms: a nested JSON
 * blob for a whole game, a property-list dictionary for a queued request, and a flat set of text
 * attributes for the cloud item. In the item the two turns share one naming scheme under the
 * prefixes "lt" and "ct", and their samples are scaled, gzipped and turned into text. Readers of
 * the blob and the item fill gaps with defaults, while the request reader refuses a dictionary
 * with a wrong kind in it. The functions keep no state; the clock is passed in to judge and stamp
 * dates.
 */
#include "multiplayer/data/SerializedClassesHelper.hpp"

#include <climits>
#include <cmath>
#include <limits>

#include "common/NSDateNtp.hpp"
#include "multiplayer/data/DataHelper.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

namespace {

using nlohmann::json;
using Attributes = GenericDynamoRequest::Attributes;

constexpr float kFloatMax = std::numeric_limits<float>::max();

// Typed readers of blob members: another kind reads as missing.
const json* member(const json& object, const char* key) {
  // A value that is no object has no members, so callers may pass whatever they found. The
  // returned pointer borrows from `object` and is valid only as long as that is.
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::optional<std::string> stringOf(const json& object, const char* key) {
  const json* v = member(object, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<double> numberOf(const json& object, const char* key) {
  const json* v = member(object, key);
  if (!v || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

// A number that does not fit reads as 0, not as the nearest bound: 3000000000 gives 0, 2.9 gives
// 2, and the text "5" gives 0.
int intOf(const json& object, const char* key) {
  const json* v = member(object, key);
  if (!v) return 0;
  if (v->is_number_integer()) {
    // The JSON library reports unsigned values as integers too. They are compared as unsigned,
    // because a huge one read as `int64_t` could turn negative and slip past the upper bound.
    if (v->is_number_unsigned()) {
      const auto n = v->get<std::uint64_t>();
      return n > static_cast<std::uint64_t>(INT_MAX) ? 0 : static_cast<int>(n);
    }
    const auto n = v->get<std::int64_t>();
    return n < INT_MIN || n > INT_MAX ? 0 : static_cast<int>(n);
  }
  if (v->is_number_float()) {
    const double d = v->get<double>();
    // The bounds are one beyond the int range and exclusive because the cast drops the fraction:
    // 2147483647.5 still fits. Anything further out, or not finite, would make the cast undefined.
    return std::isfinite(d) && d > INT_MIN - 1.0 && d < INT_MAX + 1.0 ? static_cast<int>(d) : 0;
  }
  return 0;
}

float floatOf(const json& object, const char* key) {
  const auto d = numberOf(object, key);
  // The size is checked as a double before narrowing, so 1e39 gives 0 and never an infinity.
  return d && std::isfinite(*d) && std::fabs(*d) <= kFloatMax ? static_cast<float>(*d) : 0.f;
}

std::optional<bool> boolOf(const json& object, const char* key) {
  const json* v = member(object, key);
  if (!v) return std::nullopt;
  if (v->is_boolean()) return v->get<bool>();
  // Numbers count as flags, with any value but zero as true. A missing member stays distinct from
  // false, so that each caller can choose its own default.
  if (v->is_number()) return v->get<double>() != 0;
  return std::nullopt;
}

// A date of a record: the reference date unless it parses and lies in the past.
double pastDateOr(const std::optional<std::string>& text, const NetworkClock& clock) {
  if (!text) return MultiplayerGame::kReferenceDate;
  const auto date = MultiplayerUtils::getTimeFromString(*text);
  if (!date || !NSDateNtp::pastNTP(*date, clock)) return MultiplayerGame::kReferenceDate;
  return *date;
}

// Samples that fail `isValid` are left out, so the array can be shorter than the list.
json pointsArray(const DataPointsList& points) {
  json array = json::array();
  for (const DataPoints& p : points) {
    if (auto sample = SerializedClassesHelper::serializeDataPoints(p)) array.push_back(std::move(*sample));
  }
  return array;
}

DataPointsList pointsOf(const json& object, const char* key) {
  DataPointsList points;
  const json* v = member(object, key);
  if (!v || !v->is_array()) return points;
  for (const json& element : *v) {
    // A bad element costs only itself; the samples around it are kept in order.
    if (auto sample = SerializedClassesHelper::deserializeDataPoints(element)) points.push_back(*sample);
  }
  return points;
}

std::string text(int n) { return std::to_string(n); }

std::string timeText(float seconds) {
  char buffer[64];
  // Three decimals keep milliseconds: 61.23456 becomes "61.235". The largest float has 39 digits
  // before the point, so the text fits the buffer with room to spare.
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(seconds));
  return buffer;
}

// Hundredths cut toward zero to 32 bits; beyond the range the nearest bound.
std::int32_t hundredths(float value) {
  // Scaled as a double, where no float can overflow, then bounded before the cast: 1.239 gives 123
  // and -1.239 gives -123. NaN would pass both comparisons, so samples go through `isValid` first.
  const double scaled = static_cast<double>(value) * 100.0;
  if (scaled >= 2147483647.0) return INT32_MAX;
  if (scaled <= -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(scaled);
}

// Writes one turn under the prefix `p`: with "lt" the turn number is "ltn" and the creator's time
// "ltct". `turnOfItem` reads the same names, so a change to one needs the other.
void addTurn(Attributes& item, const std::string& p, const GameTurn& turn) {
  item[p + "n"] = text(turn.turn);
  item[p + "w"] = text(turn.getWorld());
  item[p + "l"] = text(turn.getLevel());
  // An empty id gets no attribute, and `turnOfItem` reads the absent one back as an empty id.
  if (!turn.turnCreatorId().empty()) item[p + "cid"] = turn.turnCreatorId();
  item[p + "ct"] = timeText(turn.creatorTime);
  item[p + "cm"] = text(turn.creatorMoto());
  // Always written: a turn without samples gets the `kNoSamples` text here, unlike the blob, where
  // the member is left out.
  item[p + "cd"] = SerializedClassesHelper::convertDataPointsArrayToData(turn.creatorPoints());
  item[p + "ot"] = timeText(turn.oponnentTime);
  item[p + "om"] = text(turn.oponnentMoto());
  item[p + "od"] = SerializedClassesHelper::convertDataPointsArrayToData(turn.oponnentPoints());
  if (!DataHelper::isEmpty(turn.creatorComments())) item[p + "ccm"] = *turn.creatorComments();
  if (!DataHelper::isEmpty(turn.oponnentComments())) item[p + "ocm"] = *turn.oponnentComments();
}

// Uses the same comment names as `addTurn`, so an update with comments only lands on the
// attributes of the full item.
void addComments(Attributes& item, const std::string& p, const GameTurn& turn) {
  if (!DataHelper::isEmpty(turn.creatorComments())) item[p + "ccm"] = *turn.creatorComments();
  if (!DataHelper::isEmpty(turn.oponnentComments())) item[p + "ocm"] = *turn.oponnentComments();
}

DataHelper::Value attribute(const platform::Item& item, const std::string& name) {
  const auto it = item.find(name);
  if (it == item.end()) return std::nullopt;
  return it->second;
}

std::shared_ptr<GameTurn> turnOfItem(const platform::Item& item, const std::string& p) {
  const auto number = attribute(item, p + "n");
  // The turn number alone decides whether the item holds this turn. Other missing attributes are
  // passed to the `DataHelper` readers as absent and do not reject it.
  if (!number) return nullptr;
  auto turn = std::make_shared<GameTurn>(
      DataHelper::getInt(number), DataHelper::getInt(attribute(item, p + "l")),
      DataHelper::getInt(attribute(item, p + "w")), DataHelper::getFloat(attribute(item, p + "ct")),
      DataHelper::getFloat(attribute(item, p + "ot")), DataHelper::getString(attribute(item, p + "cid")).value_or(""),
      DataHelper::getInt(attribute(item, p + "cm")), DataHelper::getInt(attribute(item, p + "om")));
  // A ghost that is missing or cannot be unpacked gives none, so the rest of the turn is still
  // read.
  const auto unpack = [&](const std::string& name) -> std::optional<DataPointsList> {
    const auto packed = DataHelper::getString(attribute(item, name));
    return packed ? SerializedClassesHelper::convertStringToDataPoint(*packed) : std::nullopt;
  };
  turn->setCreatorPoints(unpack(p + "cd"));
  turn->setOponnentPoints(unpack(p + "od"));
  turn->setCreatorComments(DataHelper::getString(attribute(item, p + "ccm")));
  turn->setOponnentComments(DataHelper::getString(attribute(item, p + "ocm")));
  return turn;
}

}  // namespace

// --- The game blob ---------------------------------------------------------------------------

bool SerializedClassesHelper::isValid(const DataPoints& sample) {
  // The product is taken in single precision on purpose of the test: 1e37 times 100 overflows to
  // infinity and fails, while 1e36 passes. NaN fails as well, since every comparison with it is
  // false.
  const auto ok = [](float v) {
    const float scaled = v * 100.0f;
    return scaled > -kFloatMax && scaled < kFloatMax;
  };
  return ok(sample.getX()) && ok(sample.getY()) && ok(sample.getAngular());
}

std::optional<json> SerializedClassesHelper::serializeDataPoints(const DataPoints& sample) {
  if (!isValid(sample)) return std::nullopt;
  return json{{"d_bikeX", sample.getX()}, {"d_bikeY", sample.getY()}, {"d_angularVelocity", sample.getAngular()}};
}

std::optional<DataPoints> SerializedClassesHelper::deserializeDataPoints(const json& object) {
  if (!object.is_object()) return std::nullopt;
  // Missing members read as 0, so an empty object is a valid sample at the origin; only a value
  // that is no object, or one too large to scale, is refused.
  const DataPoints sample(floatOf(object, "d_bikeX"), floatOf(object, "d_bikeY"), floatOf(object, "d_angularVelocity"));
  if (!isValid(sample)) return std::nullopt;
  return sample;
}

json SerializedClassesHelper::serializeUser(const User& user) {
  return json{{"u_userId", user.getUserId()}, {"u_name", user.getName()}};
}

std::shared_ptr<User> SerializedClassesHelper::deserializeUser(const json& object) {
  if (!object.is_object()) return nullptr;
  // A missing id becomes empty text, while a missing name is handed to `User` as absent.
  return std::make_shared<User>(stringOf(object, "u_userId").value_or(""), stringOf(object, "u_name"));
}

json SerializedClassesHelper::serializeGameTurn(const GameTurn& turn) {
  json t = json::object();
  t["t_turn"] = turn.turn;
  t["t_creatorTime"] = turn.creatorTime;
  t["t_oponnentTime"] = turn.oponnentTime;
  if (!turn.turnCreatorId().empty()) t["t_turnCreatorId"] = turn.turnCreatorId();
  t["t_fase"] = turn.getLevel();
  t["t_mundo"] = turn.getWorld();
  t["t_creatorMoto"] = turn.creatorMoto();
  t["t_oponnentMoto"] = turn.oponnentMoto();
  // Tested for presence only, so an empty comment is kept in the blob, whereas the cloud item goes
  // by `DataHelper::isEmpty`.
  if (turn.creatorComments()) t["t_creatorComments"] = *turn.creatorComments();
  if (turn.oponnentComments()) t["t_oponnentComments"] = *turn.oponnentComments();
  // Samples go into the blob as unscaled floats, without the rounding to hundredths of the cloud
  // item. An empty list gets no member and reads back as an empty list.
  if (!turn.creatorPoints().empty()) t["t_creatorPoints"] = pointsArray(turn.creatorPoints());
  if (!turn.oponnentPoints().empty()) t["t_oponnentPoints"] = pointsArray(turn.oponnentPoints());
  return t;
}

std::shared_ptr<GameTurn> SerializedClassesHelper::deserializeGameTurn(const json& object) {
  if (!object.is_object()) return nullptr;
  // The constructor takes the level before the world, so "t_fase" comes before "t_mundo"; swapping
  // the two ints would still compile.
  auto turn = std::make_shared<GameTurn>(intOf(object, "t_turn"), intOf(object, "t_fase"), intOf(object, "t_mundo"),
                                         floatOf(object, "t_creatorTime"), floatOf(object, "t_oponnentTime"),
                                         stringOf(object, "t_turnCreatorId").value_or(""),
                                         intOf(object, "t_creatorMoto"), intOf(object, "t_oponnentMoto"));
  turn->setCreatorComments(stringOf(object, "t_creatorComments"));
  turn->setOponnentComments(stringOf(object, "t_oponnentComments"));
  turn->setCreatorPoints(pointsOf(object, "t_creatorPoints"));
  turn->setOponnentPoints(pointsOf(object, "t_oponnentPoints"));
  return turn;
}

json SerializedClassesHelper::serializeMultiplayerGame(const MultiplayerGame& game) {
  json g = json::object();
  g["g_id"] = game.getGameId();
  // Users and turns that are not set get no member. On reading, a missing user becomes a default
  // `User`, but a missing turn stays null.
  if (game.creatorUser()) g["g_creatorUser"] = serializeUser(*game.creatorUser());
  if (game.oponnentUser()) g["g_oponnentUser"] = serializeUser(*game.oponnentUser());
  if (game.minorTurn()) g["g_minorTurn"] = serializeGameTurn(*game.minorTurn());
  if (game.biggerTurn()) g["g_biggerTurn"] = serializeGameTurn(*game.biggerTurn());
  g["g_isUserCreator"] = game.isUserCreator();
  g["g_creatorWins"] = game.creatorWins();
  g["g_oponnentWins"] = game.oponnentWins();
  g["g_isactive"] = game.isActive();
  g["g_creatorVersion"] = game.creatorVersion();
  g["g_oponnentVersion"] = game.oponnentVersion();
  g["g_update_time"] = MultiplayerUtils::getStringFromTime(game.lastUpdatedTime());
  return g;
}

std::shared_ptr<MultiplayerGame> SerializedClassesHelper::deserializeMultiplayerGame(const json& blob,
                                                                                     const NetworkClock& clock) {
  if (!blob.is_object()) return nullptr;
  const auto object = [&](const char* key) -> const json& {
    // The lambda returns a reference, so the value for "nothing there" must outlive the call. It
    // is JSON null, for which the user and turn readers return null.
    static const json none;
    const json* v = member(blob, key);
    return v && v->is_object() ? *v : none;
  };
  auto creator = deserializeUser(object("g_creatorUser"));
  auto oponnent = deserializeUser(object("g_oponnentUser"));
  // Any JSON object yields a game, even an empty one. Where the flags are missing, the game counts
  // as active and the player as not its creator.
  return std::make_shared<MultiplayerGame>(
      stringOf(blob, "g_id").value_or(""), creator ? creator : std::make_shared<User>(),
      oponnent ? oponnent : std::make_shared<User>(), deserializeGameTurn(object("g_minorTurn")),
      deserializeGameTurn(object("g_biggerTurn")), boolOf(blob, "g_isUserCreator").value_or(false),
      intOf(blob, "g_creatorWins"), intOf(blob, "g_oponnentWins"), boolOf(blob, "g_isactive").value_or(true),
      intOf(blob, "g_creatorVersion"), intOf(blob, "g_oponnentVersion"),
      pastDateOr(stringOf(blob, "g_update_time"), clock));
}

// --- The queued-request dictionary -------------------------------------------------------------

platform::PlistValue SerializedClassesHelper::serializeDynamoRequest(const GenericDynamoRequest& request) {
  platform::PlistValue::Dictionary d;
  d["dr_hashKey"] = request.hashKey();
  if (request.rangeKey()) d["dr_rangeKey"] = *request.rangeKey();
  d["dr_action"] = static_cast<std::int64_t>(request.action());
  // No attributes and an empty set are different: the first writes no "dr_attrib", the second an
  // empty dictionary, and the reader restores each as it was.
  if (request.attributtes()) {
    platform::PlistValue::Dictionary attributes;
    for (const auto& [name, value] : *request.attributtes()) {
      // The property-list writer cannot hold a NUL in a string, and packed ghosts are full of
      // them: such a text is kept as its bytes.
      if (value.find('\0') != std::string::npos) {
        attributes[name] = platform::Bytes(value.begin(), value.end());
      } else {
        attributes[name] = value;
      }
    }
    d["dr_attrib"] = std::move(attributes);
  }
  d["dr_errorcount"] = static_cast<std::int64_t>(request.errorCount);
  return d;
}

std::optional<GenericDynamoRequest> SerializedClassesHelper::deserializeDynamoRequest(
    const platform::PlistValue& dictionary) {
  using Type = platform::PlistValue::Type;
  if (!dictionary.is(Type::Dictionary)) return std::nullopt;
  const auto& d = dictionary.dictionaryValue();
  const auto find = [&](const char* key) -> const platform::PlistValue* {
    const auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
  };
  // The property list holds 64-bit integers; checking the range here makes the later casts to int
  // lossless.
  const auto fitsInt = [](const platform::PlistValue& v) {
    return v.is(Type::Integer) && v.intValue() >= INT_MIN && v.intValue() <= INT_MAX;
  };
  const auto* hashKey = find("dr_hashKey");
  const auto* action = find("dr_action");
  // The hash key and the action are required. Without either there is no request, as neither has a
  // default.
  if (!hashKey || !hashKey->is(Type::String) || !action || !fitsInt(*action)) return std::nullopt;
  std::optional<std::string> rangeKey;
  if (const auto* r = find("dr_rangeKey")) {
    // An optional entry may be absent, but one of the wrong kind rejects the whole request instead
    // of being treated as absent.
    if (!r->is(Type::String)) return std::nullopt;
    rangeKey = r->stringValue();
  }
  std::optional<Attributes> attributes;
  if (const auto* a = find("dr_attrib")) {
    if (!a->is(Type::Dictionary)) return std::nullopt;
    attributes.emplace();
    for (const auto& [name, value] : a->dictionaryValue()) {
      // Texts holding a NUL were written as bytes, so both kinds turn back into the same sort of
      // string; any other kind rejects the request.
      if (value.is(Type::Data)) {
        const auto& bytes = value.dataValue();
        (*attributes)[name] = std::string(bytes.begin(), bytes.end());
      } else if (value.is(Type::String)) {
        (*attributes)[name] = value.stringValue();
      } else {
        return std::nullopt;
      }
    }
  }
  // A dictionary without an error count is accepted and starts at 0.
  int errorCount = 0;
  if (const auto* e = find("dr_errorcount")) {
    if (!fitsInt(*e)) return std::nullopt;
    errorCount = static_cast<int>(e->intValue());
  }
  return GenericDynamoRequest(hashKey->stringValue(), std::move(rangeKey), static_cast<int>(action->intValue()),
                              std::move(attributes), errorCount);
}

// --- The cloud item ----------------------------------------------------------------------------

std::string SerializedClassesHelper::convertDataPointsArrayToData(const std::optional<DataPointsList>& samples) {
  if (!samples || samples->empty()) return kNoSamples;
  // The samples become one flat array of integers, three for each: x 1.5, y -0.25 and angular 2
  // give 150, -25, 200. The order must match `convertStringToDataPoint`.
  json values = json::array();
  for (const DataPoints& p : *samples) {
    // A value that cannot be scaled has no integer form; the sample is left out as in the blob.
    if (!isValid(p)) continue;
    values.push_back(hundredths(p.getX()));
    values.push_back(hundredths(p.getY()));
    values.push_back(hundredths(p.getAngular()));
  }
  // Reached when every sample was left out; the result is then the same as for an empty list.
  if (values.empty()) return kNoSamples;
  const std::string text = values.dump(2);
  const auto packed = DataHelper::gzipData(platform::viewOf(text));
  // If compression fails, the turn is stored as one without samples, and the caller is not told.
  return packed ? DataHelper::getStringFromGZipData(*packed) : kNoSamples;
}

// Undoes the packing step by step: text to bytes, inflate, parse, then divide by 100. A step that
// fails gives none, which is distinct from an empty list of samples.
std::optional<DataPointsList> SerializedClassesHelper::convertStringToDataPoint(const std::string& packed) {
  const auto bytes = DataHelper::getGZipDataFromString(packed);
  if (!bytes) return std::nullopt;
  const auto inflated = DataHelper::gzipInflate(*bytes);
  if (!inflated) return std::nullopt;
  const auto parsed = platform::Json::parse(platform::textOf(*inflated));
  if (!parsed || !parsed->isArray()) return std::nullopt;
  const json& values = parsed->raw();
  // Checked before the reserve and the loop, so the number of samples built is bounded by
  // `kMaxSamples`.
  if (values.size() / 3 > kMaxSamples) return std::nullopt;
  DataPointsList points;
  points.reserve(values.size() / 3);
  // Only whole triples are read: 7 values give two samples and the last value is ignored.
  for (std::size_t i = 0; i + 2 < values.size(); i += 3) {
    float v[3];
    for (int k = 0; k < 3; ++k) {
      const json& element = values[i + static_cast<std::size_t>(k)];
      // An element that is no number rejects the entire ghost, while a sample that merely fails
      // `isValid` is dropped alone.
      if (!element.is_number()) return std::nullopt;
      // Only hundredths survive the trip: 1.239 was packed as 123 and comes back as 1.23.
      v[k] = static_cast<float>(element.get<double>() / 100.0);
    }
    const DataPoints sample(v[0], v[1], v[2]);
    if (isValid(sample)) points.push_back(sample);
  }
  return points;
}

std::optional<Attributes> SerializedClassesHelper::createDictionaryFromGame(const MultiplayerGame& game,
                                                                           GameItemError* error,
                                                                           const NetworkClock& clock) {
  const std::string creatorId = game.creatorUser() ? game.creatorUser()->getUserId() : std::string();
  const std::string oponnentId = game.oponnentUser() ? game.oponnentUser()->getUserId() : std::string();
  const std::string& id = game.getGameId();
  // The game id must contain both user ids, at any position: "a1-b2" fits the players a1 and b2,
  // but not a1 and c3. This is checked before any attribute is built, so a mismatch yields no
  // partial item.
  if (id.find(creatorId) == std::string::npos || id.find(oponnentId) == std::string::npos) {
    // The caller may pass null when it does not need the reason; a given error is reset first so
    // that no older details remain.
    if (error) {
      *error = GameItemError{};
      error->localizedDescription = "game_id: " + id + ", creator_id: " + creatorId + ", opponent_id: " + oponnentId;
      error->localizedFailureReason = "Game id does not contain creator user or opponent user id.";
    }
    return std::nullopt;
  }
  Attributes item;
  item["id"] = id;
  item["md5"] = MultiplayerUtils::md5FromString(id).value_or("");
  item["cru"] = creatorId;
  item["cna"] = game.creatorUser() ? game.creatorUser()->getName() : User::kDefaultName;
  item["crv"] = text(game.creatorVersion());
  item["cwc"] = text(game.creatorWins());
  item["opu"] = oponnentId;
  item["ona"] = game.oponnentUser() ? game.oponnentUser()->getName() : User::kDefaultName;
  item["opv"] = text(game.oponnentVersion());
  item["owc"] = text(game.oponnentWins());
  item["gia"] = game.isActive() ? "1" : "0";
  // A turn that is not set adds no attributes, not even its number, and that absence is how
  // `turnOfItem` recognises it.
  if (game.minorTurn()) addTurn(item, "lt", *game.minorTurn());
  if (game.biggerTurn()) addTurn(item, "ct", *game.biggerTurn());
  item["uuu"] = game.getCurrentUserId();
  // The stamp is the network clock's present time, not the game's own update time as in the blob.
  // `deserializeGame` reads it back as the last update.
  item["ua"] = MultiplayerUtils::getStringFromTime(NSDateNtp::dateNTP(clock));
  // Only the side playing on this device gets its device attribute; the item says nothing here
  // about the other side's.
  item[game.isUserCreator() ? "crdp" : "opdp"] = MultiplayerUtils::deviceType();
  item["crav"] = MultiplayerUtils::appVersion();
  return item;
}

Attributes SerializedClassesHelper::createDictionaryFromGameOnlyComments(const MultiplayerGame& game) {
  Attributes item;
  // Without a minor turn the result is empty, even if the bigger turn has comments, so callers
  // must expect an empty set.
  if (!game.minorTurn()) return item;
  item["ltn"] = text(game.minorTurn()->turn);
  addComments(item, "lt", *game.minorTurn());
  if (game.biggerTurn()) addComments(item, "ct", *game.biggerTurn());
  return item;
}

std::shared_ptr<GameTurn> SerializedClassesHelper::deserializeLastTurn(const platform::Item& item) {
  // "lt" is the turn that `createDictionaryFromGame` takes from `minorTurn`, and "ct" the one from
  // `biggerTurn`.
  return turnOfItem(item, "lt");
}

std::shared_ptr<GameTurn> SerializedClassesHelper::deserializeCurrentTurn(const platform::Item& item) {
  return turnOfItem(item, "ct");
}

std::shared_ptr<MultiplayerGame> SerializedClassesHelper::deserializeGame(const platform::Item& item,
                                                                          const std::string& currentUserId,
                                                                          const NetworkClock& clock) {
  const auto get = [&](const char* name) { return attribute(item, name); };
  const std::string creatorId = DataHelper::getString(get("cru")).value_or("");
  // Kept so that a missing flag can be told from a false one: an item without "gia" counts as
  // active.
  const auto gia = get("gia");
  // The item does not record whose view it is; comparing the creator's id with `currentUserId`
  // decides that, so the same item gives the two players opposite `isUserCreator` values. Both
  // users are always created, even from missing ids, while a missing turn stays null.
  return std::make_shared<MultiplayerGame>(
      DataHelper::getString(get("id")).value_or(""),
      std::make_shared<User>(creatorId, DataHelper::getString(get("cna"))),
      std::make_shared<User>(DataHelper::getString(get("opu")).value_or(""), DataHelper::getString(get("ona"))),
      deserializeLastTurn(item), deserializeCurrentTurn(item), creatorId == currentUserId,
      DataHelper::getInt(get("cwc")), DataHelper::getInt(get("owc")), gia ? DataHelper::getBool(gia) : true,
      DataHelper::getInt(get("crv")), DataHelper::getInt(get("opv")), pastDateOr(DataHelper::getString(get("ua")), clock));
}

}  // namespace velkor

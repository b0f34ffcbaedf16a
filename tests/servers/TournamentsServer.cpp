/*
 * Answers the game's tournament calls from JSON fixtures, keeping players, tokens and tournaments
 * in memory behind one mutex. Each request goes through route, which names the call, records it,
 * checks its OAuth signature and token, and then either plays a planned answer or lets
 * handleLocked read and change the state. A client creates or finds a player, gets a request token
 * for it, exchanges that for an access token, and signs the remaining calls with the latter. No
 * timer runs: gas and tournament ends are brought up to date from now() when a call needs them.
 */
#include "servers/TournamentsServer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hmac.hpp"
#include "support/OAuthSignatureCheck.hpp"

#ifndef VELKOR_TOURNAMENTS_FIXTURES
#define VELKOR_TOURNAMENTS_FIXTURES ""
#endif

namespace velkor::test {

using nlohmann::json;

namespace {

// Seconds for one point of gas to come back.
constexpr double kGasPeriod = 600;
// Prices are in gems, which the error messages call rubies.
constexpr long long kRefillPrice = 20;
constexpr long long kExtraTurnPrice = 10;
constexpr long long kRewardRetryPrice = 10;
// Counted over the player's whole life; adsWatched only goes up.
constexpr int kAdsPerPlayer = 5;
// Seconds a request's timestamp may lie before or after the server's clock.
constexpr double kTimestampWindow = 300;

// The packs the garage's popups sell (4 and 30 slots), so that a purchase from the game goes through.
json slotPacks() { return json::array({{{"size", 4}, {"price", 40}}, {{"size", 30}, {"price", 250}}}); }

// Splits after the leading slash and decodes each part: "/players/ab.json" gives "players" and
// "ab.json". A trailing slash adds an empty last part, so "/players/" has two parts and does not
// match the one-part calls in route.
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 1;
  while (start <= path.size()) {
    const auto end = path.find('/', start);
    parts.push_back(OAuthSignatureCheck::decode(path.substr(start, end == std::string::npos ? std::string::npos : end - start), false));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// Turns "ab.json" into "ab" and leaves other text alone, so an id can be read from a path with or
// without the suffix. A bare ".json" stays as it is, since nothing would be left of it.
std::string stripJson(const std::string& s) {
  return s.size() > 5 && s.ends_with(".json") ? s.substr(0, s.size() - 5) : s;
}

std::string hmac(const std::string& key, const std::string& text) {
  return platform::Base64::encode(platform::Hmac::sha1(std::string_view(key), std::string_view(text)));
}

}  // namespace

// What the server knows of one player. Its gas is only right after settleGas, which adds the
// points that came back since the last look; code that reads or spends gas has to settle first.
struct TournamentsServer::Player {
  std::string id, name;
  std::optional<std::string> facebookId;
  long long gems = 200;
  long long slots = 10;
  // Kept between 0 and gasCapacity: spending is checked against it first, and refills stop at the
  // capacity.
  long long gas = 10;
  long long gasCapacity = 10;
  double gasSince = 0;  // when the last point came back (or was spent below full)
  long long fame = 0;
  int level = 1;
  int adsWatched = 0;
  json items = json::array();  // item objects
  // Ids of gem purchases already credited, so that a repeated purchase does not pay twice.
  std::set<std::string> transactions;
  // Device token to the environment it was last sent with.
  std::map<std::string, std::string> devices;
};

// One type serves both steps of the OAuth exchange: a request token (access false) can sign just
// the access_token call, and an access token signs the player's other calls. Both end at
// expiresAt.
struct TournamentsServer::Token {
  std::string key, secret, playerId;
  bool access = false;
  bool used = false;  // a request token is exchanged once
  double expiresAt = 0;
};

// A fixture's tournament with its running state. It goes from running to ended once, through
// finish, and the members' rewards are made at that moment.
struct TournamentsServer::Tournament {
  // The entry as loaded. Tracks, prizes, fees and fame are looked up here when needed, not copied
  // into fields.
  json fixture;
  double startsAt = 0, expiresAt = 0;
  bool ended = false;
  struct Member {
    std::string bikeItemId, bikeType;
    std::string name;  // of a fixture's member, who has no player
    // For each track, attemptsLeft equals allowed minus used. Starting an attempt moves one from
    // left to used, and an extra turn adds one to both left and allowed; a change to one of the
    // three maps has to keep this balance.
    std::map<std::string, int> attemptsLeft;
    std::map<std::string, int> allowed, used;
    // Fastest time per track; a track without an entry has no counted time yet, and that is what
    // makes a member incomplete in the standings.
    std::map<std::string, double> best;
    // Attempt ids. The first finish moves an id from started to finished, which is how a repeated
    // finish is told from a new one.
    std::set<std::string> started, finished;
    // Empty until the tournament ends; afterwards it stays here even when claimed, so that a
    // second claim can be recognised.
    std::optional<json> reward;
    bool claimed = false;
  };
  // Keyed by player id. Members that come from the fixture are keyed by their fixture id and have
  // no entry in players_.
  std::map<std::string, Member> members;
};

// One request as handleLocked sees it: already split, parsed and named by route, and with playerId
// filled in from the token when a token signed the call.
struct TournamentsServer::Call {
  std::string method, path;
  std::vector<std::string> parts;
  std::multimap<std::string, std::string> params;
  // Null when the request carried no JSON, and a discarded value when the JSON was broken. Both
  // fail is_object(), which is why the handlers test that before reading a field.
  json body;
  std::string route;
  std::string playerId;  // of the access token
  std::string tokenSecret;
  std::vector<std::pair<std::string, std::string>> form;
};

// A finished answer that is not yet sent. Building it apart from the HTTP response lets route sign
// exactly the bytes of body and send it after mutex_ is released.
struct TournamentsServer::Reply {
  int status = 200;
  std::string body;
  std::string type = "application/json; charset=utf-8";
  static Reply of(int status, const json& value) { return {status, value.dump(), "application/json; charset=utf-8"}; }
  static Reply error(int status, const std::string& message) { return of(status, json{{"message", message}}); }
};

std::filesystem::path TournamentsServer::fixtureFolder() { return VELKOR_TOURNAMENTS_FIXTURES; }

// Reads the files a server is built from. Gives nullopt at the first file that cannot be used and,
// when error is given, leaves a message there naming that file.
std::optional<TournamentsServer::Fixture> TournamentsServer::loadFixture(const std::filesystem::path& folder,
                                                                          std::string* error) {
  Fixture f;
  const auto read = [&](const char* name, json& into) {
    // The item catalogue is the one the game ships and the other files the default folder's,
    // unless the folder has its own: a fixture folder holds only what it changes.
    std::filesystem::path file = folder / name;
    if (!std::filesystem::exists(file)) {
      file = std::string(name) == "items.json" ? std::filesystem::path(VELKOR_FEST_ITEMS) : fixtureFolder() / name;
    }
    std::ifstream in(file);
    if (!in) {
      if (error) *error = file.string() + ": cannot be read";
      return false;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // turns into an error message.
    into = json::parse(in, nullptr, false);
    if (into.is_discarded() || !into.is_object()) {
      if (error) *error = file.string() + ": not a JSON object";
      return false;
    }
    return true;
  };
  // The files are read in this order and the first failure stops the rest, so error speaks of one
  // file.
  if (!read("items.json", f.items) || !read("machine.json", f.machine) || !read("fame_scale", f.fameScale) ||
      !read("recipes.json", f.recipes) || !read("tournaments", f.tournaments)) {
    return std::nullopt;
  }
  // Garages are optional. Unlike the files above they are not looked for in the default folder
  // when this folder has none, because read is not called then.
  if (std::filesystem::exists(folder / "garages.json")) {
    json garages;
    if (!read("garages.json", garages)) return std::nullopt;
    f.garages = garages.value("garages", json::object());
  }
  return f;
}

// Chooses what players created from now on own; those already made keep their items. An empty name
// goes back to the two starting bikes, and an unknown one returns false and changes nothing.
bool TournamentsServer::setNewPlayerGarage(const std::string& name) {
  std::lock_guard lock(mutex_);
  if (!name.empty() && !fixture_.garages.contains(name)) return false;
  newPlayerGarage_ = name;
  return true;
}

// The names that route gives to calls, and so the keys for planned answers and for recorded
// requests. A new call needs a name here, a line in route's chain of matches and a branch in
// handleLocked.
const std::vector<std::string>& TournamentsServer::routeNames() {
  static const std::vector<std::string> names = {
      "request_token", "access_token", "create_player", "find_player", "player", "update_player",
      "config", "tournament", "tournament_list", "rewards", "claim_reward", "membership",
      "started_attempt", "finished_attempt", "extra_turn", "reserved_slots", "power_up", "blend",
      "machine_spin", "gem_purchase", "stamina_purchase", "ad", "ad_options", "apns_device"};
  return names;
}

// Builds the tournaments and their fixture members, then sends each GET, POST, PUT, DELETE and
// OPTIONS request to route whatever its path, so that unknown paths are recorded and answered
// there too.
TournamentsServer::TournamentsServer(Fixture fixture, Options options, std::ostream* log)
    : fixture_(std::move(fixture)), options_(std::move(options)), log_(log), random_(options_.seed) {
  startedAt_ = now();
  for (const auto& t : fixture_.tournaments["tournaments"]) {
    auto tournament = std::make_unique<Tournament>();
    tournament->fixture = t;
    // Each tournament opens when the server is made and runs for its duration, an hour by default.
    // Those with "ended_ago" get other dates at the first call, in handleLocked.
    tournament->startsAt = startedAt_;
    tournament->expiresAt = startedAt_ + t.value("duration", 3600.0);

    for (const auto& m : t.value("members", json::array())) {
      Tournament::Member member;
      member.name = m.value("name", "");
      member.bikeType = m.value("bike_id", "");
      member.bikeItemId = m.value("id", "") + "-bike";
      // The allowances have to be set before the best times are read, since each best time takes
      // one attempt off them.
      for (const auto& track : t.value("tracks", json::array())) {
        const std::string id = track.value("id", "");
        member.allowed[id] = track.value("attempts", 1);
        member.attemptsLeft[id] = member.allowed[id];
      }
      // Held in a variable because items() only refers to its object; called on a temporary in the
      // loop header, it could be left pointing at a destroyed one.
      const json best = m.value("best_times", json::object());
      for (const auto& [track, time] : best.items()) {
        member.best[track] = time.get<double>();
        // A best time stands for one attempt made: with 3 attempts on the track, used becomes 1
        // and attemptsLeft 2.
        member.used[track] = 1;
        member.attemptsLeft[track] -= 1;
      }
      tournament->members[m.value("id", "")] = std::move(member);
    }
    const std::string id = t.value("id", "");
    // Keeps the fixture's order, which the tournament lists and the joining of new players follow.
    tournamentOrder_.push_back(id);
    tournaments_[id] = std::move(tournament);
  }
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { route(req, res); };
  auto& s = http_.server();
  s.Get(".*", handler);
  s.Post(".*", handler);
  s.Put(".*", handler);
  s.Delete(".*", handler);
  s.Options(".*", handler);
}

TournamentsServer::~TournamentsServer() { stop(); }

// Held requests are let go first, because a handler still waiting on hangs_ would keep the HTTP
// server from finishing.
void TournamentsServer::stop() {
  releaseHangs();
  http_.stop();
}

// The settings lines that point the game at this server with matching credentials; they have to
// agree with what route checks.
std::string TournamentsServer::servicesConf() const {
  return "tournaments_host = " + host() + "\ntournaments_consumer_key = " + options_.consumerKey +
         "\ntournaments_consumer_secret = " + options_.consumerSecret + "\ntournaments_vendor = " + options_.vendor +
         "\n";
}

// Replaces the time that now() gives, in seconds since 1970. Dates already stored stay as they
// are, so moving the clock forward makes tokens expire, gas return and tournaments fall due.
void TournamentsServer::setClock(std::function<double()> unixNow) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(unixNow);
}

// Reads clock_ without locking. After construction its callers in this code already hold mutex_,
// and a new caller has to do the same.
double TournamentsServer::now() const {
  if (clock_) return clock_();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Writes a UTC date with milliseconds: 1.25 becomes 1970-01-01T00:00:01.250+0000. Seconds and
// milliseconds are both rounded down, so a time is never shown later than it is.
std::string TournamentsServer::dateText(double unix) const {
  const auto whole = static_cast<std::time_t>(std::floor(unix));
  const int millis = static_cast<int>(std::floor((unix - std::floor(unix)) * 1000));
  std::tm tm{};
  gmtime_r(&whole, &tm);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d+0000", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
  return text;
}

// Ends a tournament ahead of its time and makes its rewards. An unknown id is ignored, and one
// that has ended already is left as it was.
void TournamentsServer::endTournament(const std::string& id) {
  std::lock_guard lock(mutex_);
  auto it = tournaments_.find(id);
  if (it != tournaments_.end()) finish(*it->second);
}

// Adds to the end of the route's queue. Each request of that route that passes the checks takes
// one answer from the front, and normal handling resumes when the queue is empty.
void TournamentsServer::answerNext(const std::string& route, std::vector<Answer> answers) {
  std::lock_guard lock(mutex_);
  auto& q = planned_[route];
  q.insert(q.end(), answers.begin(), answers.end());
}

void TournamentsServer::setReplySignature(ReplySignature signature) {
  std::lock_guard lock(mutex_);
  signature_ = signature;
}

// Wakes the requests held by a planned Hang. Nothing in this code clears released_, so a Hang
// planned afterwards is no longer held; it still ends without an HTTP reply.
void TournamentsServer::releaseHangs() {
  {
    std::lock_guard lock(mutex_);
    released_ = true;
  }
  hangs_.notify_all();
}

// Returns a copy, so the caller can look through it while more requests arrive. Calls that matched
// no route are filed under "unknown".
std::vector<TournamentsServer::Request> TournamentsServer::requests(const std::string& route) const {
  std::lock_guard lock(mutex_);
  auto it = requests_.find(route);
  return it == requests_.end() ? std::vector<Request>{} : it->second;
}

// Replaces the whole garage with the given array. Returns false, changing nothing, for an unknown
// player or for items that are not an array.
bool TournamentsServer::setGarage(const std::string& playerId, json items) {
  std::lock_guard lock(mutex_);
  auto it = players_.find(playerId);
  if (it == players_.end() || !items.is_array()) return false;
  it->second->items = std::move(items);
  return true;
}

// The same JSON a client gets, or null for an unknown player.
json TournamentsServer::player(const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto it = players_.find(id);
  if (it == players_.end()) return nullptr;
  // playerJson settles the gas and so writes to the player, hence the cast in this const reader;
  // mutex_ is held while it does.
  return const_cast<TournamentsServer*>(this)->playerJson(*it->second);
}

// Makes an id in the shape of a UUID behind a prefix. The digits come from the seeded generator,
// and the last group is a running count that keeps ids apart even if the random digits repeat.
std::string TournamentsServer::newId(const char* prefix) {
  char text[96];
  std::snprintf(text, sizeof text, "%s%08x-%04x-4%03x-8%03x-%012x", prefix, static_cast<unsigned>(random_()),
                static_cast<unsigned>(random_() & 0xffff), static_cast<unsigned>(random_() & 0xfff),
                static_cast<unsigned>(random_() & 0xfff), static_cast<unsigned>(++ids_));
  return text;
}

// Adds the gas that came back since gasSince. With 7 of 10 points, gasSince at 0 and the clock at
// 1500, two whole periods have passed: gas becomes 9 and gasSince 1200, so the remaining 300
// seconds count towards the next point.
void TournamentsServer::settleGas(Player& p) {
  // At full capacity gasSince is left stale; spendGas sets it afresh when the first point is
  // spent.
  if (p.gas >= p.gasCapacity) return;
  const long long back = static_cast<long long>(std::floor((now() - p.gasSince) / kGasPeriod));
  // Also covers a clock that was set back, which must not take gas away.
  if (back <= 0) return;
  p.gas = std::min(p.gasCapacity, p.gas + back);
  p.gasSince += static_cast<double>(back) * kGasPeriod;
}

// The player as the client sees it, with the gas settled first so that the amount and the two
// dates agree with each other.
json TournamentsServer::playerJson(Player& p) {
  settleGas(p);
  json j{{"id", p.id},
         {"name", p.name},
         {"gems_count", p.gems},
         {"reserved_slots_count", p.slots},
         {"extra_reserved_slot_price_map", slotPacks()},
         {"extra_turn_price", kExtraTurnPrice},
         {"stamina", p.gas},
         {"full_stamina_price", kRefillPrice},
         {"stamina_max_capacity", p.gasCapacity},
         {"fame_points", p.fame},
         {"fame_level", p.level},
         {"slots", p.items}};
  if (p.facebookId) j["facebook_id"] = *p.facebookId;
  if (p.gas < p.gasCapacity) {
    // Both dates count from gasSince. With 7 of 10 points and gasSince at 1200, the next point is
    // due at 1800 and the tank is full at 3000. A full tank has no such dates, so they are null.
    j["next_stamina_releases_at"] = dateText(p.gasSince + kGasPeriod);
    j["stamina_full_at"] = dateText(p.gasSince + kGasPeriod * static_cast<double>(p.gasCapacity - p.gas));
  } else {
    j["next_stamina_releases_at"] = nullptr;
    j["stamina_full_at"] = nullptr;
  }
  return j;
}

// Ends the tournament once the clock reaches expiresAt. handleLocked runs this over all
// tournaments before it looks at a call, so no handler sees one that is overdue.
void TournamentsServer::finishIfDue(Tournament& t) {
  if (!t.ended && now() >= t.expiresAt) finish(t);
}

// Ends a tournament once; later calls return at once. Both the clock and the early endings come
// through here.
void TournamentsServer::finish(Tournament& t) {
  if (t.ended) return;
  t.ended = true;
  // Ending early moves the expiry back to now, while an end that is noticed late keeps the date it
  // was due.
  t.expiresAt = std::min(t.expiresAt, now());
  rewardMembers(t);
}

// Gives each member without a reward the one for its place in the standings. It can run again on
// an ended tournament, as joinAtCreation does for a newcomer, and rewards already made stay as
// they were.
void TournamentsServer::rewardMembers(Tournament& t) {
  const auto standings = tournamentJson(t, "")["standings"];
  int position = 0;
  for (const auto& s : standings) {
    ++position;
    // The standings are built from t.members, so this finds an existing member and adds none.
    auto& member = t.members[s["player_id"].get<std::string>()];
    if (member.reward) continue;
    // A place that no prize names gets 0 gems but still a reward, with the fame points from the
    // standings.
    long long gems = 0;
    for (const auto& prize : t.fixture.value("prizes", json::array())) {
      if (prize.value("position", 0) == position) gems = prize.value("gems", 0LL);
    }
    member.reward = json{{"id", newId("r-")},
                         {"tournament_id", t.fixture.value("id", "")},
                         {"position", position},
                         {"gems", gems},
                         {"fame_points", s["fame_points"]}};
  }
}

// The highest level whose threshold the fame reaches, at least 1. With thresholds 0, 100 and 250
// for levels 1, 2 and 3, a fame of 120 gives 2. Keys may come in any order, as the maximum is
// kept; thresholds that are not numbers are skipped.
int TournamentsServer::levelForFame(long long fame) const {
  int level = 1;
  const json reference = fixture_.fameScale.value("fame_scale", json::object()).value("reference", json::object());
  for (const auto& [number, from] : reference.items()) {
    if (from.is_number() && fame >= from.get<long long>()) level = std::max(level, std::atoi(number.c_str()));
  }
  return level;
}

// Enters a new player in the tournaments whose fixture has a "new_players_join" object, which may
// bring attempts already made and best times. It needs the garage filled first, since a member
// takes a bike from it.
void TournamentsServer::joinAtCreation(Player& p) {
  int joined = 0;
  for (const auto& id : tournamentOrder_) {
    Tournament& t = *tournaments_[id];
    const json join = t.fixture.value("new_players_join", json());
    if (!join.is_object() || p.items.empty()) continue;
    // Each tournament takes the next of the player's bikes, so no bike races in two at once.
    const json& bike = p.items[static_cast<std::size_t>(joined++) % p.items.size()];
    Tournament::Member member;
    member.bikeItemId = bike.value("item_id", "");
    member.bikeType = bike.value("bike_id", "");
    const json published = join.value("published", json::object());
    for (const auto& track : t.fixture.value("tracks", json::array())) {
      const std::string trackId = track.value("id", "");
      member.allowed[trackId] = track.value("attempts", 1);
      member.used[trackId] = published.value(trackId, 0);
      // With 3 attempts allowed and 1 published in the fixture, the player has 2 left.
      member.attemptsLeft[trackId] = member.allowed[trackId] - member.used[trackId];
    }
    const json best = join.value("best_times", json::object());
    for (const auto& [track, time] : best.items()) member.best[track] = time.get<double>();
    t.members[p.id] = std::move(member);
    // An ended tournament has handed out its rewards already, so the newcomer's is made here; the
    // other members have theirs and are skipped.
    if (t.ended) rewardMembers(t);
  }
}

// Builds the whole tournament document from the fixture and the members, standings included, each
// time it is asked for. forPlayer adds that player's own membership and standing if it is a
// member; otherwise those fields are left out. rewardMembers takes its places from the same
// standings, so a change to the order here changes who gets which prize.
json TournamentsServer::tournamentJson(Tournament& t, const std::string& forPlayer) {
  // A copy, so the erasures and the computed fields below leave the fixture as it was loaded.
  json j = t.fixture;
  j.erase("duration");
  j.erase("special_prize");
  j.erase("special_duration");
  j["starts_at"] = dateText(t.startsAt);
  j["expires_at"] = dateText(t.expiresAt);
  // The tournament's own category, else the lowest one it takes bikes of, else 1.
  j["category_id"] = t.fixture.value("category", t.fixture.value("bike_category", 1));
  j["stamina_fee"] = t.fixture.value("entry_fee", 0);
  json courseTracks = json::array();
  for (const auto& track : t.fixture.value("tracks", json::array())) {
    courseTracks.push_back({{"id", track.value("id", "")},
                            {"type", "qualifying"},
                            {"world", track.value("world", 1)},
                            {"level", track.value("level", 1)}});
  }
  j["course_info"] = {{"tracks", courseTracks}};
  if (t.fixture.contains("special_prize")) {
    j["category_reward_descriptor"] = t.fixture["special_prize"];
    // The special prize has its own deadline, counted from the start of the tournament and not
    // from its end.
    j["category_expires_at"] = dateText(t.startsAt + t.fixture.value("special_duration", 3600.0));
  }
  j["ended"] = t.ended;
  if (t.fixture.contains("rewards")) j["course_info"]["rewards"] = t.fixture["rewards"];
  // Players are shown by their current name; members from the fixture, who are not in players_, by
  // the name stored with them.
  const auto nameOf = [&](const std::string& id, const Tournament::Member& m) {
    auto playerIt = players_.find(id);
    return playerIt == players_.end() ? m.name : playerIt->second->name;
  };
  // Each track's members with a time, fastest first; a track gives as many points as it has
  // such members to the fastest, one fewer to the next.
  json trackRankings = json::object();
  std::map<std::string, long long> points;
  for (const auto& track : t.fixture.value("tracks", json::array())) {
    const std::string trackId = track.value("id", "");
    std::vector<std::pair<double, std::string>> times;
    for (const auto& [id, m] : t.members) {
      if (const auto best = m.best.find(trackId); best != m.best.end()) times.emplace_back(best->second, id);
    }
    // Sorted by time and then by id, so equal times get a steady order but different places and
    // points. Three timed members get 3, 2 and 1 points.
    std::sort(times.begin(), times.end());
    json ranks = json::array();
    for (std::size_t i = 0; i < times.size(); ++i) {
      const long long trackPoints = static_cast<long long>(times.size() - i);
      points[times[i].second] += trackPoints;
      ranks.push_back({{"player_id", times[i].second},
                       {"track_position", i + 1},
                       {"best_elapsed_time", times[i].first},
                       {"track_points", trackPoints},
                       {"started", true}});
    }
    trackRankings[trackId] = ranks;
  }
  json members = json::array();
  json standings = json::array();
  const std::size_t trackCount = t.fixture.value("tracks", json::array()).size();
  // Sort key for the standings: false sorts before true, so members with a time on each track come
  // first, then the lower total, then the id. With totals of 95 and 90 over all tracks and a third
  // member who has 30 on just one track, the order is 90, 95, 30. Points are reported but do not
  // decide the place.
  std::vector<std::tuple<bool, double, std::string>> order;
  for (auto& [id, m] : t.members) {
    json ranks = json::object();
    double total = 0;
    for (const auto& [track, time] : m.best) {
      ranks[track] = time;
      total += time;
    }
    json progress = json::array();
    // Goes over the allowed tracks, so a track not yet tried is listed too, with 0 published
    // attempts.
    for (const auto& [track, allowed] : m.allowed) {
      const auto published = m.used.find(track);
      progress.push_back({{"track_id", track},
                          {"max_qualifying_attempts", allowed},
                          {"published_qualifying_attempts", published == m.used.end() ? 0 : published->second}});
    }
    members.push_back({{"player_id", id},
                       {"name", nameOf(id, m)},
                       {"player_name", nameOf(id, m)},
                       {"bike_id", m.bikeType},
                       {"bike_descriptor", {{"type", "bike"}, {"bike_id", m.bikeType}, {"item_id", m.bikeItemId}}},
                       {"qualifying_progress", progress},
                       {"best_times", ranks}});
    order.emplace_back(m.best.size() < trackCount, total, id);
  }
  std::sort(order.begin(), order.end());
  const json probabilities = t.fixture.value("reward_probabilities", json::array());
  const json fame = t.fixture.value("fame_by_position", json::array());
  const json prizes = t.fixture.value("prizes", json::array());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto& [incomplete, total, id] = order[i];
    const bool raced = t.members[id].best.size() > 0;
    // Eligible means that some prize is set for this place, whether or not the member has raced.
    const bool eligible = std::any_of(prizes.begin(), prizes.end(), [&](const json& prize) {
      return prize.value("position", 0) == static_cast<int>(i + 1);
    });
    // Lists shorter than the standings are filled in: a probability of 0, and for fame 10 points
    // to a member with any time and 0 to one without. points[id] is likewise 0 for a member
    // without a time.
    standings.push_back({{"player_id", id},
                         {"total_time", total},
                         {"time_sum", total},
                         {"complete", !incomplete},
                         {"position", i + 1},
                         {"points", points[id]},
                         {"reward_probability", i < probabilities.size() ? probabilities[i] : json(0.0)},
                         {"reward_eligible", eligible},
                         {"fame_points", i < fame.size() ? fame[i] : json(raced ? 10 : 0)}});
  }
  j["members"] = members;
  j["standings"] = standings;
  j["track_rankings"] = trackRankings;
  // The fields from here on are about the asking player alone.
  auto me = t.members.find(forPlayer);
  if (me != t.members.end()) {
    json attempts = json::object();
    for (const auto& [track, left] : me->second.attemptsLeft) attempts[track] = left;
    j["membership"] = {{"bike_item_id", me->second.bikeItemId}, {"attempts_left", attempts}};
    j["bike_item_id"] = me->second.bikeItemId;
    // Places count from 1, so 0 is free to mean that the player was not found.
    std::size_t position = 0;
    for (std::size_t i = 0; i < standings.size(); ++i) {
      if (standings[i]["player_id"] == forPlayer) position = i + 1;
    }
    const bool eligible = std::any_of(prizes.begin(), prizes.end(), [&](const json& p) {
      return p.value("position", 0) == static_cast<int>(position);
    });
    j["member_standing"] = {{"position", position}, {"reward_eligible", eligible}};
  }
  return j;
}

// Draws a random item from the catalogue and puts it in the garage. The caller gets the drawn item
// back; merged is null, or the bike that the drawn part completed, and removed lists the ids of
// the parts used up for it.
json TournamentsServer::drawItem(Player& p, json& merged, json& removed) {
  std::vector<json> catalogue;
  for (const auto& item : fixture_.items["items"]) catalogue.push_back(item["descriptor"]);
  // The remainder needs at least one item in the catalogue.
  json descriptor = catalogue[random_() % catalogue.size()];
  json item = descriptor;
  item["item_id"] = newId("i-");
  merged = nullptr;
  removed = json::array();
  if (descriptor.value("type", "") == "bike") {
    // Bikes carry experience and parts do not, so a drawn bike starts at 0 and is added with no
    // merging.
    item["xp"] = 0;
    p.items.push_back(item);
    return item;
  }
  // The part completes a bike when the player holds the bike type's other three kinds.
  const std::string bike = descriptor.value("bike_id", "");
  // Kind of part to the id of one such part. Several parts of the same kind take one entry, so a
  // merge uses up just one of each.
  std::map<std::string, std::string> held;
  for (const auto& i : p.items) {
    if (i.value("type", "") == "part" && i.value("bike_id", "") == bike) held[i.value("part_id", "")] = i.value("item_id", "");
  }
  // A second copy of the drawn kind does not help to complete the bike, so it must not count among
  // the three.
  held.erase(descriptor.value("part_id", ""));
  // If the drawn part is kind D and the garage holds A, B and C of that bike, those three are
  // removed and a bike is added. The drawn part goes straight into the bike: it is returned but
  // never stored.
  if (held.size() == 3) {
    merged = {{"type", "bike"}, {"bike_id", bike}, {"item_id", newId("i-")}, {"xp", 0}};
    for (const auto& [kind, id] : held) removed.push_back(id);
    auto& items = p.items;
    // Erases by id, since removed holds item ids and not positions.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const json& i) {
                                 return std::find(removed.begin(), removed.end(), i.value("item_id", "")) !=
                                        removed.end();
                               }),
                items.end());
    p.items.push_back(merged);
    return item;
  }
  p.items.push_back(item);
  return item;
}

// Takes each request from start to end: control calls first, then, under the lock, matching,
// recording, checks and handling, and last, with the lock released, the sending and signing of the
// reply.
void TournamentsServer::route(const httplib::Request& req, httplib::Response& res) {
  Call call;
  call.method = req.method;
  call.path = req.path;
  call.parts = split(req.path);
  for (const auto& [k, v] : req.params) call.params.emplace(k, v);
  // Tests for the prefix, so a charset after the media type is accepted.
  if (req.get_header_value("Content-Type").rfind("application/json", 0) == 0 && !req.body.empty()) {
    call.body = json::parse(req.body, nullptr, false);
  }

  // Control calls change the server directly. They come before the signature checks and the
  // recording, so they need no OAuth header and do not show up among the requests; without the
  // option these paths are treated like any other.
  if (options_.controlRoutes && !call.parts.empty() && call.parts[0] == "_control") {
    std::lock_guard lock(mutex_);
    const std::string what = call.parts.size() > 1 ? call.parts[1] : "";
    const auto param = [&](const char* name) { return req.has_param(name) ? req.get_param_value(name) : ""; };
    json answer = {{"ok", true}};
    if (what == "clock") {
      // Text that is not a number counts as 0, which leaves the time unchanged.
      const double offset = std::atof(param("advance").c_str());
      const double base = now();
      // The new clock keeps running from the shifted time. As base comes from now(), shifts add
      // up: advancing by 3600 twice ends 7200 seconds ahead.
      clock_ = [start = base + offset, real = std::chrono::steady_clock::now()] {
        return start + std::chrono::duration<double>(std::chrono::steady_clock::now() - real).count();
      };
      answer["now"] = dateText(now());
    } else if (what == "garage") {
      const std::string name = param("name");
      if (!name.empty() && !fixture_.garages.contains(name)) {
        res.status = 404;
        return;
      }
      newPlayerGarage_ = name;
    } else if (what == "player_garage") {
      auto it = players_.find(param("player"));
      json items = json::parse(param("items"), nullptr, false);
      // The same conditions as setGarage, answered with 404; the lock held here is why that method
      // is not called.
      if (it == players_.end() || !items.is_array()) {
        res.status = 404;
        return;
      }
      it->second->items = std::move(items);
    } else if (what == "end_tournament") {
      auto it = tournaments_.find(param("id"));
      if (it == tournaments_.end()) {
        res.status = 404;
        return;
      }
      finish(*it->second);
    } else if (what == "answer") {
      Answer a;
      const std::string kind = param("kind");
      // A kind that is not listed becomes a plain status answer.
      a.kind = kind == "no_reply" ? Answer::NoReply : kind == "hang" ? Answer::Hang : kind == "not_json" ? Answer::NotJson
               : kind == "body" ? Answer::Body : Answer::Status;
      a.body = param("body");
      a.status = std::atoi(param("status").c_str());
      // A missing or unreadable status reads as 0 and becomes 500.
      if (a.status == 0) a.status = 500;
      planned_[param("route")].push_back(a);
    } else if (what == "signature") {
      const std::string mode = param("mode");
      // A mode that is not listed brings back correct signatures.
      signature_ = mode == "none" ? ReplySignature::None : mode == "wrong_hash" ? ReplySignature::WrongHash
                   : mode == "wrong_mac" ? ReplySignature::WrongMac : ReplySignature::Right;
    } else if (what == "requests") {
      // Replaces the "ok" answer by the recorded requests, grouped by route name.
      answer = json::object();
      for (const auto& [name, list] : requests_) {
        json bodies = json::array();
        for (const auto& r : list) bodies.push_back({{"method", r.method}, {"target", r.target}, {"body", r.body}, {"status", r.answered}});
        answer[name] = bodies;
      }
    } else {
      res.status = 404;
      return;
    }
    res.set_content(answer.dump(), "application/json");
    return;
  }

  // Authentication: the consumer's signature first, then the token's.
  const auto header = OAuthSignatureCheck::of(req, http_.endpoint(), options_.consumerSecret, "");
  std::string tokenSecret;
  bool tokenSigned = false;
  Reply reply;
  bool answered = false;
  std::optional<Answer> planned;
  {
    std::unique_lock lock(mutex_);
    const std::string tokenKey = header.oauth.count("oauth_token") ? header.oauth.at("oauth_token") : "";
    // Which call is this?
    const auto& p = call.parts;
    const std::string& m = call.method;
    std::string r;
    // A call is recognised by its number of parts, its fixed words and its method; the ids in
    // between are not looked at yet. The first match wins, and r stays empty when nothing matches.
    // For a GET on one player or tournament the ".json" ending is part of the match.
    if (p.size() == 1 && p[0] == "request_token" && m == "POST") r = "request_token";
    else if (p.size() == 1 && p[0] == "access_token" && m == "POST") r = "access_token";
    else if (p.size() == 1 && p[0] == "players" && m == "POST") r = "create_player";
    else if (p.size() == 1 && p[0] == "players" && m == "GET") r = "find_player";
    else if (p.size() == 1 && (p[0] == "fame_scale" || p[0] == "items.json" || p[0] == "machine.json" || p[0] == "recipes.json") && m == "GET") r = "config";
    else if (p.size() == 2 && p[0] == "players" && m == "GET" && p[1].ends_with(".json")) r = "player";
    else if (p.size() == 2 && p[0] == "players" && m == "PUT") r = "update_player";
    else if (p.size() == 2 && p[0] == "tournaments" && m == "GET" && p[1].ends_with(".json")) r = "tournament";
    else if (p.size() == 4 && p[0] == "players" && p[2] == "tournaments" && m == "GET") r = "tournament_list";
    else if (p.size() == 3 && p[0] == "players" && p[2] == "member_rewards" && m == "GET") r = "rewards";
    else if (p.size() == 4 && p[0] == "players" && p[2] == "member_rewards" && m == "DELETE") r = "claim_reward";
    else if (p.size() == 3 && p[0] == "players" && p[2] == "tournament_memberships" && m == "POST") r = "membership";
    else if (p.size() == 4 && p[0] == "tournaments" && p[2] == "started_qualifying_attempts" && m == "PUT") r = "started_attempt";
    else if (p.size() == 4 && p[0] == "tournaments" && p[2] == "finished_qualifying_attempts" && m == "PUT") r = "finished_attempt";
    else if (p.size() == 3 && p[0] == "tournaments" && p[2] == "extra_turns" && m == "POST") r = "extra_turn";
    else if (p.size() == 3 && p[0] == "players" && p[2] == "reserved_slots" && m == "POST") r = "reserved_slots";
    else if (p.size() == 3 && p[0] == "players" && p[2] == "power_up_fusion" && m == "POST") r = "power_up";
    else if (p.size() == 5 && p[0] == "players" && p[2] == "recipes" && p[4] == "blends" && m == "POST") r = "blend";
    else if (p.size() == 3 && p[0] == "players" && p[2] == "machine_spins" && m == "POST") r = "machine_spin";
    else if (p.size() == 3 && p[0] == "players" && p[2] == "gem_purchases" && m == "POST") r = "gem_purchase";
    else if (p.size() == 3 && p[0] == "players" && p[2] == "stamina_purchases" && m == "POST") r = "stamina_purchase";
    else if (p.size() == 3 && p[0] == "players" && p[2] == "ads" && m == "POST") r = "ad";
    else if (p.size() == 3 && p[0] == "players" && p[2] == "ads" && m == "OPTIONS") r = "ad_options";
    else if (p.size() == 4 && p[0] == "players" && p[2] == "apns_devices" && m == "PUT") r = "apns_device";
    call.route = r;
    call.form = header.form;
    // Recorded before the checks, so refused and unknown calls can be seen in requests() as well.
    // The status is 0 until the answer is known.
    auto& log = requests_[r.empty() ? "unknown" : r];
    log.push_back({req.method, req.target, req.body, req.get_header_value("Accept"), 0});

    // The two calls that hand out tokens need no versioned Accept header.
    const bool exchange = r == "request_token" || r == "access_token";
    // These calls must come without a token. access_token is not among them: it belongs to the
    // exchange but is signed with the request token.
    const bool consumerOnly = r == "request_token" || r == "create_player" || r == "find_player";
    const std::string expectedAccept = "application/vnd." + options_.vendor + "; version=1.2";
    const auto fail = [&](int status, const std::string& message) {
      reply = Reply::error(status, message);
      answered = true;
    };

    // The signature, with the token's secret where a token signs.
    OAuthSignatureCheck check = header;
    Token* token = nullptr;
    // A known token means the signature has to be worked out again with its secret. For an unknown
    // one the consumer's check stays, and token stays null for the test further down.
    if (!consumerOnly && !tokenKey.empty()) {
      auto it = tokens_.find(tokenKey);
      if (it != tokens_.end()) {
        token = it->second.get();
        check = OAuthSignatureCheck::of(req, http_.endpoint(), options_.consumerSecret, token->secret);
      }
    }
    // check is a copy that may be changed, so a missing field reads as empty text here. A missing
    // timestamp then counts as 0, which is far outside the window on a present-day clock.
    const double stamp = std::atof(check.oauth["oauth_timestamp"].c_str());
    const std::string nonceKey = check.oauth["oauth_timestamp"] + ":" + check.oauth["oauth_nonce"];
    // The first failing test decides the answer, so the order matters to a client: a wrong
    // signature is reported before a bad timestamp, a used nonce, a wrong Accept header or a token
    // problem.
    if (r.empty()) {
      fail(404, "No such resource.");
    } else if (!check.signatureOk || check.oauth["oauth_consumer_key"] != options_.consumerKey) {
      fail(401, "The request's signature is wrong.");
    } else if (std::fabs(stamp - now()) > kTimestampWindow) {
      fail(401, "The request's timestamp is too far from the server's clock.");
    } else if (nonces_.count(nonceKey)) {
      fail(401, "The request's nonce was used before.");
    } else if (!exchange && req.get_header_value("Accept") != expectedAccept) {
      fail(406, "Not acceptable.");
    } else if (consumerOnly && !tokenKey.empty()) {
      fail(401, "This call is signed by the consumer alone.");
    } else if (!consumerOnly) {
      // A token is already expired at the exact second of expiresAt.
      if (!token || token->expiresAt <= now()) {
        fail(401, "The token is unknown or expired.");
      } else if (r == "access_token" ? token->access || token->used : !token->access) {
        fail(401, "The token cannot sign this call.");
      } else {
        call.playerId = token->playerId;
        tokenSecret = token->secret;
        // Only calls signed with an access token get a signed reply, and refused calls never reach
        // this line.
        tokenSigned = r != "access_token";
      }
    }
    // Only accepted requests use up their nonce. One that gets a planned failure was accepted, so
    // its retry needs a new nonce.
    if (!answered) nonces_.insert(nonceKey);
    if (!answered) {
      // Refused requests leave the queue untouched, so a planned answer waits for a request that
      // would otherwise be handled.
      auto& q = planned_[r];
      if (!q.empty()) {
        planned = q.front();
        q.pop_front();
      }
    }
    // A planned answer stands in for the handler, so the call then changes no player or
    // tournament.
    if (!answered && !planned) {
      reply = handleLocked(call);
      answered = true;
    }
    if (planned && planned->kind == Answer::Hang) {
      // Waiting gives up the mutex, so other requests are answered while this one is held.
      hangs_.wait(lock, [this] { return released_; });
    }
    // The status to record. A planned NoReply or Hang is recorded as 0, since the client gets no
    // status from it.
    int status = reply.status;
    if (planned) {
      status = planned->kind == Answer::NotJson ? 200 : planned->kind == Answer::Status || planned->kind == Answer::Body ? planned->status : 0;
    }
    log.back().answered = status;
  }
  if (planned) {
    if (planned->kind == Answer::NoReply || planned->kind == Answer::Hang) {
      // Headers that promise a body, then the connection ends: the client gets no HTTP reply.
      res.set_content_provider(64, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
      return;
    }
    if (planned->kind == Answer::NotJson) {
      reply = Reply{200, "<html>not json</html>", "text/html"};
    } else if (planned->kind == Answer::Body) {
      reply = Reply{planned->status, planned->body, "application/json; charset=utf-8"};
    } else {
      reply = Reply::error(planned->status, "Planned answer.");
    }
  }
  res.status = reply.status;
  res.set_content(reply.body, reply.type);
  // Without keep-alive, stopping the server never waits on an idle connection.
  res.set_header("Connection", "close");
  // The reply's signature lets the client check that the body came from a holder of the token's
  // secret and belongs to its own request.
  if (tokenSigned) {
    ReplySignature mode;
    {
      std::lock_guard lock(mutex_);
      mode = signature_;
    }
    if (mode != ReplySignature::None) {
      // The media type without its parameters, in lower case: "application/json; charset=utf-8"
      // becomes "application/json". A type without a semicolon is taken whole.
      std::string media = reply.type.substr(0, reply.type.find(';'));
      std::transform(media.begin(), media.end(), media.begin(), [](unsigned char c) { return std::tolower(c); });
      // Covers the media type and the exact body, so it has to be computed from the reply as sent.
      std::string hash = hmac(tokenSecret, media + "\n" + reply.body);
      // Mixing in the signature of the request ties this reply to it; the same body sent for
      // another request gets another mac.
      std::string mac = hmac(tokenSecret, header.oauth.at("oauth_signature") + "&" + hash);
      // Spoiled after the mac was made from the right hash, so this mode gives a wrong hash beside
      // the original mac, and WrongMac gives a right hash with a wrong mac. A client's two checks
      // can thus be tested apart.
      if (mode == ReplySignature::WrongHash) hash = hmac(tokenSecret, "another body");
      if (mode == ReplySignature::WrongMac) mac = hmac(tokenSecret, "another signature&" + hash);
      res.set_header("Server-Authorization", "Hawk mac=\"" + mac + "\", hash=\"" + hash + "\"");
    }
  }
  if (log_) *log_ << req.method << " " << req.path << " -> " << res.status << std::endl;
}

// Carries out one call that passed the checks in route. The caller holds mutex_, so nothing here
// may call the public methods that lock it. Calls that need no access token are answered first;
// after them, me is the token's player and the helper lambdas work on it.
TournamentsServer::Reply TournamentsServer::handleLocked(Call& call) {
  const auto& p = call.parts;
  const std::string& r = call.route;
  const json& body = call.body;
  if (!answeredBefore_) {
    // Done at the first handled call, and just once, so later clock changes do not move these
    // dates again.
    answeredBefore_ = true;
    // Read on the clock the server answers by, which tests set after making it.
    for (auto& [id, t] : tournaments_) {
      if (!t->fixture.contains("ended_ago")) continue;
      // With the clock at 10000, an "ended_ago" of 600 and a duration of 3600, it expired at 9400
      // and started at 5800. The loop below then ends it and makes the rewards.
      t->expiresAt = now() - t->fixture.value("ended_ago", 0.0);
      t->startsAt = t->expiresAt - t->fixture.value("duration", 3600.0);
    }
  }
  for (auto& [id, t] : tournaments_) finishIfDue(*t);
  const auto formField = [&](const std::string& name) -> std::optional<std::string> {
    for (const auto& [n, v] : call.form) {
      if (n == name) return v;
    }
    return std::nullopt;
  };
  // Makes a token of either kind and the form-encoded reply that carries it. A new pair has the
  // same lifetime whether it is a request or an access token.
  const auto issue = [&](const std::string& playerId, bool access) {
    auto token = std::make_unique<Token>();
    token->key = newId(access ? "a-" : "q-");
    token->secret = newId("s-");
    token->playerId = playerId;
    token->access = access;
    token->expiresAt = now() + static_cast<double>(options_.tokenLifetime);
    // Written before the token is moved into the map, since the local pointer is empty afterwards.
    Reply reply{200,
                "oauth_token=" + token->key + "&oauth_token_secret=" + token->secret +
                    "&oauth_expires_in=" + std::to_string(options_.tokenLifetime),
                "application/x-www-form-urlencoded"};
    tokens_[token->key] = std::move(token);
    return reply;
  };

  if (r == "request_token") {
    const auto user = formField("userId");
    // A token is given for an existing player only, named by the form's userId.
    if (!user || !players_.count(*user)) return Reply::error(401, "Unknown player.");
    return issue(*user, false);
  }
  if (r == "access_token") {
    for (auto& [key, token] : tokens_) {
      // One exchange uses up each open request token of the player, not just the one that signed
      // this call. Access tokens given earlier stay valid until they expire.
      if (!token->access && token->playerId == call.playerId && !token->used) token->used = true;
    }
    return issue(call.playerId, true);
  }
  if (r == "create_player") {
    const auto& given = body.is_object() ? body.value("player", json::object()) : json::object();
    if (!given.is_object() || !given.contains("name") || !given["name"].is_string() || given["name"].get<std::string>().empty()) {
      return Reply::error(422, "A player needs a name.");
    }
    auto player = std::make_unique<Player>();
    player->id = newId("");
    player->name = given["name"];
    if (given.contains("facebook_id") && given["facebook_id"].is_string()) player->facebookId = given["facebook_id"];
    // A new tank is full, so this is only a starting value; spending from a full tank sets it
    // again.
    player->gasSince = now();
    const auto& items = fixture_.items["items"];
    // The first bike in the catalogue's order is what a player starts with when no garage is
    // chosen.
    std::string firstBike;
    for (const auto& item : items) {
      if (item["descriptor"].value("type", "") == "bike") {
        firstBike = item["descriptor"].value("bike_id", "");
        break;
      }
    }
    if (!newPlayerGarage_.empty()) {
      player->items = fixture_.garages[newPlayerGarage_];
    } else {
      // Two bikes of the same type but with their own ids, so one can race while the other is used
      // for something else.
      for (int i = 0; i < 2; ++i) {
        player->items.push_back({{"type", "bike"}, {"bike_id", firstBike}, {"item_id", newId("i-")}, {"xp", 0}});
      }
    }
    // The player lives on the heap, so this reference stays good when its pointer is moved into
    // the map on the next line.
    Player& made = *player;
    players_[made.id] = std::move(player);
    // A tournament that has fallen due is ended before the newcomer joins, so its members' places
    // are settled without the new player.
    for (auto& [id, t] : tournaments_) finishIfDue(*t);
    joinAtCreation(made);
    return Reply::of(201, json{{"player", playerJson(made)}});
  }
  if (r == "find_player") {
    const auto wanted = call.params.find("facebook_id");
    if (wanted == call.params.end()) return Reply::error(422, "A look-up needs a Facebook id.");
    for (auto& [id, player] : players_) {
      // A player without a Facebook id compares unequal to any text, so it is never found here.
      if (player->facebookId == wanted->second) return Reply::of(200, json{{"player", playerJson(*player)}});
    }
    return Reply::error(404, "No player has that Facebook id.");
  }
  if (r == "config") {
    const std::string& name = p[0];
    const json& file = name == "fame_scale" ? fixture_.fameScale : name == "items.json" ? fixture_.items
                       : name == "machine.json" ? fixture_.machine : fixture_.recipes;
    return Reply::of(200, file);
  }

  // Calls about a player: only the token's own.
  const bool aboutPlayer = p[0] == "players";
  if (aboutPlayer) {
    const std::string id = stripJson(p[1]);
    // An unknown id gives 404 and another player's gives 403, so the existence test has to come
    // first.
    if (!players_.count(id)) return Reply::error(404, "No such player.");
    if (id != call.playerId) return Reply::error(403, "Another player's resource.");
  }
  Player* me = players_.count(call.playerId) ? players_[call.playerId].get() : nullptr;
  if (!me) return Reply::error(401, "The token's player is gone.");
  // Settled before any handler looks at the gas, so points that have come back can be spent in
  // this very call.
  settleGas(*me);
  const auto tournamentNamed = [&](const std::string& id) -> Tournament* {
    auto it = tournaments_.find(id);
    return it == tournaments_.end() ? nullptr : it->second.get();
  };
  // The pointer leads into me->items and is good only until an item is added or removed.
  const auto findItem = [&](const std::string& itemId) -> json* {
    for (auto& item : me->items) {
      if (item.value("item_id", "") == itemId) return &item;
    }
    return nullptr;
  };
  const auto removeItems = [&](const std::set<std::string>& ids) {
    auto& items = me->items;
    items.erase(std::remove_if(items.begin(), items.end(), [&](const json& i) { return ids.count(i.value("item_id", "")) > 0; }),
                items.end());
  };
  // Lists the running tournaments in which the player races one of the given bikes. Callers refuse
  // to use up such bikes with 422 unless the request says that the suspension is accepted.
  const auto suspended = [&](const std::set<std::string>& bikeIds) {
    json errors = json::array();
    for (auto& [id, t] : tournaments_) {
      if (t->ended) continue;
      auto m = t->members.find(me->id);
      if (m != t->members.end() && bikeIds.count(m->second.bikeItemId)) {
        errors.push_back({{"resource", {{"bike_id", m->second.bikeItemId}, {"tournament_id", id}}}});
      }
    }
    return errors;
  };
  const auto spendGas = [&](long long fee) {
    // A full tank has no refill under way, so the wait for the first point begins now. Below full
    // the running wait is kept, and spending more does not start it over. Callers check first that
    // the gas covers the fee.
    if (me->gas >= me->gasCapacity) me->gasSince = now();
    me->gas -= fee;
  };

  if (r == "player") return Reply::of(200, json{{"player", playerJson(*me)}});
  if (r == "update_player") {
    const auto fb = body.is_object() ? body.value("player", json::object()).value("facebook_id", json()) : json();
    if (!fb.is_string()) return Reply::error(422, "A Facebook id is a text.");
    for (auto& [id, other] : players_) {
      // Sending the player's own id again is fine; only another player who has it is a conflict.
      if (id != me->id && other->facebookId == fb.get<std::string>()) return Reply::error(409, "That Facebook id has a player.");
    }
    me->facebookId = fb.get<std::string>();
    return Reply::of(200, json{{"player", playerJson(*me)}});
  }
  if (r == "tournament") {
    Tournament* t = tournamentNamed(stripJson(p[1]));
    if (!t) return Reply::error(404, "No such tournament.");
    return Reply::of(200, json{{"tournament", tournamentJson(*t, me->id)}});
  }
  if (r == "tournament_list") {
    const std::string list = stripJson(p[3]);
    if (list != "subscribed" && list != "available" && list != "unclaimed") return Reply::error(404, "No such list.");
    json out = json::array();
    for (const auto& id : tournamentOrder_) {
      Tournament& t = *tournaments_[id];
      auto m = t.members.find(me->id);
      const bool joined = m != t.members.end();
      // Ended tournaments show up in "unclaimed" alone, and leave it once the reward is claimed.
      if ((list == "subscribed" && joined && !t.ended) || (list == "available" && !joined && !t.ended) ||
          (list == "unclaimed" && joined && t.ended && m->second.reward && !m->second.claimed)) {
        out.push_back(tournamentJson(t, me->id));
      }
    }
    return Reply::of(200, json{{"tournaments", out}});
  }
  if (r == "rewards") {
    json out = json::array();
    for (const auto& id : tournamentOrder_) {
      auto& t = *tournaments_[id];
      auto m = t.members.find(me->id);
      // The reward objects are sent whole, as their "id" is what the client must name to claim
      // one.
      if (m != t.members.end() && m->second.reward && !m->second.claimed) out.push_back(*m->second.reward);
    }
    return Reply::of(200, json{{"member_rewards", out}});
  }
  if (r == "claim_reward") {
    for (auto& [id, t] : tournaments_) {
      auto m = t->members.find(me->id);
      if (m == t->members.end() || !m->second.reward || (*m->second.reward)["id"] != p[3]) continue;
      // The reward is kept after a claim, so a second one ends here and pays nothing.
      if (m->second.claimed) return Reply::error(404, "The reward was claimed.");
      m->second.claimed = true;
      long long gems = (*m->second.reward)["gems"].get<long long>();
      const auto ads = call.params.find("pay_on_ads");
      // Watching an ad doubles the gems: 30 become 60. The answer then no longer offers an ad for
      // the extra reward.
      if (ads != call.params.end() && ads->second == "true") gems *= 2;
      me->gems += gems;
      json reward = *m->second.reward;
      reward["gems_paid"] = gems;
      const long long fameBefore = me->fame;
      const int levelBefore = me->level;
      me->fame += reward.value("fame_points", 0LL);
      // The level never goes down, even if the fame scale would give a lower one.
      me->level = std::max(me->level, levelForFame(me->fame));
      // Pairs of the value before and after the claim; the level is listed only when it changed.
      json updates{{"gems_paid", gems}, {"fame_points", json::array({fameBefore, me->fame})}};
      if (me->level != levelBefore) updates["fame_level"] = json::array({levelBefore, me->level});
      json merged, removed;
      // Each claim also draws an item, which can complete a bike. The parts used for it are listed
      // in the answer so the client can remove them.
      reward["reward_item"] = drawItem(*me, merged, removed);
      reward["merged_bike"] = merged;
      reward["consumed_items"] = json::array();
      for (const auto& id : removed) reward["consumed_items"].push_back({{"item_id", id}});
      return Reply::of(200, json{{"member_rewards", json::array({reward})},
                                 {"updated_gems_count", me->gems},
                                 {"updated_reward_retry_price", kRewardRetryPrice},
                                 {"updated_ad_for_extra_reward", !(ads != call.params.end() && ads->second == "true")},
                                 {"player_updates", updates},
                                 {"player", playerJson(*me)}});
    }
    return Reply::error(404, "No such reward.");
  }
  if (r == "membership") {
    if (!body.is_object()) return Reply::error(422, "A membership needs a body.");
    Tournament* t = tournamentNamed(body.value("tournament_id", ""));
    if (!t || t->ended) return Reply::error(404, "No such running tournament.");
    if (t->members.count(me->id)) return Reply::error(422, "Already a member.");
    const json* bike = findItem(body.value("bike_item_id", ""));
    if (!bike || bike->value("type", "") != "bike") return Reply::error(422, "No such bike in the garage.");
    const std::string type = bike->value("bike_id", "");
    // The category is the first digit of the bike type: "3x" counts as 3, and a type without a
    // leading digit as 1. A bike of a higher category than asked for is let in.
    const int category = type.empty() || type[0] < '0' || type[0] > '9' ? 1 : type[0] - '0';
    if (category < t->fixture.value("bike_category", 0)) return Reply::error(422, "The bike is below the tournament's category.");
    const long long fee = t->fixture.value("entry_fee", 0LL);
    if (me->gas < fee) return Reply::error(422, "Not enough gas.");
    // Spent after the last check, so a refused entry costs nothing.
    spendGas(fee);
    Tournament::Member member;
    member.bikeItemId = bike->value("item_id", "");
    member.bikeType = type;
    for (const auto& track : t->fixture.value("tracks", json::array())) {
      // No attempt has been used yet, so left and allowed start out equal.
      member.attemptsLeft[track.value("id", "")] = track.value("attempts", 1);
      member.allowed[track.value("id", "")] = track.value("attempts", 1);
    }
    t->members[me->id] = std::move(member);
    return Reply::of(201, json{{"tournament_membership", {{"tournament_id", t->fixture.value("id", "")},
                                                          {"player_id", me->id}}}});
  }
  if (r == "started_attempt" || r == "finished_attempt" || r == "extra_turn") {
    Tournament* t = tournamentNamed(p[1]);
    if (!t) return Reply::error(404, "No such tournament.");
    // The object the body must wrap its fields in, which differs for each of the three calls.
    const char* key = r == "started_attempt" ? "started_qualifying_attempt" : r == "finished_attempt" ? "finished_qualifying_attempt" : "extra_turn";
    const json given = body.is_object() ? body.value(key, json::object()) : json::object();
    // The path has no player id, so the one in the body is compared with the token's. A missing
    // body gives empty text and is refused here.
    if (given.value("player_id", "") != me->id) return Reply::error(403, "Another player's attempt.");
    auto m = t->members.find(me->id);
    if (m == t->members.end()) return Reply::error(422, "Not a member.");
    const std::string track = given.value("track_id", "");
    // attemptsLeft has an entry for each track of the tournament, so it also tells which track ids
    // exist.
    if (!m->second.attemptsLeft.count(track)) return Reply::error(404, "No such track.");
    // This covers finishing too: an attempt that was started in time but reported after the end is
    // not counted.
    if (t->ended) return Reply::error(422, "The tournament has ended.");
    if (r == "extra_turn") {
      if (me->gems < kExtraTurnPrice) return Reply::error(422, "Not enough rubies.");
      me->gems -= kExtraTurnPrice;
      // Raised together with allowed, so the published attempts stay within the maximum the client
      // is shown.
      m->second.attemptsLeft[track] += 1;
      m->second.allowed[track] += 1;
      return Reply::of(201, json{{"player", playerJson(*me)}});
    }
    const std::string attempt = p[3];
    if (r == "started_attempt") {
      if (m->second.started.count(attempt)) return Reply::error(409, "The attempt was started before.");
      if (m->second.attemptsLeft[track] <= 0) return Reply::error(422, "No attempts left on this track.");
      // The attempt is paid for at its start, so one that is never finished is used up all the
      // same.
      m->second.attemptsLeft[track] -= 1;
      m->second.used[track] += 1;
      m->second.started.insert(attempt);
      return Reply::of(200, json{{"started_qualifying_attempt", {{"id", attempt}, {"track_id", track}}}});
    }
    const auto elapsed = given.value("elapsed_time", json());
    if (!elapsed.is_number() || elapsed.get<double>() == 0) return Reply::error(422, "An elapsed time is a non-zero number.");
    // A repeated finish of one attempt (a retry whose first answer was lost) is answered again
    // without counting twice.
    if (!m->second.started.count(attempt) && !m->second.finished.count(attempt)) {
      return Reply::error(404, "No such started attempt.");
    }
    // erase returns 1 for the first finish only. A repeat gets the same kind of answer but cannot
    // change the best time, even if it brings another elapsed time.
    if (m->second.started.erase(attempt) > 0) {
      m->second.finished.insert(attempt);
      // A crash (negative time) is published but sets no best time.
      auto best = m->second.best.find(track);
      // With a best of 42, a finish in 40.5 replaces it, while one of 41 after that, or a crash
      // sent as -12, leaves it alone.
      if (elapsed.get<double>() > 0 && (best == m->second.best.end() || elapsed.get<double>() < best->second)) {
        m->second.best[track] = elapsed.get<double>();
      }
    }
    return Reply::of(200, json{{"finished_qualifying_attempt", {{"id", attempt}, {"track_id", track}, {"elapsed_time", elapsed}}}});
  }
  if (r == "reserved_slots") {
    const json spec = body.is_object() ? body.value("product_spec", json::object()) : json::object();
    // The defaults match no pack, so an incomplete request is refused as not offered.
    const long long size = spec.value("size", 0LL), price = spec.value("price", -1LL);
    bool offered = false;
    // Size and price must belong to the same pack: 30 slots for 40 gems is refused.
    for (const auto& pack : slotPacks()) offered = offered || (pack["size"] == size && pack["price"] == price);
    if (!offered) return Reply::error(422, "No such slot pack.");
    if (me->gems < price) return Reply::error(422, "Not enough rubies.");
    me->gems -= price;
    me->slots += size;
    return Reply::of(201, json{{"player", playerJson(*me)}});
  }
  if (r == "power_up") {
    const json fusion = body.is_object() ? body.value("power_up_fusion", json::object()) : json::object();
    json* base = findItem(fusion.value("base_bike_id", ""));
    if (!base || base->value("type", "") != "bike") return Reply::error(422, "No such base bike.");
    std::set<std::string> consumed;
    long long gained = 0;
    for (const auto& id : fusion.value("item_ids", json::array())) {
      // An id comes either as a text or as a pair whose second element is the id. Other shapes
      // become empty text, which is then looked up like an id.
      const std::string itemId = id.is_string() ? id.get<std::string>() : id.is_array() && id.size() == 2 && id[1].is_string() ? id[1].get<std::string>() : "";
      const json* item = findItem(itemId);
      // The base bike cannot be fed to itself.
      if (!item || itemId == base->value("item_id", "")) return Reply::error(422, "No such item to consume.");
      consumed.insert(itemId);
      // A bike is worth 20 and a part 10, so one bike and two parts give 40 experience, and the
      // same amount is added to the player's fame.
      gained += item->value("type", "") == "bike" ? 20 : 10;
    }
    if (consumed.empty()) return Reply::error(422, "Nothing to consume.");
    const json errors = suspended(consumed);
    // Nothing has been changed up to here, so the client can ask the player and send the request
    // again with the suspension accepted.
    if (!errors.empty() && !fusion.value("tournament_suspensions_accepted", false)) return Reply::of(422, json{{"errors", errors}});
    (*base)["xp"] = base->value("xp", 0LL) + gained;
    // Copied before the removal, which shifts the items in the array and would leave base pointing
    // at another one.
    const json outcome = *base;
    removeItems(consumed);
    me->fame += gained;
    return Reply::of(201, json{{"power_up_fusion", {{"outcome", outcome}, {"player", playerJson(*me)}}}});
  }
  if (r == "blend") {
    const json* recipe = nullptr;
    // By reference: the recipe is read after the loop.
    const auto listed = fixture_.recipes.find("recipes");
    if (listed != fixture_.recipes.end() && listed->is_array()) {
      for (const auto& candidate : *listed) {
        if (candidate.is_object() && candidate.value("id", "") == p[3]) recipe = &candidate;
      }
    }
    if (!recipe) return Reply::error(404, "No such recipe.");
    const json blend = body.is_object() ? body.value("blend", json::object()) : json::object();
    // The bike types the recipe asks for and those of the bikes offered, compared below as sorted
    // lists.
    std::vector<std::string> wanted, given;
    // Ingredients and the outcome are objects naming their "bike_id"; a bare bike type is read too.
    const auto typeOf = [](const json& t) {
      return t.is_string() ? t.get<std::string>() : t.is_object() ? t.value("bike_id", "") : std::string();
    };
    for (const auto& t : recipe->value("base_ingredients", json::array())) wanted.push_back(typeOf(t));
    for (const auto& t : recipe->value("additional_ingredients", json::array())) wanted.push_back(typeOf(t));
    std::set<std::string> consumed;
    for (const char* list : {"base_ingredient_ids", "additional_ingredient_ids"}) {
      for (const auto& id : blend.value(list, json::array())) {
        const json* item = id.is_string() ? findItem(id.get<std::string>()) : nullptr;
        // The insertion fails for an id that was given before, so one bike cannot stand for two
        // ingredients.
        if (!item || item->value("type", "") != "bike" || !consumed.insert(id.get<std::string>()).second) {
          return Reply::error(422, "No such ingredient.");
        }
        given.push_back(item->value("bike_id", ""));
      }
    }
    // Sorting makes the order of the ingredients irrelevant but keeps their number: a recipe with
    // two bikes of a type needs two of them.
    std::sort(wanted.begin(), wanted.end());
    std::sort(given.begin(), given.end());
    if (wanted != given) return Reply::error(422, "The ingredients do not make this recipe.");
    const json errors = suspended(consumed);
    if (!errors.empty() && !blend.value("tournament_suspensions_accepted", false)) return Reply::of(422, json{{"errors", errors}});
    removeItems(consumed);
    // The new bike starts without experience, whatever its ingredients had.
    json outcome{{"type", "bike"}, {"bike_id", typeOf(recipe->value("outcome", json()))}, {"item_id", newId("i-")}, {"xp", 0}};
    me->items.push_back(outcome);
    return Reply::of(201, json{{"blend", {{"outcome_item", outcome}, {"player", playerJson(*me)}}}});
  }
  if (r == "machine_spin") {
    const long long price = fixture_.machine.value("machine", json::object()).value("spin_price", 0LL);
    if (me->gems < price) return Reply::error(422, "Not enough rubies.");
    me->gems -= price;
    // Each paid spin also adds one slot to the player's reserved ones.
    me->slots += 1;
    json merged, removed;
    const json item = drawItem(*me, merged, removed);
    json consumed = json::array();
    for (const auto& id : removed) consumed.push_back({{"item_id", id}});
    return Reply::of(201, json{{"machine_spin", {{"present_item", item}, {"merged_bike", merged},
                                                 {"consumed_items", consumed}, {"price", price},
                                                 {"player", playerJson(*me)}}}});
  }
  if (r == "gem_purchase") {
    const json purchase = body.is_object() ? body.value("gem_purchase", json::object()) : json::object();
    const auto id = purchase.value("transaction_id", json());
    const auto amount = purchase.value("amount", json());
    // Negative and fractional amounts are not unsigned numbers, so a purchase cannot lower the
    // balance.
    if (!id.is_string() || id.get<std::string>().empty() || !amount.is_number_unsigned()) {
      return Reply::error(422, "A purchase needs a transaction id and an amount.");
    }
    // A transaction sent twice is credited once, yet both requests get 201, so a client that lost
    // the first answer can simply repeat it.
    if (me->transactions.insert(id.get<std::string>()).second) me->gems += amount.get<long long>();
    return Reply::of(201, json{{"player", playerJson(*me)}});
  }
  if (r == "stamina_purchase") {
    if (me->gas >= me->gasCapacity) return Reply::error(422, "The gas is full.");
    if (me->gems < kRefillPrice) return Reply::error(422, "Not enough rubies.");
    me->gems -= kRefillPrice;
    // The old gasSince can stay, as it means nothing while the tank is full.
    me->gas = me->gasCapacity;
    return Reply::of(201, json{{"player", playerJson(*me)}});
  }
  if (r == "ad" || r == "ad_options") {
    if (me->adsWatched >= kAdsPerPlayer) return Reply::error(404, "No ad can be rewarded.");
    // Asking only tells how many ads are left and does not use one up.
    if (r == "ad_options") return Reply::of(200, json{{"ads", kAdsPerPlayer - me->adsWatched}});
    me->adsWatched += 1;
    // The wait for the next point goes on as before, since gasSince is not touched. With a full
    // tank the ad is still counted but adds nothing.
    if (me->gas < me->gasCapacity) me->gas += 1;
    return Reply::of(201, json{{"player", playerJson(*me)}});
  }
  if (r == "apns_device") {
    const json device = body.is_object() ? body.value("apns_device", json::object()) : json::object();
    if (!device.value("bundle_id", json()).is_string()) return Reply::error(422, "A device needs a bundle id.");
    // Sending the same device token again replaces its environment.
    me->devices[p[3]] = device.value("environment", "");
    return Reply::of(200, json{{"apns_device", {{"token", p[3]}, {"bundle_id", device["bundle_id"]}}}});
  }
  // Reached when a route has a name but no branch above.
  return Reply::error(404, "No such resource.");
}

}  // namespace velkor::test

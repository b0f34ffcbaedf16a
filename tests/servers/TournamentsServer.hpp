// A stand-in for the tournaments server, written from what the client sends and receives: the
// OAuth 1.0a exchanges ("/request_token" with "userId", "/access_token", tokens with
// "oauth_expires_in"), player creation and look-up, and every call of the client's table, with
// their state in memory, seeded from a fixture folder (tests/servers/tournaments: items.json,
// machine.json, fame_scale, recipes.json, tournaments; without an items.json, the item catalogue the
// game ships, assets/fest_items.json). Runs in-process in tests, or by hand
// (velkor-tournaments-server), where the switches answer under "/_control/" on loopback.
//
// Checks, on every request: the OAuth signature (the consumer alone for the first exchange,
// creation and look-up; else an access token, bound to its player, who may touch only their own
// player and attempts), a timestamp within 300 s of the server's clock, a nonce used once; the
// Accept media type "application/vnd.<vendor>; version=1.2" on all but the two exchanges (406
// otherwise). Failures: 401 for a bad or stale signature or token, 403 for another player's
// resource, 404 for what does not exist, 422 for a rule the call breaks. Every reply to a
// token-signed request is signed in "Server-Authorization" (mac, hash) under the token's secret.
// No switch turns a check of its own off. The control route "player_garage" (player, items: a JSON
// array) replaces a player's garage, as `setGarage` does.
//
// Rules the client's protocol leaves open, chosen here:
// - A new player gets the catalogue's first bike type twice, 200 rubies and 10 of 10 gas; gas comes
//   back one point every 600 s of the server's clock; a full refill costs 20 rubies; an ad gives one
//   point (404 once the player watched 5 ads); slot packs are 4 for 40 and 30 for 250 rubies; an
//   extra attempt costs 10 rubies.
// - Tournaments start when the server starts and run for their fixture "duration"; joining takes
//   the "entry_fee" in gas and needs a bike of at least "bike_category"; a member has each track's
//   "attempts" (counted as used at the start; each member lists its "qualifying_progress", allowed
//   and used, and its entered bike as "bike_descriptor") and the best time per track counts; a
//   crash's negative time is published without being a best time, and a repeated finish of one
//   attempt is answered again without counting twice; standings order members by their summed best
//   times (members with a time on every track first). Ending a tournament (a switch, or its
//   time) gives each member a reward with the prize of their position (rubies), claimed once
//   (twice the rubies when paid by an ad); the claim also draws a chest item as the prize (see
//   the chest spin) and answers {"member_rewards": [the reward with "reward_item", "merged_bike",
//   "consumed_items"]}, "updated_gems_count", "updated_reward_retry_price" (10),
//   "updated_ad_for_extra_reward" (NO after an ad), "player_updates" and "player".
// - A tournament's reply adds what the lists show: "category_id" (the fixture's "category"),
//   "stamina_fee" (its entry fee), "course_info" with the tracks' world and level, its
//   "requirements" as the fixture gives them, a special prize ("category_reward_descriptor" and
//   "category_expires_at") when the fixture has "special_prize", and for a member
//   "bike_item_id" and "member_standing" (position, whether a prize is given there); and
//   "track_rankings", each track's members with a time, fastest first.
// - A chest spin costs machine.json's "spin_price" and draws, from a generator seeded by the
//   server's seed, a catalogue item: a part of a bike type the player collects, or a whole bike;
//   the fourth part of one bike type merges into a bike. The reply is {"machine_spin": {"item",
//   "merged_bike" (or null), "removed_part_ids", "player"}}.
// - A power-up consumes the given items and adds 10 fame points per part and 20 per bike to the
//   base bike; a blend consumes a recipe's base and additional ingredients (bike ids) and makes
//   its outcome bike; a bike in a running tournament is suspended only when the call accepts it,
//   else 422 with {"errors": [{"resource": {"bike_id": …}}]}.
// - Gem purchases are credited once per transaction id; a repeated id answers the player as it is.
// - A new player's garage is the fixture's named garage (garages.json, "garages": name → slots)
//   once one is chosen (`setNewPlayerGarage`, or the switch garage?name=NAME), else the two
//   starting bikes.
// - A fixture folder holds only what it changes: a missing file is the default folder's. A
//   tournament's fixture may list "members" (id, name, bike_id, best_times) who race without a
//   player, "new_players_join" (each new player becomes a member with its next bike, the
//   "published" attempts used and the "best_times" set), "ended_ago" (ended that many seconds
//   before the first request the server answers), "reward_probabilities" and "fame_by_position" by standing (0 and,
//   for a member with a time, 10 past the lists) and "rewards" (the prizes the details show).
//   Standings carry position, points (a track gives as many points as it has members with a time
//   to the fastest, one fewer to each next), probability, eligibility, summed time and fame points;
//   a claim adds the standing's fame points and answers "fame_points" [before, after] in
//   "player_updates", with "fame_level" [before, after] when the fame scale's level rose.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LocalHttpServer.hpp"

namespace velkor::test {

class TournamentsServer {
 public:
  struct Fixture {
    nlohmann::json items, machine, fameScale, recipes, tournaments;
    /// Named garages for new players (optional file; empty without it).
    nlohmann::json garages = nlohmann::json::object();
  };
  static std::filesystem::path fixtureFolder();
  /// Joined tournaments for every new player (running, spent, ended with prizes), with members.
  static std::filesystem::path detailsFixtureFolder() { return fixtureFolder().parent_path() / "tournaments-details"; }
  static std::optional<Fixture> loadFixture(const std::filesystem::path& folder, std::string* error);

  struct Options {
    std::string consumerKey = "velkor-tournaments";
    std::string consumerSecret = "tournaments-consumer-secret";
    std::string vendor = "velkor";
    unsigned seed = 7;
    /// Seconds an access or request token lasts.
    long long tokenLifetime = 3600;
    /// Whether "/_control/" answers (manual runs).
    bool controlRoutes = false;
  };

  /// One planned answer of a route, in place of its own.
  struct Answer {
    enum Kind { Status, NoReply, Hang, NotJson, Body } kind = Status;
    int status = 500;
    /// The JSON text a `Body` answer sends with `status`.
    std::string body;
  };
  enum class ReplySignature { Right, None, WrongHash, WrongMac };

  struct Request {
    std::string method, target, body;
    std::string accept;
    int answered = 0;
  };

  TournamentsServer(Fixture fixture, Options options, std::ostream* log = nullptr);
  explicit TournamentsServer(Fixture fixture) : TournamentsServer(std::move(fixture), Options{}) {}
  ~TournamentsServer();
  void start() { http_.start(); }
  void stop();
  int port() const { return http_.port(); }
  std::string host() const { return http_.endpoint(); }
  /// The services.conf lines that point the game here.
  std::string servicesConf() const;
  const Options& options() const { return options_; }

  // Switches.
  /// The server's clock (seconds since 1970); none follows the system clock.
  void setClock(std::function<double()> unixNow);
  void endTournament(const std::string& id);
  /// Players made from now on get the fixture's garage `name` (empty: the two starting bikes);
  /// false when the fixture has no such garage.
  bool setNewPlayerGarage(const std::string& name);
  /// The next answers of a route (names in routeNames()).
  void answerNext(const std::string& route, std::vector<Answer> answers);
  void setReplySignature(ReplySignature signature);
  /// Ends every hanging answer.
  void releaseHangs();
  std::vector<Request> requests(const std::string& route) const;
  int count(const std::string& route) const { return static_cast<int>(requests(route).size()); }
  static const std::vector<std::string>& routeNames();

  /// Replaces a player's garage with `items` (item objects with their ids); false when unknown.
  bool setGarage(const std::string& playerId, nlohmann::json items);
  /// The player as the server keeps it (for checks); null when unknown.
  nlohmann::json player(const std::string& id) const;

 private:
  struct Player;
  struct Token;
  struct Tournament;
  struct Call;
  struct Reply;

  void route(const httplib::Request& req, httplib::Response& res);
  Reply handleLocked(Call& call);
  double now() const;
  std::string dateText(double unix) const;
  nlohmann::json playerJson(Player& p);
  void settleGas(Player& p);
  nlohmann::json tournamentJson(Tournament& t, const std::string& forPlayer);
  void finishIfDue(Tournament& t);
  void finish(Tournament& t);
  /// Gives every member without a reward the prize of their place.
  void rewardMembers(Tournament& t);
  int levelForFame(long long fame) const;
  /// Makes a new player a member of the tournaments whose fixture says so.
  void joinAtCreation(Player& p);
  std::string newId(const char* prefix);
  nlohmann::json drawItem(Player& p, nlohmann::json& merged, nlohmann::json& removed);

  Fixture fixture_;
  Options options_;
  std::ostream* log_;
  LocalHttpServer http_;
  mutable std::mutex mutex_;
  std::condition_variable hangs_;
  bool released_ = false;
  bool answeredBefore_ = false;
  std::function<double()> clock_;
  double startedAt_ = 0;
  std::mt19937 random_;
  int ids_ = 0;
  ReplySignature signature_ = ReplySignature::Right;
  std::string newPlayerGarage_;
  std::map<std::string, std::deque<Answer>> planned_;
  std::map<std::string, std::vector<Request>> requests_;
  std::map<std::string, std::unique_ptr<Player>> players_;
  std::map<std::string, std::unique_ptr<Token>> tokens_;
  std::map<std::string, std::unique_ptr<Tournament>> tournaments_;
  std::vector<std::string> tournamentOrder_;
  std::set<std::string> nonces_;
};

}  // namespace velkor::test

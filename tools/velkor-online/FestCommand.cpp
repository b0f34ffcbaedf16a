// `fest CALL …`: one tournaments-server call of the game's client against the run's
// `tournaments_host`, with the player id and the OAuth tokens kept in the data root as the game
// keeps them (the encrypted store), so a second run reuses the tokens. Prints each request sent
// (method and path, never a header) and the call's unwrapped answer; a failed call prints its
// status and the client's error event (whose code says why: 1 an unsigned reply, 2 a wrongly
// signed one) and exits 1. `create NAME [FACEBOOK]` makes a player and keeps its id; `use ID` keeps
// another id. `player` also keeps the player's bikes for regular play, as the game's catalogue does;
// `tournaments LIST` also prints the list sorted, with each entry rule. `post-ghost TOURNAMENT TRACK FILE [--time SECONDS] [--bike N]` writes a run's ghost
// (a ghost file; the time is a tenth of a second a frame unless given) to the cloud table of track
// ghosts under the kept player; `ghosts TOURNAMENT TRACK` reads the tournament, picks the track's
// ghost positions as a race does and prints them with the times of the ghosts read.
#include <map>

#include "OnlineCommand.hpp"
#include "common/OrbFileSaver.hpp"
#include "fest/FestClient.hpp"
#include "fest/BikeInfoSerializer.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentsManager.hpp"
#include "fest/FestTrack.hpp"
#include "fest/TournamentDetails.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "progress/DadosCorrida.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor::online {

/// The ruby store's and the prize claimer's calls (FestEconomyCommand.cpp).
int festEconomy(CommandContext& context, const std::shared_ptr<FestClient>& client, const std::string& playerId);

namespace {

// The create, find and use calls write the player id under this key, and the calls that need a
// player read it back, so both sides must keep passing the same key.
constexpr const char* kPlayerIdKey = "FestMainViewController_playerId";
// Longer than the client's 15 s time-out, token exchanges included.
constexpr double kAnswerWait = 60.0;

// The one slot that a call's callbacks fill and the wait polls. Only `done` ends the wait; `ok`
// chooses the exit status, and `text` is either the output or the reason for a failure. The
// callbacks assign it as a braced list, so the order of the fields matters.
struct Answer {
  bool done = false;
  bool ok = false;
  long status = 0;
  std::string text;
};

// Shown whenever the count or form of the arguments is wrong. A new call has to be added here, in
// kArity and in the chain of branches below.
const char* kUsage =
    "fest create NAME [FACEBOOK] | find FACEBOOK | use ID | player | config PATH | tournament ID | tournaments "
    "subscribed|available|unclaimed | rewards | join TOURNAMENT BIKE_TYPE BIKE_ITEM | start TOURNAMENT ATTEMPT TRACK | "
    "finish TOURNAMENT ATTEMPT TRACK SECONDS | extra-turn TOURNAMENT TRACK | claim-reward REWARD [--ads] | "
    "claim TOURNAMENT [--ads] | buy PRODUCT [SECONDS] | deliver [SECONDS] | slots COUNT PRICE | "
    "power-up BASE ITEM… | blend RECIPE BASE,… [ADDITIONAL,…] [--confirmed] | spin | gems TRANSACTION AMOUNT | refill | "
    "ad | ads-available | push TOKEN BUNDLE ENVIRONMENT | facebook ID | post-ghost TOURNAMENT TRACK FILE [--time SECONDS] "
    "[--bike N] | ghosts TOURNAMENT TRACK";

// Splits at each comma and keeps empty items between commas: "a,,b" gives "a", "" and "b". A comma
// at the end adds nothing, since for "a," the start moves to 2, the size of the text, and the loop
// stops. Empty text gives an empty list.
std::vector<std::string> commaList(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find(',', start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// The whole text must be used up: for "12x" stoll reads 12 but stops after two of three
// characters, so the call falls through to the error. Text without a number and a number too large
// for long long both throw inside stoll and end in the same UsageError.
long long number(const std::string& text, const std::string& what) {
  try {
    std::size_t used = 0;
    const long long n = std::stoll(text, &used);
    if (used == text.size()) return n;
  } catch (const std::exception&) {
  }
  throw UsageError("fest: " + what + " must be a whole number, not " + text);
}

}  // namespace

// Checks the arguments, sets up the printing of events and requests, then runs the call. Calls
// that choose a player come first because they must work when none is kept. The other branches
// mostly just start a request whose callback fills `answer`, and the wait and the printing follow
// at the end. Returns 0 or 1; wrong usage is thrown as UsageError.
int festCommand(CommandContext& context) {
  auto& args = context.arguments;
  if (args.empty()) throw UsageError(std::string("usage: ") + kUsage);
  const std::string call = args[0];
  // Both limits leave out the call's own name: `create NAME` has two arguments, so 1 is compared
  // with 1 and 2. The list is known not to be empty here, so the unsigned subtraction cannot wrap.
  const auto need = [&](std::size_t least, std::size_t most) {
    if (args.size() - 1 < least || args.size() - 1 > most) throw UsageError(std::string("usage: ") + kUsage);
  };
  // Each call's counts of arguments (least, most), checked before anything is sent.
  static const std::map<std::string, std::pair<std::size_t, std::size_t>> kArity = {
      {"create", {1, 2}}, {"find", {1, 1}}, {"use", {1, 1}}, {"player", {0, 0}}, {"config", {1, 1}},
      {"tournament", {1, 1}}, {"tournaments", {1, 1}}, {"rewards", {0, 0}}, {"join", {3, 3}}, {"start", {3, 3}},
      {"finish", {4, 4}}, {"extra-turn", {2, 2}}, {"claim-reward", {1, 2}}, {"claim", {1, 2}}, {"buy", {1, 2}}, {"deliver", {0, 1}}, {"slots", {2, 2}}, {"power-up", {2, 99}},
      {"blend", {2, 4}}, {"spin", {0, 0}}, {"gems", {2, 2}}, {"refill", {0, 0}}, {"ad", {0, 0}},
      {"ads-available", {0, 0}}, {"push", {3, 3}}, {"facebook", {1, 1}}, {"post-ghost", {3, 7}}, {"ghosts", {2, 2}}};
  // The table's limits include option words: post-ghost's 7 is three plain arguments plus two
  // options of two words each, and blend's 4 counts `--confirmed`. The branches that take options
  // therefore check again once these are taken out.
  const auto arity = kArity.find(call);
  if (arity == kArity.end()) throw UsageError("fest: unknown call " + call + "; " + kUsage);
  need(arity->second.first, arity->second.second);
  const auto& settings = platform::ServiceSettings::shared();
  // Neither a problem in the settings nor a host that is off ends the command here, so `use`,
  // which asks the server nothing, still does its work.
  for (const auto& problem : settings.problems()) context.err << "velkor-online: " << problem.describe() << "\n";
  if (settings.isOff("tournaments_host")) context.out << "tournaments_host is off: every call fails at once\n";

  // The client's analytics events (a failed call's address, ids hidden, and its code) are shown
  // here instead of being recorded.
  FestEvents::setSink([&context](const std::string& name, const FestEvents::Parameters& parameters, bool) {
    context.out << "event: " << name;
    // An event may come without parameters, so the optional is tested before it is read.
    if (parameters) {
      for (const auto& [key, v] : *parameters) context.out << " " << key << "=" << v.stringValue();
    }
    context.out << "\n";
  });
  // The HTTP client is given this loop's queue, and `wait` runs the same loop, so the two must not
  // be split between different loops.
  platform::RunLoop& loop = platform::RunLoop::main();
  // The result can be null, so the code here tests it before using it. The calls below still
  // receive it as it is.
  std::shared_ptr<OAuth1Client> http(FestClient::makeHttpClient(settings, nullptr, &loop.queue()));
  if (http) {
    const std::string base = http->baseUrl();
    http->setRequestObserver([&context, base](const platform::HttpRequest& request) {
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test. A URL of 31 characters that starts with a base of 20 is cut to its last 11; any
      // other URL is printed whole.
      std::string path = request.url.rfind(base, 0) == 0 ? request.url.substr(base.size()) : request.url;
      // When the base ends in a slash, the cut leaves "players", which is printed as "/players"; a
      // request for the base itself is printed as "/".
      if (path.empty() || path[0] != '/') path = "/" + path;
      context.out << "sent: " << request.method << " " << path << "\n";
    });
  }
  // The callbacks hold this by reference, so it has to outlive every wait in this function.
  Answer answer;
  // The 200 is filled in here, not read from the reply. The text must stay plain JSON, because
  // `ghosts`, `player` and `tournaments` parse it again further down.
  const auto value = [&answer](const platform::Json& v) { answer = {true, true, 200, v.dump(2)}; };
  const auto failure = [&answer](long status) { answer = {true, false, status, ""}; };
  // These calls report only yes or no, so a failure has no status of its own and is printed as
  // "failed: status 0 (NO)".
  const auto completion = [&answer](bool ok) { answer = {true, ok, ok ? 200 : 0, ok ? "YES" : "NO"}; };
  auto& defaults = platform::UserDefaults::standard();
  // On a time-out the slot is filled with a failure, so the code after a wait finds `done` set in
  // either case and prints "failed: status 0 (no answer)".
  const auto wait = [&] {
    if (!loop.runUntil([&] { return answer.done; }, kAnswerWait)) answer = {true, false, 0, "no answer"};
  };
  // The defaults are synchronised before the result is looked at, so tokens obtained during a call
  // that failed in the end are handled the same way as after a success.
  const auto finish = [&]() -> int {
    (void)defaults.synchronize();
    if (answer.ok) {
      context.out << answer.text << "\n";
      return 0;
    }
    context.out << "failed: status " << answer.status << (answer.text.empty() ? "" : " (" + answer.text + ")") << "\n";
    return 1;
  };

  if (call == "create" || call == "find") {
    need(1, call == "create" ? 2 : 1);
    // The id is saved only when a player arrives; a failed create or find leaves the earlier
    // player in place.
    const auto made = [&](const platform::Json& player) {
      answer = {true, true, 200, player.dump(2)};
      OrbFileSaver::saveValue(player["id"].stringValue(), kPlayerIdKey, true);
    };
    if (call == "create") {
      // A missing FACEBOOK argument is passed as no value, which is not the same as an empty id.
      FestClient::createPlayerWithName(args[1], args.size() > 2 ? std::optional<std::string>(args[2]) : std::nullopt,
                                       http.get(), made, failure);
    } else {
      FestClient::retrievePlayerWithFacebookID(args[1], http.get(), made, failure);
    }
    // The callback may already have run inside the call, for example when it fails at once, so the
    // loop is run only while there is no answer.
    if (!answer.done) wait();
    // This has to come before `finish`, which synchronises the defaults where the tokens are kept.
    // After a failure the tokens still belong to the kept player and stay.
    if (answer.ok) FestTokenizedExecutor::clearSavedTokens();  // the tokens were another player's
    return finish();
  }
  // The id is taken as typed, without asking the server whether such a player exists. The tokens
  // go too, as they were obtained for the player kept before.
  if (call == "use") {
    need(1, 1);
    OrbFileSaver::saveValue(args[1], kPlayerIdKey, true);
    FestTokenizedExecutor::clearSavedTokens();
    context.out << "player: " << args[1] << "\n";
    return 0;
  }

  const auto kept = OrbFileSaver::recoverValueWithKey(kPlayerIdKey, true);
  // An empty id counts as no player. The pointer test comes first because nothing may be stored
  // under the key.
  if (!kept || kept->stringValue().empty()) {
    context.err << "velkor-online: fest: no player yet; run `fest create NAME` first\n";
    return 1;
  }
  // The economy calls take shared ownership of the client; the branches below use it through a
  // plain reference, which holds as long as `shared` does.
  auto shared = std::make_shared<FestClient>(http, kept->stringValue());
  FestClient& client = *shared;
  // Read before any call is made, since a call may fetch tokens and the line printed next is about
  // an earlier run.
  const bool hadTokens = defaults.contains(FestTokenizedExecutor::kTokensKey);
  if (http) context.out << "tokens: " << (hadTokens ? "kept from an earlier run" : "none yet") << "\n";

  // These three wait and print on their own and never touch `answer`, so they return here and
  // synchronise the defaults themselves instead of going through `finish`.
  if (call == "claim" || call == "buy" || call == "deliver") {
    const int status = festEconomy(context, shared, kept->stringValue());
    (void)defaults.synchronize();
    return status;
  }
  if (call == "player") {
    need(0, 0);
    client.playerWithSuccess(value, failure);
  } else if (call == "config") {
    need(1, 1);
    client.configFileWithPath(args[1], value, failure);
  } else if (call == "tournament") {
    need(1, 1);
    client.tournamentWithId(args[1], value, failure);
  } else if (call == "tournaments") {
    need(1, 1);
    client.tournamentsWithListType(args[1], value, failure);
  } else if (call == "rewards") {
    need(0, 0);
    client.rewardsWithSuccess(value, failure);
  } else if (call == "join") {
    need(3, 3);
    client.subscribeToTournamentWithId(args[1], args[2], args[3], value, failure);
  } else if (call == "start") {
    need(3, 3);
    // Success brings no JSON here, so a fixed word stands as the text. A failure brings a message,
    // which is printed in brackets after the status.
    client.publishStartedQualifyingAttemptForTournamentWithId(
        args[1], args[2], args[3], [&] { answer = {true, true, 200, "started"}; },
        [&](const std::string& message, long status) { answer = {true, false, status, message}; });
  } else if (call == "finish") {
    need(4, 4);
    // SECONDS goes through `number`, so 61 is sent as 61.0 while 61.5 is refused, and it is
    // refused before the request is made.
    publishQualifyAttemptForTournamentWithId(client, args[1], args[2], args[3], completion,
                                             static_cast<double>(number(args[4], "SECONDS")));
  } else if (call == "extra-turn") {
    need(2, 2);
    client.purchaseExtraTurnForTournamentId(args[1], args[2], completion);
  } else if (call == "claim-reward") {
    need(1, 2);
    // With the word checked here, the count of arguments alone can serve as the flag on the next
    // line.
    if (args.size() == 3 && args[2] != "--ads") throw UsageError("fest claim-reward takes only --ads after the reward");
    client.claimRewardWithId(args[1], args.size() == 3, value, failure);
  } else if (call == "slots") {
    need(2, 2);
    client.addReservedSlots(number(args[1], "COUNT"), number(args[2], "PRICE"), value, failure);
  } else if (call == "power-up") {
    if (args.size() < 3) throw UsageError(std::string("usage: ") + kUsage);
    // Everything after the base bike is an item: `power-up B x y` passes B and the JSON array
    // ["x","y"].
    client.powerUpWithBaseBikeId(args[1], nlohmann::json(std::vector<std::string>(args.begin() + 2, args.end())),
                                 value, failure);
  } else if (call == "blend") {
    need(2, 4);
    std::vector<std::string> rest(args.begin() + 2, args.end());
    // The flag counts only as the last word. `blend R a,b c --confirmed` leaves "a,b" and "c" once
    // it is removed, the base list and the additional list.
    const bool confirmed = !rest.empty() && rest.back() == "--confirmed";
    if (confirmed) rest.pop_back();
    // Catches what the first count let through: `blend R --confirmed` has no base left, and four
    // arguments without the flag leave three lists.
    if (rest.empty() || rest.size() > 2) throw UsageError(std::string("usage: ") + kUsage);
    client.blendWithRecipeId(args[1], commaList(rest[0]), rest.size() > 1 ? commaList(rest[1]) : std::vector<std::string>{},
                             confirmed, value,
                             [&](const std::vector<std::string>& ids) {
                               // A request for confirmation is an answer, not a failure: the ids
                               // are printed and the exit status is 0. The call has to be repeated
                               // with `--confirmed` to go ahead.
                               answer = {true, true, 422, "confirmation required for: " + nlohmann::json(ids).dump()};
                             },
                             failure);
  } else if (call == "spin") {
    need(0, 0);
    client.spinMachineWithSuccess(value, failure);
  } else if (call == "gems") {
    need(2, 2);
    const long long amount = number(args[2], "AMOUNT");
    // Must come before the cast, which would turn -1 into a huge positive amount.
    if (amount < 0) throw UsageError("fest gems: AMOUNT cannot be negative");
    client.purchaseGemsWithTransactionId(args[1], static_cast<unsigned long long>(amount),
                                         [&](long status, const platform::Json& player) {
                                           answer = {true, true, status, player.dump(2)};
                                         },
                                         failure);
  } else if (call == "refill") {
    need(0, 0);
    client.restoreStaminaWithCompletion(completion);
  } else if (call == "ad") {
    need(0, 0);
    client.incrementStaminaWithCompletion([&](bool ok, long status) { answer = {true, ok, status, ok ? "YES" : "NO"}; });
  } else if (call == "ads-available") {
    need(0, 0);
    client.isAdsAvailableWithCompletion(completion);
  } else if (call == "push") {
    need(3, 3);
    client.registerForPushWithToken(args[1], args[2], args[3], completion);
  } else if (call == "facebook") {
    need(1, 1);
    client.associateWithFacebook(args[1], completion);
  } else if (call == "post-ghost") {
    // Works on a copy from which each option is taken with its value, so exactly three plain
    // arguments must remain.
    std::vector<std::string> rest(args.begin() + 1, args.end());
    const auto timeText = takeOption(rest, "--time", "fest post-ghost");
    const auto bikeText = takeOption(rest, "--bike", "fest post-ghost");
    if (rest.size() != 3) throw UsageError(std::string("usage: ") + kUsage);
    const auto points = readGhost(rest[2], "fest post-ghost");
    // Without `--time`, a ghost of 250 points counts as 25.0 seconds.
    const double time = timeText ? numberOption(*timeText, "fest post-ghost: --time takes a race time in seconds")
                                 : static_cast<double>(points.size()) / 10.0;
    const int bike = bikeText ? static_cast<int>(number(*bikeText, "--bike")) : 35;
    DadosCorrida run(std::vector<MotoFantasma>{}, static_cast<float>(time), bike);
    setFramesFromDataPoints(run, points);
    // Points can be read from the file and still give no valid frame, so this is checked before
    // anything is sent.
    if (!run.dataFrames()) {
      context.out << "nothing sent: the run has no valid frame\n";
      return 1;
    }
    auto track = std::make_shared<FestTrack>(0, 0, rest[1], "");
    track->postGhostWithTournamentId(rest[0], kept->stringValue(), run, completion);
  } else if (call == "ghosts") {
    need(2, 2);
    // This branch makes two requests in a row, the second built from the first's answer, so it
    // waits here itself and leaves early if the tournament cannot be read.
    client.tournamentWithId(args[1], value, failure);
    wait();
    if (!answer.ok) return finish();
    const auto details = TournamentDetails::tournamentDetailsWithDictionary(platform::Json::parse(answer.text).value());
    // A track without an entry in the rankings is treated as one with no times: the list is empty
    // and no positions are picked.
    const auto ranking = details->trackRankings().find(args[2]);
    const std::vector<TrackRank> ranks = ranking == details->trackRankings().end() ? std::vector<TrackRank>{} : ranking->second;
    // The same draw twice: once to print, once for the download.
    const std::uint64_t seed = platform::RandomSource::shared().next();
    // Equal seeds give equal numbers only while both generators are asked for the same bounds in
    // the same order. One extra draw from either would make the printed positions differ from
    // those downloaded.
    platform::RandomSource shown(seed), used(seed);
    const auto positions = FestTrack::pickGhostPositionsWithMaxCount(static_cast<std::uint32_t>(ranks.size()),
                                                                     [&](unsigned b) { return shown.uniform(b); });
    context.out << "positions:";
    for (const auto p : positions) context.out << " " << p;
    context.out << (positions.empty() ? " none (nobody has a time)\n" : "\n");
    std::shared_ptr<FestTrack> track;
    // The tournament's own track is used when its id matches; otherwise a bare track with only the
    // id takes its place.
    for (const auto& t : details->tracks()) {
      if (t->uid() == args[2]) track = t;
    }
    if (!track) track = std::make_shared<FestTrack>(0, 0, args[2], "");
    // `done` is still set from the first request; without this reset the second wait would end
    // with the old answer.
    answer = {};
    track->downloadGhostsWithTournamentId(args[1], ranks, completion, {}, [&](unsigned b) { return used.uniform(b); });
    wait();
    if (answer.ok) {
      for (const auto& [player, ghost] : track->ghosts().value_or(FestTrack::Ghosts{})) {
        context.out << "ghost " << player << ": " << ghost->tempo() << " s, " << ghost->usableFrames() << " frames, bike "
                    << ghost->bikeType() << "\n";
      }
    }
  } else {
    // Unknown names were already refused by the table, so this is reached only by a call that is
    // listed there but has no branch.
    throw UsageError("fest: unknown call " + call + "; " + kUsage);
  }
  if (!answer.done) wait();
  // This reads the answer a second time and prints before `finish` does, so the summary stands
  // above the raw JSON.
  if (answer.ok && (call == "player" || call == "tournaments")) {
    // What the game does with these answers: the catalogue takes the player and keeps its bikes
    // for regular play; the lists are sorted and show their entry rules.
    const auto reply = platform::Json::parse(answer.text).value();
    FestResourcesFactory::Collaborators keep;
    keep.saveBikeTypes = [](const std::vector<int>& types, const FestResourcesFactory& catalogue) {
      BikeInfoSerializer::saveBikeTypes(types, catalogue);
    };
    // Built from the catalogue kept on this machine, not from a fresh download, so the names and
    // rules shown depend on what is stored there.
    FestResourcesFactory catalogue(BikeInfoSerializer::restoreCatalog()->serialize(), nullptr, nullptr, keep);
    if (call == "player") {
      // The player must be set first, as the bikes to save are the player's. The count printed is
      // read back from the store, so it shows what was really kept.
      catalogue.setPlayer(FestPlayer::festPlayerFromDictionary(reply));
      catalogue.savePlayerBikes();
      context.out << "bikes kept for regular play: " << BikeInfoSerializer::restoreBikes().size() << "\n";
    } else {
      // The flag is false for the "available" list and true for the others.
      for (const auto& d : TournamentsManager::sortedDescriptions(reply, args[1] != "available")) {
        context.out << "tournament " << d->uid << " (" << d->name << ", category " << d->category
                    << (d->reward ? ", special prize" : "") << "): "
                    << (d->requirement ? d->requirement->descriptionWithResourcesFactory(catalogue) : "no bike may enter")
                    << "\n";
      }
    }
  }
  return finish();
}

}  // namespace velkor::online

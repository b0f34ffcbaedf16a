/*
 * Takes a track from its popup to a race, practice run or replay and back to the refreshed
 * standings. The popup's callbacks lead to the start methods, which put an attempt in `attempt_`,
 * load the track into the race runner with this object as delegate, and get the end back in
 * `raceFinishedWithTime`. That opens the results popup and sends the result, and
 * `attemptSentWithSuccess` then downloads the tournament again or offers a retry. Starts judge the
 * tournament's end by the network clock, race ends and retries by the device clock, so the two can
 * disagree near the end. Asynchronous replies hold the mediator weakly, and `hasFinished_` marks
 * it as retired.
 */
#include "fest/hub/FestRaceMediator.hpp"

#include "common/DVXAlertView.hpp"
#include "common/NSDateMissingFunctions.hpp"
#include "common/NSDateNtp.hpp"
#include "common/NetworkClock.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestCache.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestTrack.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/TrackAttempt.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestRaceRunner.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/View.hpp"
#include "progress/BikeInfoFactory.hpp"
#include "progress/DadosCorrida.hpp"

namespace velkor {

using platform::ui::Color;
using platform::ui::ViewController;

namespace {

// Seconds between retiring the mediator and closing the track popup.
constexpr double kPopupCloseDelay = 0.1;

// The player's ghost and the opponents of a track's downloaded ghosts, in the map's order.
struct GhostSelection {
  std::shared_ptr<DadosCorrida> player;
  std::vector<std::shared_ptr<DadosCorrida>> opponents;
};

// Splits the ghosts by id: the entry under `playerId` becomes `player`, the rest become opponents,
// and null races are skipped. A track without a ghost map gives a null player and no opponents,
// the same result as an empty map.
GhostSelection selectGhosts(const FestTrack& track, const std::string& playerId) {
  GhostSelection out;
  if (!track.ghosts()) return out;
  for (const auto& [id, race] : *track.ghosts()) {
    if (!race) continue;
    if (id == playerId) {
      out.player = race;
    } else {
      out.opponents.push_back(race);
    }
  }
  return out;
}

// Joins the start answer and the ghost download; `done` runs on the main queue after both.
struct StartGroup {
  // One count for the start answer and one for the ghost download. Each side must call `leave`
  // exactly once, in either order; a side that has nothing to wait for still has to call it, or
  // `done` would never run.
  int pending = 2;
  bool granted = false;
  std::string failureMessage;
  std::function<void()> done;
  void leave() {
    if (--pending == 0 && done) {
      // `done` captures the group that stores it, a reference cycle. Moving it out here breaks the
      // cycle, so the group is freed once the queued call has run.
      auto run = std::move(done);
      platform::DispatchQueue::main().async([run] { run(); });
    }
  }
};

}  // namespace

std::shared_ptr<FestRaceMediator> FestRaceMediator::make(Ingredients ingredients) {
  // `new` is used because `std::make_shared` can't reach the private constructor.
  return std::shared_ptr<FestRaceMediator>(new FestRaceMediator(std::move(ingredients)));
}

FestRaceMediator::FestRaceMediator(Ingredients in)
    : track_(std::move(in.track)),
      controllerStack_(in.controllerStack),
      resourcesFactory_(in.resourcesFactory),
      client_(in.client),
      bikeInfoFactory_(std::make_shared<BikeInfoFactory>()),
      controllerDetails_(std::move(in.controllerDetails)),
      tournamentDetails_(std::move(in.tournamentDetails)),
      analytics_(std::move(in.analytics)),
      userHasBike_(in.userHasBike),
      services_(std::move(in.services)) {
  platform::UserDefaults& defaults = services_.defaults ? *services_.defaults : platform::UserDefaults::standard();
  // Read once per mediator; later changes to the stored value are not noticed, except through
  // `pressedDoNotWarnAgain`, which sets the member too.
  doNotWarnAgainPressed_ = defaults.boolean(kDoNotWarnAgainKey);
}

FestRaceMediator::~FestRaceMediator() = default;

// Clocks and the tournament's end.

const NetworkClock& FestRaceMediator::clock() const {
  return services_.clock ? *services_.clock : NetworkClock::shared();
}

double FestRaceMediator::deviceNow() const {
  // Without an injected device clock, takes the one inside the network clock, so both times come
  // from the same source.
  return services_.deviceClock ? services_.deviceClock->now() : clock().deviceClock().now();
}

double FestRaceMediator::secondsLeft() const {
  // With no end date the result is 0, which lies below the warning window, so `goToRaceWithTrack`
  // starts without warning. Positive values mean the tournament still runs.
  if (!tournamentDetails_ || !tournamentDetails_->expiresAt()) return 0;
  return NSDateNtp::timeIntervalSinceNTPNow(*tournamentDetails_->expiresAt(), clock());
}

bool FestRaceMediator::endedNTP() const {
  // A tournament with no end date counts as not ended, here and in `endedOnDevice`.
  if (!tournamentDetails_ || !tournamentDetails_->expiresAt()) return false;
  return NSDateNtp::pastNTP(*tournamentDetails_->expiresAt(), clock());
}

bool FestRaceMediator::endedOnDevice() const {
  // The device-clock counterpart of `endedNTP`, used when a race ends and before a retry.
  if (!tournamentDetails_ || !tournamentDetails_->expiresAt()) return false;
  return NSDateMissingFunctions::past(*tournamentDetails_->expiresAt(), deviceNow());
}

void FestRaceMediator::sendExpiryTo(const std::function<void(const std::string&, Color)>& target) const {
  // Without an end date the target still gets a call, with empty text, so a label showing an older
  // countdown is cleared.
  if (!tournamentDetails_ || !tournamentDetails_->expiresAt()) {
    target("", Color::black());
    return;
  }
  const std::string text = NSDateMissingFunctions::timeLeftString(*tournamentDetails_->expiresAt(), deviceNow());
  // The text follows the device clock but the colour follows the network clock: with 119 seconds
  // left it is red, with exactly 120 still black. After the end it stays red, since the remainder
  // is negative.
  target(text, secondsLeft() < kWarnBeforeSeconds ? Color::rgba(1, 0, 0) : Color::black());
}

ViewController* FestRaceMediator::topmostController() const {
  return controllerStack_ ? controllerStack_->topmostController() : nullptr;
}

std::vector<TrackRank> FestRaceMediator::rankingOf(const std::shared_ptr<FestTrack>& track) const {
  if (!track || !tournamentDetails_) return {};
  const auto& rankings = tournamentDetails_->trackRankings();
  // Looks the track up by uid and returns a copy, so the list stays valid when
  // `tournamentDetails_` is replaced by a download. An unranked track gives an empty list.
  const auto found = rankings.find(track->uid());
  return found == rankings.end() ? std::vector<TrackRank>{} : found->second;
}

// The track popup.

void FestRaceMediator::pressedTrack(const std::shared_ptr<FestTrack>& track) {
  if (services_.buttonSound) services_.buttonSound();
  showPopupForTrack(track);
}

void FestRaceMediator::showPopupForTrack(const std::shared_ptr<FestTrack>& track) {
  if (!services_.screens || !controllerStack_ || !controllerStack_->mainController()) return;
  const auto player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
  // A separate attempt for the popup to count with. It is not stored in `attempt_`, so opening the
  // popup leaves `inRace` and the practice test unchanged.
  auto counter = std::make_shared<TrackAttempt>(client_, tournamentDetails_, player, track, analytics_,
                                                resourcesFactory_);
  TrackPopupValues values;
  values.resourcesFactory = resourcesFactory_;
  values.track = track;
  values.attemptsManager = counter;
  values.ranking = rankingOf(track);
  values.tournamentFinished = tournamentDetails_ && tournamentDetails_->finished();
  values.presentRubyOffer = services_.presentRubyOffer;
  values.isFestOpen = services_.isFestOpen;
  values.buttonSound = services_.buttonSound;
  controllerPopup_ = services_.screens->makeTrackPopup(std::move(values));
  if (!controllerPopup_) return;
  // The mediator owns the popup, so callbacks holding it strongly would keep both alive; they lock
  // a weak reference instead.
  const auto weak = weakSelf();
  // Shared first step of the race, practice and close callbacks: gives the details screen its
  // buttons back and returns the mediator, or null once it is gone. The owner is also weak and may
  // have vanished first.
  auto enableDetails = [weak] {
    auto self = weak.lock();
    if (!self) return self;
    if (auto details = self->controllerDetails_.lock()) details->enableButtons();
    return self;
  };
  controllerPopup_->showOnTopOfController(
      controllerStack_->mainController()->hubController(),
      [enableDetails, track] {
        if (auto self = enableDetails()) self->goToRaceWithTrack(track, nullptr);
      },
      [enableDetails, track] {
        if (auto self = enableDetails()) self->goToPracticeWithTrack(track);
      },
      [enableDetails] {
        // This strong reference keeps the mediator alive to the end of the callback, even if the
        // owner lets it go inside `finished`.
        auto self = enableDetails();
        if (!self) return;
        self->downloadTournament();
        self->finished();
        std::weak_ptr<TrackPopupScreen> popup = self->controllerPopup_;
        // The delayed close holds the popup weakly. The mediator drops its own reference right
        // after, so the close happens if something else, such as the screen stack, still keeps the
        // popup.
        platform::RunLoop::main().after(kPopupCloseDelay, platform::DispatchQueue::main(), [popup] {
          if (auto p = popup.lock()) p->close();
        });
        self->controllerPopup_.reset();
      },
      [weak] {
        auto self = weak.lock();
        if (!self || !self->controllerPopup_) return;
        // The local copy keeps the popup alive while the expiry text is delivered to it.
        auto popup = self->controllerPopup_;
        self->sendExpiryTo([popup](const std::string& text, Color color) { popup->updateExpiresIn(text, color); });
      });
}

// Starts.

void FestRaceMediator::goToRaceWithTrack(const std::shared_ptr<FestTrack>& track,
                                         std::function<void(bool raced)> completion) {
  const double left = secondsLeft();
  // The warning needs more than 30 and less than 120 seconds left: 119.5 warns, 120 and 30 don't.
  // The alert's buttons start again from the top with no completion, so the one passed in here is
  // dropped.
  if (!doNotWarnAgainPressed_ && left > kWarnAfterSeconds && left < kWarnBeforeSeconds && !raceAnywayPressed_) {
    warnTourneyEnding();
    return;
  }
  // "Race anyway" is good for one start. Clearing it here lets the next start inside the window
  // warn again.
  raceAnywayPressed_ = false;
  // Checked before the bike, because watching a replay needs none.
  if (endedNTP()) {
    startReplay(track, std::move(completion));
    return;
  }
  if (!userHasBike_) {
    if (controllerPopup_) controllerPopup_->showMissingBikePopup();
    if (completion) completion(false);
    return;
  }
  // An unused qualifying attempt, such as one whose start was refused, is taken again. A used or
  // practice attempt is replaced, as is a missing one.
  if (!attempt_ || attempt_->used() || !dynamic_cast<RaceTrackAttempt*>(attempt_.get())) {
    const auto player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
    attempt_ = std::make_shared<RaceTrackAttempt>(client_, tournamentDetails_, player, track, analytics_,
                                                  resourcesFactory_);
    attempt_->setGhostServices(services_.ghostServices);
    // A results popup still on screen from the last race must refer to the attempt now starting,
    // not to the one it was made with.
    if (controllerRaceResults_) controllerRaceResults_->setAttemptsManager(attempt_);
  }
  auto attempt = attempt_;
  auto group = std::make_shared<StartGroup>();
  const auto weak = weakSelf();
  // Runs after both the start answer and the ghost download. Whether the download worked is not
  // looked at: the race is decided by `granted` alone and then loads whatever ghosts the track
  // has.
  group->done = [weak, group, attempt, track, completion] {
    auto self = weak.lock();
    if (!self) return;
    if (group->granted) {
      // The tournament may have ended while the two requests were out. Then nothing is loaded and
      // the attempt isn't marked used, yet `completion` still gets true; the retry path depends on
      // that to show the finished popup.
      if (!self->endedNTP()) {
        if (self->controllerPopup_) {
          self->controllerPopup_->close();
          self->controllerPopup_.reset();
        }
        // From here `inRace` is true, and the next qualifying start makes a new attempt instead of
        // taking this one again.
        attempt->setUsed(true);
        // Noted before the popup is dropped below. With results on screen the race screen is
        // already underneath, so closing them and starting its animation is enough; otherwise the
        // race screen has to be shown.
        const bool resultsShown = self->controllerRaceResults_ != nullptr;
        if (resultsShown) {
          auto race = self->services_.race;
          self->controllerRaceResults_->closeWithCompletion([race] {
            if (race) race->startAnimation();
          });
        }
        self->loadTrack(track);
        if (!resultsShown) self->showRaceScreenIfNeeded();
        self->controllerRaceResults_.reset();
      }
      if (completion) completion(true);
      return;
    }
    // The start was refused: the popups are refreshed and kept, so the player can press again.
    if (ViewController* top = self->topmostController()) {
      DVXAlertView::presentWarningWithTitle("Error", group->failureMessage, DVXAction::actionWithTitle("OK"), *top);
    }
    if (self->controllerPopup_) self->controllerPopup_->updateRaceButton();
    if (self->controllerRaceResults_) self->controllerRaceResults_->update();
    if (completion) completion(false);
  };
  // Without a track or tournament there is nothing to download, and the group is left at once so
  // the start answer alone can finish it.
  if (track && tournamentDetails_) {
    track->downloadGhostsWithTournamentId(tournamentDetails_->uid(), rankingOf(track),
                                          [group](bool) { group->leave(); }, services_.ghostServices);
  } else {
    group->leave();
  }
  attempt->startRaceWithSuccess(
      [group] {
        group->granted = true;
        group->leave();
      },
      [group](const std::string& message, long) {
        group->failureMessage = message;
        group->leave();
      });
}

void FestRaceMediator::startReplay(const std::shared_ptr<FestTrack>& track, std::function<void(bool raced)> completion) {
  // Nothing sets this back, so from here on `isPracticeMode` is false and a race end closes the
  // screens instead of opening results.
  isReplay_ = true;
  track_.reset();
  if (!track || !tournamentDetails_) {
    if (completion) completion(false);
    return;
  }
  const auto weak = weakSelf();
  track->downloadGhostsWithTournamentId(
      tournamentDetails_->uid(), rankingOf(track),
      [weak, track, completion](bool succeeded) {
        auto self = weak.lock();
        if (!self) return;
        const auto player = self->resourcesFactory_ ? self->resourcesFactory_->player() : nullptr;
        const GhostSelection ghosts = selectGhosts(*track, player ? player->uid : std::string());
        // A replay needs at least one opponent. If the player's own ghost is the only one, the
        // download succeeded but the replay is reported as not available; a failed download gives
        // the connection message instead.
        if (succeeded && !ghosts.opponents.empty()) {
          if (self->controllerPopup_) {
            self->controllerPopup_->close();
            self->controllerPopup_.reset();
          }
          self->loadTrack(track, ghosts.player, ghosts.opponents);
          self->showRaceScreenIfNeeded();
          if (completion) completion(true);
          return;
        }
        if (ViewController* top = self->topmostController()) {
          if (succeeded) {
            DVXAlertView::presentWarningWithTitle("Not available", "This replay is not available",
                                                  DVXAction::actionWithTitle("OK"), *top);
          } else {
            DVXAlertView::presentWarningWithTitle("Connection problem", "Check your connection and try again",
                                                  DVXAction::actionWithTitle("OK"), *top);
          }
        }
        if (self->controllerPopup_) self->controllerPopup_->updateRaceButton();
        if (completion) completion(false);
      },
      services_.ghostServices);
}

void FestRaceMediator::goToPracticeWithTrack(const std::shared_ptr<FestTrack>& track) {
  // Unlike a qualifying start, practice does not turn into a replay after the end; the popup says
  // the tournament expired.
  if (endedNTP()) {
    if (controllerPopup_) controllerPopup_->showTournamentExpiredPopup();
    return;
  }
  if (!userHasBike_) {
    if (controllerPopup_) controllerPopup_->showMissingBikePopup();
    return;
  }
  const auto player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
  // Practice makes a new attempt for each start. Since it isn't a `RaceTrackAttempt`,
  // `isPracticeMode` turns true as soon as it is stored, and a later qualifying start replaces it.
  auto attempt = std::make_shared<PracticeTrackAttempt>(client_, tournamentDetails_, player, track, analytics_,
                                                        resourcesFactory_);
  attempt_ = attempt;
  if (controllerRaceResults_) controllerRaceResults_->setAttemptsManager(attempt_);
  const auto weak = weakSelf();
  attempt->startRaceWithSuccess(
      [weak, track] {
        auto self = weak.lock();
        if (!self) return;
        if (self->controllerPopup_) {
          self->controllerPopup_->close();
          self->controllerPopup_.reset();
        }
        // Results from the previous run are closed first and the animation starts after they have
        // gone; the runner is captured by itself, so this doesn't depend on the mediator.
        if (self->controllerRaceResults_) {
          auto race = self->services_.race;
          self->controllerRaceResults_->closeWithCompletion([race] {
            if (race) race->startAnimation();
          });
        }
        // Null and an empty list select the overload that takes ghosts, so practice runs without
        // any, even if the track has some downloaded.
        self->loadTrack(track, nullptr, {});
        self->showRaceScreenIfNeeded();
        self->controllerRaceResults_.reset();
      },
      nullptr);
}

void FestRaceMediator::showRaceScreenIfNeeded() {
  if (!services_.race || !controllerStack_) return;
  auto screen = services_.race->raceScreen();
  // A race screen already in a window is left alone, so this can be called when results were shown
  // over it. `isViewLoaded` comes first so that `view()` is asked only of a loaded view.
  if (screen && !(screen->isViewLoaded() && screen->view().window())) controllerStack_->showOnTopController(screen);
}

// Loads.

void FestRaceMediator::loadTrack(const std::shared_ptr<FestTrack>& track) {
  // Takes the ghosts from the track itself, so the download must have finished for them to be
  // included.
  if (!track) return;
  const auto player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
  const GhostSelection ghosts = selectGhosts(*track, player ? player->uid : std::string());
  loadTrack(track, ghosts.player, ghosts.opponents);
}

void FestRaceMediator::loadTrack(const std::shared_ptr<FestTrack>& track, std::shared_ptr<DadosCorrida> playerGhost,
                                 const std::vector<std::shared_ptr<DadosCorrida>>& ghosts) {
  if (!track || !services_.race) return;
  services_.race->playRaceSound();
  const int level = static_cast<int>(track->level());
  const int world = static_cast<int>(track->world());
  // Replay or game is decided by `finished()` of the details held now, not by `isReplay_`. Both
  // calls pass this object as the delegate that hears of the end, and `shared_from_this` requires
  // it to be owned by a shared_ptr.
  if (!tournamentDetails_ || !tournamentDetails_->finished()) {
    services_.race->loadGame(level, world, bikeInfoFactory_, playerBikeInfo(), std::move(playerGhost), ghosts,
                             shared_from_this());
  } else {
    services_.race->watchReplayForLevel(level, world, bikeInfoFactory_, playerBikeInfo(), std::move(playerGhost),
                                        ghosts, shared_from_this());
  }
}

std::string FestRaceMediator::enteredBikeType() const {
  // The type of the bike this player entered in the tournament, or an empty string when the
  // tournament, the player or the type is missing.
  if (!tournamentDetails_ || !resourcesFactory_ || !resourcesFactory_->player()) return {};
  const auto bike = tournamentDetails_->bikeForPlayerId(resourcesFactory_->player()->uid);
  return festBike_type(bike.get()).value_or(std::string());
}

std::shared_ptr<BikeInfo> FestRaceMediator::playerBikeInfo() const {
  const std::string type = enteredBikeType();
  // The powers belong to the bike type, so type and powers are read together on each load and
  // follow any replaced tournament details.
  const auto powers = resourcesFactory_ ? resourcesFactory_->powersForBikeType(type) : std::vector<std::string>{};
  return bikeInfoFactory_bikeInfoWithFestType(bikeInfoFactory_.get(), type, powers);
}

bool FestRaceMediator::isPracticeMode() const {
  // The cast of a null `attempt_` is null too, so having no attempt counts as practice unless this
  // is a replay.
  return !dynamic_cast<const RaceTrackAttempt*>(attempt_.get()) && !isReplay_;
}

bool FestRaceMediator::inRace() const { return attempt_ && attempt_->used(); }

// The race end.

void FestRaceMediator::raceFinishedWithTime(std::shared_ptr<DadosCorrida> race, float time) {
  // A race can still end after the mediator retired; that report is ignored.
  if (hasFinished_) return;
  const auto raceTrack = attempt_ ? attempt_->track() : track_;
  // A negative time in practice means no results: the same track is loaded again at once, without
  // ghosts. This comes before the end-of-tournament check, so such a restart isn't stopped by it.
  if (time < 0 && isPracticeMode()) {
    if (analytics_) {
      analytics_->festFinishRaceWithTime(time);
      std::string bikeName;
      if (resourcesFactory_) bikeName = resourcesFactory_->nameForBikeType(enteredBikeType()).value_or(std::string());
      if (raceTrack) {
        // World comes before level here, while `loadGame` below takes level before world. Both are
        // ints, so a swap would compile.
        analytics_->festStartRace(1, static_cast<int>(raceTrack->world()), static_cast<int>(raceTrack->level()),
                                  bikeName);
      }
    }
    if (raceTrack && services_.race) {
      services_.race->loadGame(static_cast<int>(raceTrack->level()), static_cast<int>(raceTrack->world()),
                               bikeInfoFactory_, playerBikeInfo(), nullptr, {}, shared_from_this());
    }
    return;
  }
  if (isReplay_) {
    close();
    return;
  }
  // By the device clock the tournament ended during the race: no results popup opens and nothing
  // is sent.
  if (endedOnDevice()) {
    showTournamentFinishedBeforeLineCrossedPopup();
    return;
  }
  const auto player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
  if (tournamentDetails_ && player && raceTrack) {
    tournamentDetails_->incrementPublishedAttemptsForPlayerId(player->uid, raceTrack->uid());
  }
  FestRaceResultsViewController::Services results;
  results.screens = services_.screens;
  results.presentRubyOffer = services_.presentRubyOffer;
  results.buttonSound = services_.buttonSound;
  controllerRaceResults_ = std::make_shared<FestRaceResultsViewController>(resourcesFactory_, attempt_, time,
                                                                           isPracticeMode(), results);
  // Captured by value because `attempt_` may point to another attempt, or none, by the time the
  // callbacks run.
  auto attempt = attempt_;
  auto popup = controllerRaceResults_;
  ViewController::Ptr raceScreen = services_.race ? services_.race->raceScreen() : nullptr;
  ViewController* presenter = raceScreen ? raceScreen.get() : topmostController();
  if (!presenter) return;
  const auto weak = weakSelf();
  // Sending starts from the popup's callback, not before, because a failed send presents its alert
  // on `controllerRaceResults_`.
  popup->showOnTopOfController(*presenter, weakSelf(), [weak, popup, attempt, race, time] {
    auto self = weak.lock();
    if (!self) return;
    self->sendExpiryTo([popup](const std::string& text, Color color) { popup->updateExpiresIn(text, color); });
    // Carries the attempt along so that `attemptSentWithSuccess` can tell a late answer from one
    // for the current attempt.
    auto sent = [weak, attempt](bool ok) {
      auto mediator = weak.lock();
      if (mediator && !mediator->hasFinished_) mediator->attemptSentWithSuccess(attempt, ok);
    };
    if (auto* qualifying = dynamic_cast<RaceTrackAttempt*>(attempt.get())) {
      finishRaceWithTime(qualifying, race, sent, time);
    } else {
      finishRaceWithTimePractice(dynamic_cast<PracticeTrackAttempt*>(attempt.get()), race, sent, time);
    }
  });
}

void FestRaceMediator::attemptSentWithSuccess(const std::shared_ptr<TrackAttempt>& attempt, bool succeeded) {
  // Answers for an attempt that was replaced or dropped end here. As a success clears `attempt_`,
  // a second report for the same attempt also does nothing.
  if (!attempt || attempt != attempt_) return;
  if (succeeded) {
    updateRankingWithPlayerTime();
    return;
  }
  if (!controllerRaceResults_) return;
  const auto weak = weakSelf();
  DVXAlertView::presentAlertWithTitle(
      "Connection problem", "Check your internet connection and try again.\n\nOr lose your attempt.",
      {DVXAction::actionWithTitle("Try again",
                                  [weak, attempt] {
                                    auto self = weak.lock();
                                    if (!self || self->hasFinished_) return;
                                    // Time passes while the alert is open, so the end is checked
                                    // again before each retry.
                                    if (self->endedOnDevice()) {
                                      self->showTournamentFinishedBeforeLineCrossedPopup();
                                      return;
                                    }
                                    // The retry reports back to this same method, so repeated
                                    // failures bring the alert up again until one send succeeds,
                                    // the attempt is lost or the tournament ends.
                                    attempt->retryFinishWithCompletion([weak, attempt](bool ok) {
                                      auto mediator = weak.lock();
                                      if (mediator && !mediator->hasFinished_) mediator->attemptSentWithSuccess(attempt, ok);
                                    });
                                  })},
      DVXAction::actionWithTitle("Lose attempt",
                                 [weak] {
                                   // Losing the attempt skips `updateRankingWithPlayerTime`: the
                                   // standings are downloaded without marking the details dirty or
                                   // invalidating the cache.
                                   if (auto self = weak.lock()) self->updateRaceResultsRanking();
                                 }),
      *controllerRaceResults_);
}

void FestRaceMediator::updateRankingWithPlayerTime() {
  if (tournamentDetails_) tournamentDetails_->setDirty();
  // Invalidated before the download below is requested, so that the request isn't made against the
  // old cache entries.
  if (client_) client_->invalidateCacheGroup(2);
  updateRaceResultsRanking();
}

void FestRaceMediator::updateRaceResultsRanking() {
  downloadTournament();
  // With the attempt gone, late send answers are ignored, `inRace` is false and the next start
  // makes a new attempt.
  attempt_.reset();
}

void FestRaceMediator::downloadTournament() {
  if (!client_ || !tournamentDetails_) return;
  const auto weak = weakSelf();
  // Copied out so the parser gets the injected clock, or null, without reaching through the
  // mediator.
  const NetworkClock* clock = services_.clock;
  client_->tournamentWithId(
      tournamentDetails_->uid(),
      [weak, clock](const platform::Json& value) {
        auto self = weak.lock();
        if (!self) return;
        // An unreadable answer, like a failed request, leaves the present details in place.
        if (auto details = TournamentDetails::tournamentDetailsWithDictionary(value, clock)) {
          self->updateTournamentDetails(std::move(details));
        }
      },
      [](long) {});
}

void FestRaceMediator::updateTournamentDetails(std::shared_ptr<TournamentDetails> details) {
  tournamentDetails_ = std::move(details);
  // Prefers the mediator's own track; after a replay start has cleared it, the attempt's track is
  // used, and with neither the ranking is empty.
  const auto raceTrack = track_ ? track_ : (attempt_ ? attempt_->track() : nullptr);
  if (controllerRaceResults_) controllerRaceResults_->rankingReadyWithStandings(rankingOf(raceTrack));
  // The attempt was built with the previous details object and has to be moved to the new one.
  if (attempt_) attempt_->setTournamentDetails(tournamentDetails_);
}

// Retry and close.

void FestRaceMediator::raceResultsViewEndedWithResultRetry(std::function<void(bool raced)> completion) {
  // Here and in the practice branch `completion` is not called; the qualifying start below is the
  // path that can answer it.
  if (endedOnDevice()) {
    showTournamentFinishedPopup();
    return;
  }
  if (controllerRaceResults_ && controllerRaceResults_->isPractice()) {
    goToPracticeWithTrack(track_);
    return;
  }
  const auto weak = weakSelf();
  goToRaceWithTrack(track_, [weak, completion](bool raced) {
    auto self = weak.lock();
    // A start can be granted and then find the tournament over, which reports true without loading
    // a race. This check turns that case into the finished popup.
    if (self && raced && self->endedNTP()) self->showTournamentFinishedPopup();
    if (completion) completion(raced);
  });
}

void FestRaceMediator::raceResultsViewEndedWithResultClose() { close(); }

void FestRaceMediator::close() {
  auto raceScreen = services_.race ? services_.race->raceScreen() : nullptr;
  if (controllerRaceResults_) {
    std::weak_ptr<ViewController> screen = raceScreen;
    // The results popup goes first and the race screen follows in its completion, held weakly
    // since it may be gone by then. Without results the race screen is closed directly.
    controllerRaceResults_->closeWithCompletion([screen] {
      if (auto s = screen.lock()) forceClose(s.get());
    });
  } else if (raceScreen) {
    forceClose(raceScreen.get());
  }
  controllerPopup_.reset();
  controllerRaceResults_.reset();
  // Requested before `finished`, where the owner may let the mediator go; the reply then finds no
  // mediator and is dropped.
  downloadTournament();
  finished();
}

void FestRaceMediator::forceClose(ViewController* controller) {
  if (!controller) return;
  // While something is presented on top, asks it to dismiss and looks again in the completion. The
  // controller itself is dismissed in the last pass, when nothing is left above it, and only if it
  // was presented.
  if (ViewController* presented = controller->presentedViewController()) {
    std::weak_ptr<ViewController> weak = controller->weak_from_this();
    presented->dismissViewController(false, [weak] {
      if (auto c = weak.lock()) forceClose(c.get());
    });
    return;
  }
  if (controller->presentingViewController()) controller->dismissViewController(false);
}

void FestRaceMediator::finished() {
  if (hasFinished_) return;
  // Set before the owner is told, so a call back into `finished` from there returns at once and
  // the owner hears of it a single time.
  hasFinished_ = true;
  if (auto details = controllerDetails_.lock()) details->onRaceMediatorFinished(*this);
}

void FestRaceMediator::tournamentDetailsRemoved() {
  // Sets the flag directly instead of calling `finished`, so the owner, which is already leaving,
  // isn't notified.
  hasFinished_ = true;
  controllerPopup_.reset();
  controllerRaceResults_.reset();
}

void FestRaceMediator::updateExpiresIn(const std::string& text, Color color) {
  if (controllerPopup_) controllerPopup_->updateExpiresIn(text, color);
  if (controllerRaceResults_) controllerRaceResults_->updateExpiresIn(text, color);
}

// Alerts.

void FestRaceMediator::showErrorPopUpWithTitle(const std::string& title, const std::string& message) {
  ViewController* top = topmostController();
  // With no controller to present on, neither callback is attached, so the screens stay open and
  // the attempt is kept.
  if (!top) return;
  const auto weak = weakSelf();
  DVXAlertView::presentWarningWithTitle(
      title, message,
      DVXAction::actionWithTitle("OK",
                                 [weak] {
                                   // OK closes the screens and retires the mediator; the separate
                                   // callback below refreshes the standings and drops the attempt.
                                   if (auto self = weak.lock()) self->close();
                                 }),
      *top, [weak] {
        if (auto self = weak.lock()) self->updateRaceResultsRanking();
      });
}

void FestRaceMediator::showTournamentFinishedPopup() {
  showErrorPopUpWithTitle("Tournament finished", "Unfortunately the tournament finished, you can't race anymore.");
}

void FestRaceMediator::showTournamentFinishedBeforeLineCrossedPopup() {
  showErrorPopUpWithTitle(
      "Tournament finished",
      "Unfortunately the tournament finished before you crossed the line. The race couldn't be sent.");
}

void FestRaceMediator::warnTourneyEnding() {
  ViewController* top = topmostController();
  if (!top) return;
  const auto weak = weakSelf();
  auto track = track_;
  DVXAlertView::presentAlertWithTitle(
      "Warning",
      "The tourney is about to end. You'll lose this track's previous result if the tourney ends while you're racing.",
      {DVXAction::actionWithTitle("Race anyway",
                                  [weak, track] {
                                    auto self = weak.lock();
                                    if (!self) return;
                                    // Lets the restarted call pass the warning once. It runs all
                                    // other checks again: if the alert opened with 35 seconds left
                                    // and is answered 40 seconds later, the replay starts instead
                                    // of a race.
                                    self->raceAnywayPressed_ = true;
                                    self->goToRaceWithTrack(track, nullptr);
                                  }),
       DVXAction::actionWithTitle("Don't warn me again",
                                  [weak, track] {
                                    auto self = weak.lock();
                                    if (!self) return;
                                    self->pressedDoNotWarnAgain();
                                    self->goToRaceWithTrack(track, nullptr);
                                  })},
      DVXAction::actionWithTitle("Cancel",
                                 [weak] {
                                   auto self = weak.lock();
                                   if (!self) return;
                                   // The stopped start reported to nobody, so cancelling has to
                                   // refresh the buttons of whichever popup is open.
                                   if (self->controllerRaceResults_) self->controllerRaceResults_->update();
                                   if (self->controllerPopup_) self->controllerPopup_->updateRaceButton();
                                 }),
      *top);
}

void FestRaceMediator::pressedDoNotWarnAgain() {
  // The member takes effect for the restart that follows; the stored value is read by mediators
  // made later.
  doNotWarnAgainPressed_ = true;
  platform::UserDefaults& defaults = services_.defaults ? *services_.defaults : platform::UserDefaults::standard();
  defaults.set(kDoNotWarnAgainKey, platform::PlistValue(true));
}

}  // namespace velkor

/*
 * Draws up to four tracks of one tournament and counts down to its end. The details screen hands
 * over data through setupWithResourcesFactory or updateTournamentDetails, which only store it;
 * updateOutlets then redraws the slots, restarts the countdown and replaces the ranking table. A
 * repeating timer drives updateLabelExpiresAt, which writes the time left and passes it to the
 * race mediator until the end is past. Presses go out through the delegate, with the track buttons
 * switched off beforehand.
 */
#include "fest/screens/TournamentDetailsTracksView.hpp"

#include <algorithm>
#include <cctype>

#include "common/NSDateMissingFunctions.hpp"
#include "common/NSDateNtp.hpp"
#include "common/NSNumberOrdinalize.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/hub/FestRaceMediator.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/RankingTables.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// Shared by all instances of the page, so at most one label starts pulsing until forgetPulse
// clears it.
bool pulseRunning = false;

void setShown(const std::shared_ptr<View>& view, bool shown) {
  if (view) view->setHidden(!shown);
}
}  // namespace

TournamentDetailsTracksView::TournamentDetailsTracksView() { registerFestScreens(); }

// The timer repeats and holds the page weakly, so without this it would go on firing with nothing
// left to update.
TournamentDetailsTracksView::~TournamentDetailsTracksView() { invalidateTimer(); }

void TournamentDetailsTracksView::bindInterface(InterfaceBindings& b) {
  // Outlet names count from 1 and the arrays from 0: "buttonTrack1" lands in buttonTrack[0],
  // "buttonTrack4" in buttonTrack[3].
  for (int i = 0; i < kSlots; ++i) {
    const std::string n = std::to_string(i + 1);
    const auto slot = static_cast<std::size_t>(i);
    b.outlet("buttonTrack" + n, buttonTrack[slot]);
    b.outlet("labelTrack" + n, labelTrack[slot]);
    b.outlet("labelAttempt" + n, labelAttempt[slot]);
    b.outlet("labelPosition" + n, labelPosition[slot]);
    b.outlet("imagePosition" + n, imagePosition[slot]);
    b.outlet("labelTouchToRace" + n, labelTouchToRace[slot]);
  }
  b.outlet("labelTitle", labelTitle);
  b.outlet("labelExpiresAt", labelExpiresAt);
  b.outlet("viewRanking", viewRanking);
  b.outlet("activityRanking", activityRanking);
  b.outlet("buttonRefresh", buttonRefresh);
  b.action("pressedTrack:", [this](View& sender) { pressedTrack(sender); });
  b.action("pressedRefresh:", [this](View& sender) { pressedRefresh(sender); });
}

void TournamentDetailsTracksView::loadContents() {
  if (loaded_) return;
  loaded_ = true;
  auto contents = InterfaceLoader::load(kInterfaceName, this);
  contents->setFrame(bounds());
  contents->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  addSubview(contents);
}

// Stores the data without drawing it; updateOutlets has to follow before the new details show.
void TournamentDetailsTracksView::setupWithResourcesFactory(FestResourcesFactory* factory,
                                                            std::shared_ptr<TournamentDetails> details,
                                                            TournamentDetailsTrackViewDelegate* delegate) {
  resourcesFactory_ = factory;
  tournamentDetails_ = std::move(details);
  delegate_ = delegate;
}

std::string TournamentDetailsTracksView::placeText(std::uint64_t position) {
  return position == 0 ? std::string() : NSNumberOrdinalize::ordinalize(static_cast<unsigned long>(position));
}

// Places beyond the third share one badge: 2 gives "place_2.png", while 4 and 17 both give
// "place_4.png".
std::string TournamentDetailsTracksView::placeBadgeName(std::uint64_t position) {
  if (position == 0) return {};
  return "place_" + std::to_string(std::min<std::uint64_t>(position, 4)) + ".png";
}

// "Red Rock" becomes "Thumb_Red_Rock.PNG". fillSlot relies on the extension being four characters
// long, dot included.
std::string TournamentDetailsTracksView::thumbnailName(const std::string& trackName) {
  std::string name = trackName;
  std::replace(name.begin(), name.end(), ' ', '_');
  return "Thumb_" + name + ".PNG";
}

// The limit itself is still black: 120 gives black, 119.9 red, and a negative value after the end
// red as well.
Color TournamentDetailsTracksView::expiryColor(double secondsLeft) {
  return secondsLeft < kRedBelowSeconds ? Color::rgba(1, 0, 0, 1) : Color::black();
}

bool TournamentDetailsTracksView::pulseStarted() { return pulseRunning; }
void TournamentDetailsTracksView::forgetPulse() { pulseRunning = false; }

void TournamentDetailsTracksView::setOutletsHidden(bool hidden) {
  for (int i = 0; i < kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    for (const std::shared_ptr<View>& v :
         {std::shared_ptr<View>(labelTrack[s]), std::shared_ptr<View>(labelAttempt[s]), std::shared_ptr<View>(buttonTrack[s]),
          std::shared_ptr<View>(labelTouchToRace[s]), std::shared_ptr<View>(labelPosition[s]),
          std::shared_ptr<View>(imagePosition[s])}) {
      if (v) v->setHidden(hidden);
    }
  }
  if (labelTitle) labelTitle->setHidden(hidden);
}

// Everything is unhidden first and the slots filled afterwards, because fillSlot hides what an
// empty slot or an unraced track must not show. In the reverse order those views would reappear.
void TournamentDetailsTracksView::updateOutlets() {
  setOutletsHidden(false);
  setupUpdateLabel();
  for (int i = 0; i < kSlots; ++i) fillSlot(i);
  const auto& player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
  controllerRanking_ = replaceRankingTable(controllerRanking_, viewRanking.get(),
                                           tournamentDetails_ ? tournamentDetails_->standings()
                                                              : std::vector<TournamentStanding>{},
                                           player ? player->uid : std::string(), false);
}

void TournamentDetailsTracksView::fillSlot(int index) {
  const auto s = static_cast<std::size_t>(index);
  // Without details the list is empty, so the four slots all take the empty path below and
  // tournamentDetails_ is not dereferenced further down.
  const auto& tracks = tournamentDetails_ ? tournamentDetails_->tracks() : std::vector<std::shared_ptr<FestTrack>>{};
  const std::shared_ptr<FestTrack> track = s < tracks.size() ? tracks[s] : nullptr;
  if (!track) {
    // A tournament of fewer tracks leaves the slot empty, and its button does nothing.
    for (const std::shared_ptr<View>& v :
         {std::shared_ptr<View>(labelTrack[s]), std::shared_ptr<View>(labelAttempt[s]), std::shared_ptr<View>(buttonTrack[s]),
          std::shared_ptr<View>(labelTouchToRace[s]), std::shared_ptr<View>(labelPosition[s]),
          std::shared_ptr<View>(imagePosition[s])}) {
      if (v) v->setHidden(true);
    }
    if (buttonTrack[s]) buttonTrack[s]->setEnabled(false);
    return;
  }
  const std::string playerId =
      resourcesFactory_ && resourcesFactory_->player() ? resourcesFactory_->player()->uid : std::string();
  if (labelTrack[s]) labelTrack[s]->setText(track->name());
  // Each filled slot writes the same title label, so the world of the last filled slot is the one
  // that stays.
  if (labelTitle) {
    std::string world = track->worldName();
    // The parameter is an unsigned char because toupper is undefined for the negative values a
    // plain char can hold.
    std::transform(world.begin(), world.end(), world.begin(), [](unsigned char c) { return std::toupper(c); });
    labelTitle->setText(world);
  }
  // There may be no progress entry for this player and track; the label then reads "ATTEMPTS:
  // 0/0".
  const QualifyingProgressInfo* progress = tournamentDetails_->progressInfoForPlayerId(playerId, track->uid());
  const std::uint64_t published = progress ? progress->publishedQualifyingAttempts : 0;
  const std::uint64_t allowed = progress ? progress->maxQualifyingAttempts : 0;
  if (labelAttempt[s]) labelAttempt[s]->setText("ATTEMPTS: " + std::to_string(published) + "/" + std::to_string(allowed));
  // One published attempt or the end of the tournament swaps the touch-to-race label for the
  // place. A player who never raced a finished tournament gets the place views with no badge and
  // no text, since the position below stays 0.
  const bool placed = published >= 1 || tournamentDetails_->finished();
  setShown(imagePosition[s], placed);
  setShown(labelPosition[s], placed);
  setShown(labelTouchToRace[s], !placed);
  if (!placed && labelTouchToRace[s]) startPulse(*labelTouchToRace[s]);
  if (Button* button = buttonTrack[s].get()) {
    // The thumbnails are drawn as ".png", as the track popup finds them; the name keeps its form.
    std::string file = thumbnailName(track->name());
    file.replace(file.size() - 4, 4, ".png");
    const auto thumbnail = Image::named(file);
    // The thumbnail is set for the disabled state too, because pressedTrack disables the buttons
    // while they are still on screen.
    for (unsigned state : {ControlStateNormal, ControlStateHighlighted, ControlStateDisabled}) {
      button->setImage(thumbnail, state);
    }
    button->setExclusiveTouch(true);
    // Undoes the disabling left by an earlier press or by a redraw that found this slot empty.
    button->setEnabled(true);
  }
  // Stays 0, meaning no place, when the track has no ranking or the player is not listed in it.
  // Entries without a player id are passed over before the comparison.
  std::uint64_t position = 0;
  const auto& rankings = tournamentDetails_->trackRankings();
  if (auto it = rankings.find(track->uid()); it != rankings.end()) {
    for (const auto& rank : it->second) {
      if (rank.playerId && *rank.playerId == playerId) {
        position = rank.trackPosition;
        break;
      }
    }
  }
  if (imagePosition[s]) {
    const std::string badge = placeBadgeName(position);
    // A null image clears the badge of an earlier draw.
    imagePosition[s]->setImage(badge.empty() ? nullptr : Image::named(badge));
  }
  if (labelPosition[s]) labelPosition[s]->setText(placeText(position));
}

// Fades between alpha 0.7 and 0, two seconds each way, without end. The first unplaced slot to get
// here wins and later calls return at once. User interaction stays allowed so that the running
// animation does not swallow touches.
void TournamentDetailsTracksView::startPulse(Label& label) {
  if (pulseRunning) return;
  pulseRunning = true;
  label.setAlpha(0.7);
  Label* pulsing = &label;
  View::animate(2.0, 0, AnimationOptionRepeat | AnimationOptionAutoreverse | AnimationOptionAllowUserInteraction,
                [pulsing] { pulsing->setAlpha(0); });
}

// Runs on each appearance and each redraw, so the old timer goes first; otherwise several would
// tick side by side. The direct call at the end fills the label without a second's wait, and comes
// after the timer is stored so that it can stop it at once when the tournament is already over.
void TournamentDetailsTracksView::setupUpdateLabel() {
  invalidateTimer();
  std::weak_ptr<View> weak = shared_from_this();
  timer_ = platform::Timer::scheduled(1.0, true, [weak](platform::Timer&) {
    if (auto self = weak.lock()) static_cast<TournamentDetailsTracksView&>(*self).updateLabelExpiresAt();
  });
  updateLabelExpiresAt();
}

void TournamentDetailsTracksView::invalidateTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void TournamentDetailsTracksView::updateLabelExpiresAt() {
  // During a ride the tick does no work, but the timer lives on and the label catches up at the
  // first tick afterwards.
  if (GameThreadManager::sharedGameThreadManager().isInGame()) return;
  if (!tournamentDetails_ || !tournamentDetails_->expiresAt()) return;
  const double end = *tournamentDetails_->expiresAt();
  const std::string text = NSDateMissingFunctions::timeLeftString(end, platform::Clock::shared().now());
  if (labelExpiresAt) labelExpiresAt->setText(text);
  // The colour goes to the mediator alone; the page's own label keeps its colour.
  const Color color = expiryColor(NSDateNtp::timeIntervalSinceNTPNow(end));
  if (auto mediator = raceMediator_.lock()) mediator->updateExpiresIn(text, color);
  // The last text has been written by now, so the countdown can end here.
  if (NSDateNtp::pastNTP(end)) invalidateTimer();
}

// This reaches the button of an empty slot too. That one stays hidden, and the details screen
// turns away a tag beyond its tracks.
void TournamentDetailsTracksView::enableButtons() {
  for (const auto& button : buttonTrack) {
    if (button) button->setEnabled(true);
  }
}

void TournamentDetailsTracksView::showRanking() { setShown(viewRanking, true); }
void TournamentDetailsTracksView::hideRanking() { setShown(viewRanking, false); }

void TournamentDetailsTracksView::showActivityIndicator() {
  if (!activityRanking) return;
  activityRanking->setHidden(false);
  activityRanking->startAnimating();
}

void TournamentDetailsTracksView::hideActivityIndicator() {
  if (!activityRanking) return;
  activityRanking->stopAnimating();
  activityRanking->setHidden(true);
}

void TournamentDetailsTracksView::pressedTrack(View& sender) {
  // The buttons go off before the delegate is told, because the delegate may call enableButtons
  // within the call, as it does for a tag out of range. Disabling afterwards would undo that.
  for (const auto& button : buttonTrack) {
    if (button) button->setEnabled(false);
  }
  if (delegate_) delegate_->pressedTrack(sender);
}

void TournamentDetailsTracksView::pressedRefresh(View& sender) {
  if (delegate_) delegate_->pressedRefresh(sender);
}

}  // namespace velkor

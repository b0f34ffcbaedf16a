/*
 * Draws a tournament card from a stored Setup and turns taps and expiry into delegate calls. setup
 * and updatePosition change the stored values and then run layout, which works out the card's
 * state from them again. beginDisplaying starts a repeating one-second timer that rewrites the
 * time left; when the time runs out, tick stops the timer, tells the delegate and lays the card
 * out once more. The place badge is a small view of its own, fed with the player's position.
 */
#include "fest/screens/TournamentDescriptionView.hpp"

#include <algorithm>
#include <functional>

#include "common/NSDateNtp.hpp"
#include "common/NSNumberOrdinalize.hpp"
#include "common/UIViewPositioning.hpp"
#include "common/Utils.hpp"
#include "fest/TournamentDescription.hpp"
#include "fest/TournamentRequirement.hpp"
#include "fest/hub/TournamentCardImageCache.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

PositionBalloonView::PositionBalloonView()
    : imgBalloon(View::make<ImageView>()), lblText(View::make<Label>()) {
  setUserInteractionEnabled(false);
  imgBalloon->setContentMode(ContentMode::ScaleAspectFit);
  // The badge points the other way from its picture.
  imgBalloon->setTransform(AffineTransform::scale(-1, 1));
  lblText->setTextAlignment(TextAlignment::Center);
  lblText->setTextColor(Color::white());
  // The card's own lettering: the game font, outlined dark so it reads on every badge colour.
  lblText->setFont(Font::game(14));
  lblText->setOutlineWidth(1.2);
  lblText->setOutlineColor(Color::rgba(58 / 255.0f, 28 / 255.0f, 0));
  lblText->setAdjustsFontSizeToFitWidth(true);
  addSubview(imgBalloon);
  addSubview(lblText);
}

std::string PositionBalloonView::balloonImageName(std::int32_t position) {
  // Places count from 1 and are clamped to the four pictures: 0 gives index 0 and "place_1.png", 7
  // gives index 3 and "place_4.png". The label is not clamped at the top, so place 7 still reads
  // as the seventh.
  const int index = position - 1 < 0 ? 0 : (position - 1 > 3 ? 3 : position - 1);
  return "place_" + std::to_string(index + 1) + ".png";
}

void PositionBalloonView::setupWithPosition(std::int32_t position) {
  imgBalloon->setImage(Image::named(balloonImageName(position)));
  lblText->setText(NSNumberOrdinalize::ordinalize(position < 0 ? 0UL : static_cast<unsigned long>(position)));
  layoutSubviews();
}

void PositionBalloonView::layoutSubviews() {
  const Rect b = bounds();
  // Centre and bounds are set instead of the frame because the picture carries a mirroring
  // transform, and a frame is not a dependable way to size a transformed view.
  imgBalloon->setCenter({b.midX(), b.midY()});
  imgBalloon->setBounds(Rect(0, 0, b.width(), b.height()));
  lblText->setFrame(Rect(0, 0, b.width(), b.height()));
}

TournamentDescriptionView::TournamentDescriptionView() { registerFestScreens(); }

TournamentDescriptionView::~TournamentDescriptionView() { stopTimer(); }

void TournamentDescriptionView::bindInterface(InterfaceBindings& b) {
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblTimeToFinish", lblTimeToFinish);
  b.outlet("lblStaminaCost", lblStaminaCost);
  b.outlet("lblDisabled", lblDisabled);
  b.outlet("positionView", positionView);
  for (std::size_t i = 0; i < stars.size(); ++i) b.outlet("star" + std::to_string(i + 1), stars[i]);
  b.outlet("viewStars", viewStars);
  b.outlet("viewSpecial", viewSpecial);
  b.outlet("viewRequirements", viewRequirements);
  b.outlet("viewRequirement", viewRequirement);
  b.outlet("viewButton", viewButton);
  b.outlet("viewStaminaCost", viewStaminaCost);
  b.outlet("viewContent", viewContent);
  b.outlet("imgBackground", imgBackground);
  b.outlet("btnMain", btnMain);
  b.outlet("btnResults", btnResults);
  b.action("buttonPressed", [this](View&) { buttonPressed(); });
}

void TournamentDescriptionView::layoutSubviews() {
  TournamentCard::layoutSubviews();
  if (!viewContent) return;
  // The list sizes its cells to the canvas's height, which on a phone is less than the card's
  // own; the card's pieces keep their sizes and are scaled together so nothing spills out.
  if (!designSize_) designSize_ = viewContent->bounds().size;
  const Rect b = bounds();
  if (designSize_->width <= 0 || designSize_->height <= 0) return;
  // The smaller ratio wins so that both sides fit: a 480x320 design in a 240x200 cell gives
  // min(0.5, 0.625) = 0.5. The three parts share size, centre and scale, which keeps them aligned
  // with each other.
  const double k = std::min(b.width() / designSize_->width, b.height() / designSize_->height);
  for (View* part : {static_cast<View*>(imgBackground.get()), viewContent.get(), static_cast<View*>(btnMain.get())}) {
    if (!part) continue;
    part->setBounds(Rect(0, 0, designSize_->width, designSize_->height));
    part->setCenter({b.midX(), b.midY()});
    part->setTransform(AffineTransform::scale(k, k));
  }
}

void TournamentDescriptionView::setup(Setup values) {
  values_ = std::move(values);
  layout();
}

void TournamentDescriptionView::updatePosition(std::int32_t position) {
  values_.position = position;
  layout();
}

double TournamentDescriptionView::secondsLeft() const {
  // A tournament without an end gives 0, which isExpired reads as over: such a card shows "---",
  // starts no countdown and sends its taps to the results.
  return values_.timeToFinish ? NSDateNtp::timeIntervalSinceNTPNow(*values_.timeToFinish) : 0;
}

bool TournamentDescriptionView::joinedAndEligible() const {
  return values_.userJoined && values_.description && values_.description->playerEligible;
}

namespace {

void show(const std::shared_ptr<View>& view, bool shown) {
  if (view) view->setHidden(!shown);
}

// Every image of the visible views below `root`, depth first; a hidden view hides its subtree.
void greyImages(View& root) {
  for (const auto& sub : root.subviews()) {
    if (sub->isHidden()) continue;
    if (auto* image = dynamic_cast<ImageView*>(sub.get())) {
      // The image is replaced in the view itself, so the colours come back only when the view is
      // rebuilt or given a new image. layout does this for the requirement by recreating its
      // subviews before greying them.
      image->setImage(UIImageShadow::convertImageToGrayScaleWithCache(image->image()));
    }
    greyImages(*sub);
  }
}

}  // namespace

// Runs in two passes: the first fills in texts, stars and the requirement, the second picks one
// mode and sets visibility and colours for it. The second also sets some views the first has
// already shown or hidden, and its choice is the final one.
void TournamentDescriptionView::layout() {
  const bool joined = values_.userJoined;
  const bool expired = isExpired();
  const bool special = values_.description && values_.description->reward.has_value();

  if (lblTitle) lblTitle->setText(joined ? (expired ? "FINISHED" : "RACING") : "   JOIN");
  if (positionView) positionView->setupWithPosition(values_.position);
  show(positionView, joinedAndEligible());
  if (lblStaminaCost) lblStaminaCost->setText(std::to_string(values_.staminaCost));
  show(viewStaminaCost, !(joined || values_.bikeInUse));

  show(viewSpecial, special);
  show(viewStars, !special);
  // Star counts above 5 leave the row as it was. Otherwise the first values_.stars images are
  // shown and centred as a group, so 3 stars sit in the middle of viewStars rather than at its
  // left edge.
  if (!special && values_.stars <= 5) {
    UIViewPositioning::Views shown;
    for (std::size_t i = 0; i < stars.size(); ++i) {
      if (!stars[i]) continue;
      const bool visible = static_cast<int>(i) < values_.stars;
      stars[i]->setHidden(!visible);
      if (visible) shown.push_back(stars[i].get());
    }
    if (!shown.empty() && viewStars) UIViewPositioning::centralizeViewsHorizontally(*viewStars, shown, 0);
  }

  const double left = secondsLeft();
  if (lblTimeToFinish) lblTimeToFinish->setText(left > 0 ? Utils::getFormattedTimeLeft(left) : "---");

  // A joined tournament that is over shows the button in place of the requirements. In the other
  // cases the requirement is rebuilt from scratch, since a reused card may still hold the previous
  // one.
  if (joined && expired) {
    show(viewButton, true);
    show(viewRequirements, false);
  } else {
    if (viewRequirement) {
      // The list is copied before the loop because removeFromSuperview changes the parent's own
      // list.
      const auto subviews = viewRequirement->subviews();
      for (const auto& sub : subviews) sub->removeFromSuperview();
      if (values_.requirement && values_.resourcesFactory) {
        showRequirementOnView(*values_.requirement, *viewRequirement, *values_.resourcesFactory);
      }
    }
    show(viewButton, false);
    show(viewRequirements, true);
  }

  enum class Mode { Position, Stamina, Message, Disabled };
  Mode mode = Mode::Stamina;
  const char* message = "";
  // The order of the tests decides which message wins. Having joined comes before everything else,
  // a bike in use hides the missing-bike and finished messages, and a missing bike hides
  // "FINISHED". A player who passes all the tests gets the stamina cost.
  if (joined) {
    if (values_.description && values_.description->playerEligible) {
      mode = Mode::Position;
    } else {
      mode = Mode::Message, message = "JOINED";
    }
  } else if (values_.bikeInUse) {
    mode = Mode::Message, message = "BIKE IN USE";
  } else if (!values_.userHasBike) {
    mode = Mode::Disabled, message = "REQUIREMENT NOT MET";
  } else if (expired) {
    mode = Mode::Disabled, message = "FINISHED";
  }

  const auto* cache = values_.imageCache.get();
  switch (mode) {
    case Mode::Position:
      show(lblDisabled, false);
      show(viewStaminaCost, false);
      show(lblTitle, true);
      show(positionView, true);
      break;
    case Mode::Stamina:
      show(lblDisabled, false);
      show(positionView, false);
      show(lblTitle, true);
      show(viewStaminaCost, true);
      break;
    case Mode::Message:
    case Mode::Disabled:
      if (lblDisabled) lblDisabled->setText(message);
      show(lblDisabled, true);
      show(lblTitle, false);
      show(positionView, false);
      show(viewStaminaCost, false);
      break;
  }
  // Both branches set the same alpha, stars, background and buttons, so a card reused after a
  // disabled tournament gets its normal look back. Without an image cache the stars and background
  // are cleared.
  if (mode == Mode::Disabled) {
    if (viewContent) viewContent->setAlpha(0.6);
    for (const auto& star : stars) {
      if (star) star->setImage(cache ? cache->starGray : nullptr);
    }
    // Disabled is reached only when the player has not joined, so the requirement has just been
    // rebuilt in colour above.
    if (viewRequirement) greyImages(*viewRequirement);
    if (imgBackground) imgBackground->setImage(cache ? cache->cardBGGray : nullptr);
    if (btnResults) btnResults->setEnabled(false);
    if (btnMain) btnMain->setEnabled(true);
  } else {
    if (viewContent) viewContent->setAlpha(1.0);
    for (const auto& star : stars) {
      if (star) star->setImage(cache ? cache->starNormal : nullptr);
    }
    if (imgBackground) imgBackground->setImage(cache ? (special ? cache->cardBGSpecial : cache->cardBGNormal) : nullptr);
    if (btnResults) btnResults->setEnabled(true);
    if (btnMain) btnMain->setEnabled(true);
  }
  if (viewRequirement) viewRequirement->setAlpha(values_.bikeInUse ? 0.3 : 1.0);
}

void TournamentDescriptionView::beginDisplaying() {
  // A reused card may still hold the countdown of its earlier tournament.
  stopTimer();
  if (isExpired()) return;
  // The card owns the timer, so the timer's block holds the card only weakly; a strong pointer
  // would keep both alive in a cycle. shared_from_this also requires the card to be owned by a
  // shared_ptr.
  std::weak_ptr<View> weak = shared_from_this();
  timer_ = platform::Timer::scheduled(1.0, true, [weak](platform::Timer&) {
    if (auto self = weak.lock()) static_cast<TournamentDescriptionView&>(*self).tick();
  });
}

void TournamentDescriptionView::endDisplaying() { stopTimer(); }

void TournamentDescriptionView::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void TournamentDescriptionView::tick() {
  const double left = secondsLeft();
  if (lblTimeToFinish) lblTimeToFinish->setText(left > 0 ? Utils::getFormattedTimeLeft(left) : "---");
  if (left > 0) return;
  // Stopping before the delegate is told makes the expiry a single event for this countdown, even
  // if the call leads back into this card.
  stopTimer();
  // The canvas may reload its list from this call; keep the card alive through the re-layout.
  auto keep = shared_from_this();
  if (values_.delegate) values_.delegate->tournamentDescriptionExpired(values_.description);
  layout();
}

void TournamentDescriptionView::buttonPressed() {
  if (values_.buttonSound) values_.buttonSound();
  auto* delegate = values_.delegate;
  if (!delegate) return;
  // The clock is read again at the tap, so a tournament that ended since the last tick already
  // leads to the results. Expiry is tested first and therefore wins over having joined; after that
  // a joined player races, one with a bike joins, and the rest are told of the unmet requirements.
  if (secondsLeft() <= 0) {
    delegate->pressedResults(values_.description);
  } else if (values_.userJoined) {
    delegate->pressedRace(values_.description);
  } else if (values_.userHasBike) {
    delegate->pressedJoin(values_.description);
  } else {
    delegate->pressedUnmetReqs(values_.description);
  }
}

}  // namespace velkor

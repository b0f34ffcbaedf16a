/*
 * Builds the row of bike cards once two things have happened, in either order: the view has loaded
 * and the player download has ended, well or badly. Both report to `partDone`, and the last one
 * triggers `buildRow`, which sorts the bikes with the selectors in `values_` and makes a card
 * controller for each one kept. A tap on a card travels through its selection block back to the
 * screen, which hides the cards and tells the delegate. The screen never closes itself; `leave`
 * asks the delegate to do it.
 */
#include "fest/screens/BikeSelectionViewController.hpp"

#include "common/UIViewPositioning.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

BikeSelectionCardViewController::BikeSelectionCardViewController(std::string imageName, std::string level,
                                                                 std::int32_t category, std::vector<std::string> powers,
                                                                 std::optional<double> expireDate,
                                                                 std::function<void()> selectionBlock,
                                                                 std::function<void()> buttonSound)
    : imageName_(std::move(imageName)),
      level_(std::move(level)),
      category_(category),
      powers_(std::move(powers)),
      expireDate_(expireDate),
      bikeSelected_(std::move(selectionBlock)),
      buttonSound_(std::move(buttonSound)) {
  registerFestScreens();
}

void BikeSelectionCardViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("levelLabel", levelLabel);
  b.outlet("labelUnavailable", labelUnavailable);
  // Interface names count from 1, so `stars[0]` is "star1" and `abilities[0]` is "ability1".
  for (std::size_t i = 0; i < stars.size(); ++i) b.outlet("star" + std::to_string(i + 1), stars[i]);
  for (std::size_t i = 0; i < abilities.size(); ++i) b.outlet("ability" + std::to_string(i + 1), abilities[i]);
  b.outlet("bikeImage", bikeImage);
  b.outlet("button", button);
  b.action("buttonPressed", [this](View&) { buttonPressed(); });
}

// Days and hours are left out when zero, minutes never are. For 93780 seconds the parts are 1 day,
// 26 % 24 = 2 hours and 1563 % 60 = 3 minutes, giving "1d 2h 3m "; less than a minute, or a time
// already past, gives "0m ".
std::string BikeSelectionCardViewController::unavailableText(double seconds) {
  const long long s = static_cast<long long>(seconds);
  const std::string days = s >= 86400 ? std::to_string(s / 86400) + "d " : "";
  const long long h = (s / 3600) % 24, m = (s / 60) % 60;
  const std::string hours = h >= 1 ? std::to_string(h) + "h " : "";
  const std::string minutes = m >= 1 ? std::to_string(m) + "m " : "0m";
  return "ALREADY IN USE\nAVAILABLE IN " + days + hours + minutes;
}

void BikeSelectionCardViewController::viewDidLoad() {
  if (levelLabel) levelLabel->setText(level_);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Category 3 shows the first three stars and hides the other two.
    if (stars[i]) stars[i]->setHidden(static_cast<int>(i + 1) > category_);
  }
  if (bikeImage) {
    auto image = Image::named(imageName_);
    bikeImage->setImage(image);
    // The width check also guards the division below. The frame keeps its width and vertical
    // middle and takes the picture's proportions: a 400 x 300 picture in a frame 200 wide becomes
    // 150 high.
    if (image && image->size().width > 0) {
      const Rect f = bikeImage->frame();
      const double height = f.width() * image->size().height / image->size().width;
      bikeImage->setFrame(Rect(f.origin.x, f.midY() - height / 2, f.width(), height));
    }
  }
  UIViewPositioning::Views shown;
  // Four slots: a bike type with more powers shows its first four.
  for (std::size_t i = 0; i < abilities.size(); ++i) {
    if (!abilities[i]) continue;
    const bool has = i < powers_.size();
    abilities[i]->setHidden(!has);
    if (!has) continue;
    abilities[i]->setImage(Image::named(FestResourcesFactory::imageNameForPowerType(powers_[i])));
    shown.push_back(abilities[i].get());
  }
  // Only the icons in use are passed, so hidden slots don't count when the group is centred.
  if (!shown.empty()) UIViewPositioning::centralizeViewsHorizontally(view(), shown);
  const bool free = !expireDate_.has_value();
  if (button) button->setHidden(!free);
  if (labelUnavailable) {
    labelUnavailable->setHidden(free);
    // The device's own clock, not the network's: the text is a rough wait.
    if (!free) labelUnavailable->setText(unavailableText(*expireDate_ - platform::Clock::shared().now()));
  }
  ViewController::viewDidLoad();
}

void BikeSelectionCardViewController::buttonPressed() {
  if (buttonSound_) buttonSound_();
  if (bikeSelected_) bikeSelected_();
}

BikeSelectionViewController::BikeSelectionViewController(BikeSelectionValues values, std::function<void()> buttonSound)
    : values_(std::move(values)), buttonSound_(std::move(buttonSound)) {
  registerFestScreens();
  setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
}

void BikeSelectionViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("scroll", scroll);
  b.outlet("activityIndicator", activityIndicator);
  b.outlet("labelNoBikes", labelNoBikes);
  b.action("leave", [this](View&) { leave(); });
}

void BikeSelectionViewController::startDownload() {
  // A second run would count down `pending_` twice for the download and could build the row before
  // the view has loaded.
  if (downloadStarted_) return;
  downloadStarted_ = true;
  // With no client there is nothing to wait for, so this part counts as done and the row uses the
  // player the resources already hold.
  if (!values_.client) {
    partDone();
    return;
  }
  std::weak_ptr<ViewController> weak = shared_from_this();
  const auto finish = [weak] {
    if (auto self = weak.lock()) static_cast<BikeSelectionViewController&>(*self).partDone();
  };
  values_.client->playerWithSuccess(
      [weak, finish](const platform::Json& answer) {
        auto self = weak.lock();
        if (!self) return;
        auto& screen = static_cast<BikeSelectionViewController&>(*self);
        // The new player must be in place before `finish`, which may build the row from it
        // straight away. An answer that yields no player still finishes, with the resources left
        // as they were.
        if (auto player = FestPlayer::festPlayerFromDictionary(answer); player && screen.values_.resources) {
          screen.values_.resources->setPlayer(std::move(player));
        }
        finish();
      },
      [finish](long) { finish(); });
}

void BikeSelectionViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (labelNoBikes) labelNoBikes->setHidden(true);
  partDone();
}

// `pending_` starts at 2, one for the view and one for the download. Whichever comes second takes
// it from 1 to 0 and builds the row; calls after that do nothing, so cards are never added twice.
void BikeSelectionViewController::partDone() {
  if (pending_ > 0 && --pending_ == 0) buildRow();
}

std::shared_ptr<BikeSelectionCardViewController> BikeSelectionViewController::makeCard(
    const std::shared_ptr<FestBike>& bike, std::optional<double> expireDate) {
  const auto& factory = *values_.resources;
  const int level = factory.levelForBike(*bike);
  // With a maximum of 10, level 9 reads "Lv. 9" and level 10 reads "Lv. MAX".
  const std::string levelText = level < factory.maxLevelForBike(*bike) ? "Lv. " + std::to_string(level) : "Lv. MAX";
  // The screen owns the card and the card owns this block, so a strong pointer here would keep
  // both alive for good.
  std::weak_ptr<ViewController> weak = shared_from_this();
  auto select = [weak, bike] {
    auto self = weak.lock();
    if (!self) return;
    auto& screen = static_cast<BikeSelectionViewController&>(*self);
    // Hides the cards before the delegate is told, so no second bike can be tapped while the
    // choice is handled; `hideActivityIndicator` brings them back.
    screen.showActivityIndicator();
    if (screen.values_.delegate) screen.values_.delegate->bikeSelected(bike);
  };
  return std::make_shared<BikeSelectionCardViewController>(bike->imageName(), levelText,
                                                           factory.categoryForBikeType(bike->type()),
                                                           factory.powersForBikeType(bike->type()), expireDate,
                                                           std::move(select), buttonSound_);
}

void BikeSelectionViewController::buildRow() {
  // Comes before the checks, so the indicator goes away even when no row can be built.
  if (activityIndicator) activityIndicator->setHidden(true);
  if (!values_.availableBikeSelector || !values_.bikeTimeToFinishMap || !values_.resources || !scroll) return;
  std::vector<std::shared_ptr<FestBike>> available, inUse;
  // Both lists keep the order of `orderedBikes`. A bike that neither selector accepts gets no
  // card, and without `bikeInUseSelector` only the available ones are shown.
  for (const auto& bike : values_.resources->orderedBikes()) {
    if (values_.availableBikeSelector(*bike)) {
      available.push_back(bike);
    } else if (values_.bikeInUseSelector && values_.bikeInUseSelector(*bike)) {
      inUse.push_back(bike);
    }
  }
  for (const auto& bike : available) {
    cards_.push_back(makeCard(bike, std::nullopt));
    // Pushed together with the card, so that the same index means the same bike in both lists.
    cardBikes_.push_back(bike);
  }
  for (const auto& bike : inUse) {
    cards_.push_back(makeCard(bike, values_.bikeTimeToFinishMap(*bike)));
    cardBikes_.push_back(bike);
  }
  const Rect row = scroll->bounds();
  // One twentieth of the visible width, used before the first card and between cards. In a row 400
  // wide with cards 100 wide the margin is 20 and the cards start at 20, 140 and 260.
  const float margin = static_cast<float>(row.width() / 20);
  View* last = nullptr;
  for (std::size_t k = 0; k < cards_.size(); ++k) {
    View& card = cards_[k]->view();
    const Rect f = card.frame();
    card.setFrame(Rect(margin + static_cast<double>(k) * (f.width() + margin), (row.height() - f.height()) / 2,
                       f.width(), f.height()));
    scroll->addSubview(cards_[k]->viewPointer());
    last = &card;
  }
  // The scrollable width ends at the last card's right edge, 360 in that example, with no margin
  // after it.
  if (last) scroll->setContentSize({last->frame().maxX(), row.height()});
  if (labelNoBikes) labelNoBikes->setHidden(!cards_.empty());
}

void BikeSelectionViewController::showActivityIndicator() {
  if (activityIndicator) activityIndicator->setHidden(false);
  for (const auto& card : cards_) card->view().setHidden(true);
}

void BikeSelectionViewController::hideActivityIndicator() {
  if (activityIndicator) activityIndicator->setHidden(true);
  for (const auto& card : cards_) card->view().setHidden(false);
}

void BikeSelectionViewController::leave() {
  if (buttonSound_) buttonSound_();
  if (values_.delegate) values_.delegate->removePopup();
}

}  // namespace velkor

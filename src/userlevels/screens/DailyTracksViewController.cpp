/*
 * Fills the daily screen from a DailyTracksManager created when the view loads, and runs the races
 * of its levels. updateScreen reads the day's levels, medals and bike state afresh, and runs when
 * the screen appears, when the app returns on another day and when a purchase is answered.
 * playLevel loads a level, ends the race in progress and starts a new one with a Flow. Through
 * that Flow the race asks for star times and reports its finish and buttons, with
 * levelBeingPlayed_ and currentLevel_ tying the answers to the level last started.
 */
#include "userlevels/screens/DailyTracksViewController.hpp"

#include <algorithm>
#include <cctype>

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "race/draw/EAGLView.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {

using namespace platform::ui;

namespace {

// Sunday comes first, so index + 1 is the weekday number the manager is asked with. The names are
// also pasted into the outlet names in bindInterface, so respelling one here changes which outlets
// are bound.
constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thrusday", "Friday", "Saturday"};

// The unsigned char parameter matters: std::toupper is undefined for negative values, which a
// plain char can hold.
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// The race keeps its flow after the screen is gone; the flow holds the screen weakly so that a
// finished daily race does not keep a closed screen alive.
class DailyTracksViewController::Flow : public GameFlowProtocol {
 public:
  Flow(DailyTracksViewController* screen, std::weak_ptr<bool> alive) : screen_(screen), alive_(std::move(alive)) {}
  int getLevelNumber() override { return live() ? screen_->getLevelNumber() : 0; }
  // With the screen gone a finish still gets one star, but nothing is stored, because the manager
  // belongs to the screen.
  int getStarsByFinishedWithTime(float time) override { return live() ? screen_->getStarsByFinishedWithTime(time) : 1; }
  float getTimeForOneStar() override { return live() ? static_cast<float>(screen_->getTimeForOneStar()) : 0; }
  float getTimeForTwoStars() override { return live() ? static_cast<float>(screen_->getTimeForTwoStars()) : 0; }
  float getTimeForThreeStars() override { return live() ? static_cast<float>(screen_->getTimeForThreeStars()) : 0; }
  void retry() override {
    if (live()) screen_->retry();
  }
  void menu() override {
    if (live()) screen_->menu();
  }
  void next() override {
    if (live()) screen_->next();
  }

 private:
  // The screen holds the only strong reference to the token, so it expires with the screen. Test
  // it before each use of the raw screen_ pointer.
  bool live() const { return !alive_.expired(); }
  DailyTracksViewController* screen_;
  std::weak_ptr<bool> alive_;
};

DailyTracksViewController::DailyTracksViewController(Collaborators collaborators)
    : BaseViewController("DailyTracksViewController"), c_(std::move(collaborators)) {}

DailyTracksViewController::~DailyTracksViewController() { center().removeObserver(this); }

void DailyTracksViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("viewWithTitle", viewWithTitle);
  b.outlet("viewWithLevels", viewWithLevels);
  b.outlet("lblCurrentDayLevelsTitle", lblCurrentDayLevelsTitle);
  b.outlet("lblCurrentDaySubtitle", lblCurrentDaySubtitle);
  b.outlet("imgDailyMedal", imgDailyMedal);
  // Interface names count from 1 and the arrays from 0: level 0 with star 2 binds imgLevel1Star3,
  // and pressedLevel1: plays index 0.
  for (int level = 0; level < 8; ++level) {
    for (int star = 0; star < 3; ++star) {
      b.outlet("imgLevel" + std::to_string(level + 1) + "Star" + std::to_string(star + 1),
               imgLevelStars[static_cast<std::size_t>(level)][static_cast<std::size_t>(star)]);
    }
    b.action("pressedLevel" + std::to_string(level + 1) + ":", [this, level](View&) { playLevel(level); });
  }
  for (std::size_t day = 0; day < 7; ++day) {
    b.outlet(std::string("img") + kWeekdays[day] + "Medal", imgWeekdayMedals[day]);
    b.outlet(std::string("lbl") + kWeekdays[day], lblWeekdays[day]);
  }
  b.outlet("imgBike", imgBike);
  b.outlet("lblBikeName", lblBikeName);
  b.outlet("lblBikeSubtitle", lblBikeSubtitle);
  b.outlet("switchUnableBike", switchUnableBike);
  b.outlet("lblOrBuyFor", lblOrBuyFor);
  b.outlet("lblBikePrice", lblBikePrice);
  b.outlet("btnBuyBike", btnBuyBike);
  b.action("goBack:", [this](View&) { goBack(); });
  b.action("pressedBuyBike:", [this](View&) { pressedBuyBike(); });
  b.action("switchUseBikeValueChanged:", [this](View&) { switchUseBikeValueChanged(); });
}

void DailyTracksViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  Utils::formatKeepingAttributesToAvengeanceFont(lblCurrentDayLevelsTitle.get());
  Utils::formatKeepingAttributesToAvengeanceFont(lblBikeName.get());
  for (const auto& label : lblWeekdays) Utils::formatKeepingAttributesToAvengeanceFont(label.get());
  Utils::formatKeepingAttributesToAvengeanceFont(lblOrBuyFor.get());
  Utils::formatKeepingAttributesToAvengeanceFont(lblBikePrice.get());
  // Until this line runs there is no manager, which is why updateScreen and didBecomeActive test
  // the pointer first.
  tracksManager_ = std::make_unique<DailyTracksManager>(c_.environment);
  std::weak_ptr<bool> alive = alive_;
  center().addObserver(this, kDidBecomeActive, nullptr, [this, alive](const platform::Notification&) {
    if (!alive.expired()) didBecomeActive();
  });
}

void DailyTracksViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  updateScreen();
}

// Returning to the app on the same day changes nothing, so a race under way goes on undisturbed.
void DailyTracksViewController::didBecomeActive() {
  if (!tracksManager_ || !tracksManager_->isDayDifferentFromToday()) return;
  // A new day while racing: the race of yesterday's list is closed.
  if (!isModal() && presentedViewController()) dismissViewController(true);
  updateScreen();
}

std::string DailyTracksViewController::dailyBikeProductId() const {
  return c_.paidEdition ? "velkorpaid.dailybike" : "velkorfree.dailybike";
}

std::string DailyTracksViewController::medalImageForWeekday(const std::string& name) {
  static const std::pair<const char*, const char*> images[] = {
      {"Monday", "Mon_medal.png"}, {"Tuesday", "Tue_medal.png"}, {"Wednesday", "Wed_medal.png"},
      {"Thrusday", "Thu_medal.png"}, {"Friday", "Fri_medal.png"}, {"Saturday", "Sat_medal.png"},
      {"Sunday", "Sun_medal.png"}};
  // The match is exact and uses the stored spelling, so a corrected "Thursday" would find no image
  // here; headingForWeekday corrects the name for display alone.
  for (const auto& [weekday, image] : images) {
    if (name == weekday) return image;
  }
  return {};
}

std::string DailyTracksViewController::headingForWeekday(const std::string& name) {
  // The stored medal key keeps its old spelling; the player reads the weekday spelt right.
  const std::string shown = name == "Thrusday" ? "Thursday" : name;
  return upper(shown + " Levels");
}

void DailyTracksViewController::updateScreen() {
  if (!tracksManager_) return;
  dailyTracksForToday_ = tracksManager_->arrayOfOrderedLevelsForToday();
  // The star loop below indexes exactly eight levels, so a list of another size closes the screen
  // before anything is read from it.
  if (dailyTracksForToday_.size() != 8) {
    dismissViewController(false);
    return;
  }
  for (std::size_t level = 0; level < 8; ++level) {
    const int stars = dailyTracksForToday_[level]->stars();
    for (std::size_t star = 0; star < 3; ++star) {
      // A star is hidden when the level has fewer stars than its position: with 2 stars, positions
      // 1 and 2 show and position 3 is hidden.
      if (auto& image = imgLevelStars[level][star]) image->setHidden(stars < static_cast<int>(star) + 1);
    }
  }
  for (std::size_t day = 0; day < 7; ++day) {
    if (imgWeekdayMedals[day]) imgWeekdayMedals[day]->setHidden(!tracksManager_->hasMedalForWeekDayInteger(static_cast<int>(day) + 1));
  }
  const std::string weekday = tracksManager_->getCurrentWeekDay().value_or("");
  if (lblCurrentDayLevelsTitle) lblCurrentDayLevelsTitle->setText(headingForWeekday(weekday));
  const bool earned = tracksManager_->hasMedalForWeekDay(weekday);
  if (lblCurrentDaySubtitle) {
    lblCurrentDaySubtitle->setText(earned ? "You have EARNED this medal." : "Beat all levels to collect the daily Medal!");
  }
  if (imgDailyMedal) {
    // The picture is set only for an earned medal; otherwise the view is hidden, so whatever image
    // it still holds does not show.
    if (earned) imgDailyMedal->setImage(Image::named(medalImageForWeekday(weekday)));
    imgDailyMedal->setHidden(!earned);
  }
  const bool allMedals = tracksManager_->checkIfHasCollectedAllMedals();
  const bool owned = c_.dailyBikeOwned && c_.dailyBikeOwned();
  // The bike is for sale only while it is neither bought nor earned with the full set of medals.
  // Either one swaps the price and button for the use switch, and both branches set all four views
  // so that a refresh can go either way.
  if (!allMedals && !owned) {
    if (switchUnableBike) switchUnableBike->setHidden(true);
    for (View* v : {static_cast<View*>(lblOrBuyFor.get()), static_cast<View*>(lblBikePrice.get()),
                    static_cast<View*>(btnBuyBike.get())}) {
      if (v) v->setHidden(false);
    }
    const std::optional<std::string> price = c_.priceOf ? c_.priceOf(dailyBikeProductId()) : std::nullopt;
    // While the shop does not know the price, the label keeps the text it has.
    if (price && lblBikePrice) lblBikePrice->setText(*price);
  } else {
    if (switchUnableBike) switchUnableBike->setHidden(false);
    for (View* v : {static_cast<View*>(lblOrBuyFor.get()), static_cast<View*>(lblBikePrice.get()),
                    static_cast<View*>(btnBuyBike.get())}) {
      if (v) v->setHidden(true);
    }
    // Collecting every medal grants the bike. This comes before the in-use state is read, so the
    // switch shows the state after the grant; once the bike reports as owned the grant is not
    // repeated.
    if (allMedals && !owned && c_.setComprouDailyBike) c_.setComprouDailyBike(true);
    if (switchUnableBike) switchUnableBike->setOn(c_.dailyBikeInUse && c_.dailyBikeInUse());
  }
  if (Utils::isFourInchDisplay()) {
    if (viewWithLevels) viewWithLevels->setCenter(Point{206, 160});
    if (viewWithTitle) viewWithTitle->setCenter(Point{149, 27});
  }
}

void DailyTracksViewController::playLevel(int index) { playLevel(index, true); }

// Index is zero-based. Retry and next pass false for presentRaceScreen because their buttons are
// pressed on a race screen that is already up.
void DailyTracksViewController::playLevel(int index, bool presentRaceScreen) {
  // Stored before loading, so a retry after a failed load tries this same level again.
  levelBeingPlayed_ = index;
  std::shared_ptr<LevelData> level;
  if (index >= 0 && static_cast<std::size_t>(index) < dailyTracksForToday_.size()) {
    // The previous level is let go before the load. If loading fails, the star times read 0
    // instead of those of an earlier level.
    currentLevel_.reset();
    const std::string& id = dailyTracksForToday_[static_cast<std::size_t>(index)]->trackId();
    level = c_.loadTrack ? c_.loadTrack(id) : DailyTracks::getDataFromTrackWithId(id);
  }
  if (!level) {
    DVXAlertView::presentWarningWithTitle("Problem happened",
                                          "Sorry, but a problem happened loading the level. Please try again later.",
                                          std::nullopt, *this);
    return;
  }
  currentLevel_ = level;
  // The old race is ended only once the new level has loaded, so a failed load leaves it running,
  // and before the new race starts.
  if (c_.endRace) {
    c_.endRace();
  } else {
    menus().race->endRace();
  }
  auto flow = std::make_shared<Flow>(this, alive_);
  if (c_.startRace) {
    c_.startRace(level, flow);
  } else if (auto race = std::dynamic_pointer_cast<GameViewController>(menus().race->raceScreen());
             race && GameLogic::hasSession()) {
    // On the first race the race screen may not have a view yet, and its drawing view is needed in
    // the next step.
    race->loadViewIfNeeded();
    // The level start prepares the drawing into the race view's framebuffer.
    race->eaglView().setFramebuffer();
    GameLogic::carregaFaseWithData(level, flow);
  }
  if (presentRaceScreen) {
    if (auto race = menus().race->raceScreen()) presentViewController(race, true);
  }
}

void DailyTracksViewController::goBack() {
  // Blocks further taps while the closing animation runs, so no level or purchase can be started
  // from a screen on its way out.
  if (isViewLoaded()) view().setUserInteractionEnabled(false);
  dismissViewController(true);
}

void DailyTracksViewController::pressedBuyBike() {
  if (!c_.buy) return;
  std::weak_ptr<bool> alive = alive_;
  // Runs after a failed purchase too, where the refresh simply shows the sale again. The shop may
  // answer after the screen has closed, hence the token.
  c_.buy(dailyBikeProductId(), kPurchaseSource, [this, alive] {
    if (!alive.expired()) updateScreen();
  });
}

void DailyTracksViewController::switchUseBikeValueChanged() {
  if (c_.setUseDailyBike && switchUnableBike) c_.setUseDailyBike(switchUnableBike->isOn());
}

// The limits are exclusive. With 20 s for three stars and 30 s for two, 19.9 gives 3, exactly 20
// gives 2 and exactly 30 gives 1. The one-star time plays no part, so every finish earns at least
// one star.
int DailyTracksViewController::starsForTime(double time, double twoStars, double threeStars) {
  if (threeStars > time) return 3;
  if (twoStars > time) return 2;
  return 1;
}

int DailyTracksViewController::getStarsByFinishedWithTime(double time) {
  const int stars = starsForTime(time, getTimeForTwoStars(), getTimeForThreeStars());
  // Stores the result under the zero-based index of the level last started, so levelBeingPlayed_
  // must not change between the start and the finish of a race.
  if (tracksManager_) tracksManager_->setStars(stars, levelBeingPlayed_);
  return stars;
}

double DailyTracksViewController::getTimeForOneStar() const { return currentLevel_ ? currentLevel_->oneStarTime() : 0; }
double DailyTracksViewController::getTimeForTwoStars() const { return currentLevel_ ? currentLevel_->twoStarTime() : 0; }
double DailyTracksViewController::getTimeForThreeStars() const {
  return currentLevel_ ? currentLevel_->threeStarTime() : 0;
}

void DailyTracksViewController::retry() { playLevel(levelBeingPlayed_, false); }

void DailyTracksViewController::next() {
  // Index 7 is the eighth and last level; after it the player goes back to the list.
  if (levelBeingPlayed_ < 7) {
    playLevel(levelBeingPlayed_ + 1, false);
  } else {
    menu();
  }
}

// During a race another screen is presented over this one, and dismissing closes that one, which
// brings back the level list.
void DailyTracksViewController::menu() { dismissViewController(true); }

}  // namespace velkor

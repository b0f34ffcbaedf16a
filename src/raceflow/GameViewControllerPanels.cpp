// The race screen's end-of-race panel and the notices it shows over the race.
#include <cstdio>

#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Image.hpp"
#include "race/RaceState.hpp"
#include "raceflow/GameViewController.hpp"

namespace velkor {
namespace {

// The pattern must take exactly one floating-point value. Text beyond 63 characters is cut off.
// With "Your time: %.1fs", 7.26 becomes "Your time: 7.3s".
std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// Tolerates a view that is not bound, so callers can list each view without checking it first.
void show(const std::shared_ptr<platform::ui::View>& view, bool shown) {
  if (view) view->setHidden(!shown);
}

// Names the star after the ones already won: 1 star gives the time for 2. The caller asks only
// below 3 stars, so the default case there serves 2.
const char* nextStarPattern(int stars) {
  switch (stars) {
    case 0: return "Time for 1 star: %.1fs";
    case 1: return "Time for 2 stars: %.1fs";
    default: return "Time for 3 stars: %.1fs";
  }
}

}  // namespace

void GameViewController::setLevelClearedNumber(int level) {
  if (!imgLevelNumberCleared) return;
  std::shared_ptr<platform::ui::Image> image;
  if (level >= 1 && level <= 8) image = platform::ui::Image::named("VK_levelcleared_txt_" + std::to_string(level) + ".png");
  // The height test keeps the division below from dividing by zero.
  if (image && image->size().height > 0) {
    const platform::ui::Rect frame = imgLevelNumberCleared->frame();
    const platform::ui::Point centre = imgLevelNumberCleared->center();
    // The caption keeps its frame's height and takes the image's proportions: a 200 x 50 image in
    // a frame 20 high becomes 80 wide. Changing the width moves the middle, so the centre saved
    // beforehand is put back afterwards.
    const double width = image->size().width * (frame.height() / image->size().height);
    imgLevelNumberCleared->setFrame({frame.minX(), frame.minY(), width, frame.height()});
    imgLevelNumberCleared->setCenter(centre);
  }
  // A null image is set on purpose: it clears the caption of an earlier level when this one has
  // none.
  imgLevelNumberCleared->setImage(image);
}

// Fills the panel from the values passed in; only the level number comes from the race state. Each
// label and star is set on every call, shown or hidden, so nothing from an earlier result stays
// visible. Labels that are not bound are passed over.
void GameViewController::preencheResultado(float raceTime, int stars, float nextTime, float bestTime) {
  const RaceState& s = raceState();
  setLevelClearedNumber(s.level);
  if (levelCleard) levelCleard->setText(std::to_string(s.level));
  showFimDaFaseView();
  show(fimDaFaseRaceView, true);
  show(botaoNext, true);
  // These two have no value here. They stay hidden until mostraTextosDoResultado gives them a
  // text.
  show(localTime, false);
  show(facebookTime, false);
  if (yourTime) {
    yourTime->setText(format("Your time: %.1fs", raceTime));
    show(yourTime, true);
  }
  show(estrelaA, stars >= 1);
  show(estrelaB, stars >= 2);
  show(estrelaC, stars >= 3);
  // One label serves two purposes: below 3 stars it shows the time needed for the next star, and
  // at 3 the best time. A best time of 0.1 s or less counts as none and hides the label.
  if (nextStarTime) {
    if (stars < 3) {
      nextStarTime->setText(format(nextStarPattern(stars), nextTime));
      show(nextStarTime, true);
    } else if (bestTime > 0.1f) {
      nextStarTime->setText(format("Best time: %.1fs", bestTime));
      show(nextStarTime, true);
    } else {
      show(nextStarTime, false);
    }
  }
  // Replaces the level number written to the same label above, so it has to come after it.
  if (stars < 1 && levelCleard) levelCleard->setText("You didn't get any stars");
}

// Has to run after preencheResultado, which writes two of the same labels and hides the other two.
// The pairs hold pointers into texts, which are used only during the loop.
void GameViewController::mostraTextosDoResultado(const RaceEndReport::PanelTexts& texts) {
  for (const auto& [label, text] : {std::pair{yourTime, &texts.yourTime}, std::pair{nextStarTime, &texts.nextStarTime},
                                    std::pair{localTime, &texts.localTime}, std::pair{facebookTime, &texts.facebookTime}}) {
    if (!label) continue;
    label->setText(*text);
    label->setHidden(text->empty());
  }
}

platform::UserDefaults& GameViewController::defaults() {
  return c_.defaults ? *c_.defaults : platform::UserDefaults::standard();
}

// Each button, cancel included, runs its own handler if there is one and then restarts the frame
// timer.
void GameViewController::alert(const std::string& title, const std::string& message,
                               std::vector<std::pair<std::string, std::function<void()>>> actions,
                               const std::string& cancel, std::function<void()> onCancel) {
  // A notice asked for while the screen is not on screen has nowhere to appear.
  if (!isAppearing()) return;
  auto a = platform::ui::AlertController::make(title, message);
  // The alert can outlive this screen, so its buttons hold only a weak reference and restart the
  // timer only while the screen still exists.
  std::weak_ptr<ViewController> self = weak_from_this();
  auto restart = [this, self](const std::function<void()>& then) {
    return [this, self, then] {
      if (then) then();
      if (self.lock()) startAnimation();
    };
  };
  a->addAction({cancel, platform::ui::AlertAction::Style::Cancel, restart(onCancel)});
  for (auto& [name, handler] : actions) a->addAction({name, platform::ui::AlertAction::Style::Default, restart(handler)});
  // The alert goes on the topmost presented controller, as one may already be covering this
  // screen.
  platform::ui::ViewController* over = this;
  while (over->presentedViewController()) over = over->presentedViewController();
  over->presentViewController(a, false);
}

bool GameViewController::popUpUnlockMultiplayer() {
  constexpr const char* kKey = "HasOfferedMultiplayer";
  // Being on screen is tested first because alert drops its notice otherwise, and the offer would
  // be marked as made without having been seen. The stored key limits the notice to one showing.
  if (!isAppearing() || !c_.shouldUseMultiplayer() || defaults().boolean(kKey) || c_.hasPlayedMultiplayer()) return false;
  defaults().set(kKey, platform::PlistValue(true));
  alert("Multiplayer", "Congratulations!\nYou've unlocked Multiplayer mode!", {{"Check it out!", {}}}, "Later", {});
  return true;
}

bool GameViewController::popUpUnlockTournaments() {
  constexpr const char* kKey = "HasOfferedTournaments";
  if (!isAppearing() || defaults().boolean(kKey)) return false;
  defaults().set(kKey, platform::PlistValue(true));
  alert("Tournaments", "Congratulations!\nYou've unlocked Tournaments mode!", {{"Check it out!", {}}}, "Later", {});
  return true;
}

// Unlike the two unlock notices, this one stores no key, so it can come back on later calls until
// multiplayer has been played.
void GameViewController::popUpOfferMultiplayer() {
  if (c_.hasPlayedMultiplayer() || !c_.isMultiplayerUnlocked() || !c_.shouldUseMultiplayer()) return;
  alert("Multiplayer", "Try Multiplayer mode.\nIt is even more fun!", {{"Check it out", {}}}, "Later", {});
}

}  // namespace velkor

// The race screen's end-of-race panel: the race result of a finish.
#include <algorithm>
#include <cstdio>

#include "platform/ui/Button.hpp"

#include "platform/ui/Image.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceState.hpp"
#include "raceflow/screens/GameViewController.hpp"

namespace velkor {
namespace {

// The pattern must take exactly one double. The result is cut at 63 characters, because the buffer
// also holds the terminating zero.
std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

void show(const std::shared_ptr<platform::ui::View>& view, bool shown) {
  if (view) view->setHidden(!shown);
}

// Names the star after those already earned, so two stars ask for the third. fillResult() calls
// this only below three stars.
const char* nextStarPattern(int stars) {
  switch (stars) {
    case 0: return "Time for 1 star: %.1fs";
    case 1: return "Time for 2 stars: %.1fs";
    default: return "Time for 3 stars: %.1fs";
  }
}

}  // namespace

// Fits the number image to the current height of its view, keeping the image's proportions. With a
// frame 40 high and an image of 300 by 60, the width becomes 300 * (40 / 60) = 200. A level
// outside 1 to 8 leaves the image null, which clears the view.
void GameViewController::setLevelClearedNumber(int level) {
  if (!imgLevelNumberCleared) return;
  std::shared_ptr<platform::ui::Image> image;
  if (level >= 1 && level <= 8) image = platform::ui::Image::named("VK_levelcleared_txt_" + std::to_string(level) + ".png");
  if (image && image->size().height > 0) {
    const platform::ui::Rect frame = imgLevelNumberCleared->frame();
    const platform::ui::Point centre = imgLevelNumberCleared->center();
    const double width = image->size().width * (frame.height() / image->size().height);
    imgLevelNumberCleared->setFrame({frame.minX(), frame.minY(), width, frame.height()});
    // The new width grows from the left edge, so the saved centre is put back to keep the number
    // in place.
    imgLevelNumberCleared->setCenter(centre);
  }
  imgLevelNumberCleared->setImage(image);
}

// Shows the panel before filling it in. A result without stars replaces the level number written
// at the start with a message, so that last step has to stay after the first.
void GameViewController::fillResult(float raceTime, int stars, float nextTime, float bestTime) {
  const RaceState& s = GameLogic::race();
  setLevelClearedNumber(s.level);
  if (levelCleard) levelCleard->setText(std::to_string(s.level));
  showFimDaFaseView();
  show(fimDaFaseRaceView, true);
  show(botaoNext, true);
  show(localTime, false);
  show(facebookTime, false);
  if (yourTime) {
    yourTime->setText(format("Your time: %.1fs", raceTime));
    show(yourTime, true);
  }
  show(estrelaA, stars >= 1);
  show(estrelaB, stars >= 2);
  show(estrelaC, stars >= 3);
  if (nextStarTime) {
    if (stars < 3) {
      nextStarTime->setText(format(nextStarPattern(stars), nextTime));
      // With three stars there is no further target, so the line shows the best time instead. A
      // best time of 0.1 s or less counts as none and hides the line.
      show(nextStarTime, true);
    } else if (bestTime > 0.1f) {
      nextStarTime->setText(format("Best time: %.1fs", bestTime));
      show(nextStarTime, true);
    } else {
      show(nextStarTime, false);
    }
  }
  if (stars < 1 && levelCleard) levelCleard->setText("You didn't get any stars");
}

// Collects the buttons that stand in one row with botaoNext, meaning direct subviews with exactly
// the same top and height. It records their spacing and middle for closeUpEndButtonRow(), so it
// must run while the buttons still have their original positions.
void GameViewController::findEndButtonRow() {
  endButtonRow_.clear();
  if (!fimDaFaseRaceView || !botaoNext) return;
  const platform::ui::Rect next = botaoNext->frame();
  for (const auto& v : fimDaFaseRaceView->subviews()) {
    const platform::ui::Rect f = v->frame();
    if (dynamic_cast<platform::ui::Button*>(v.get()) && f.minY() == next.minY() && f.height() == next.height()) {
      endButtonRow_.push_back(v);
    }
  }
  std::sort(endButtonRow_.begin(), endButtonRow_.end(),
            [](const auto& a, const auto& b) { return a->frame().minX() < b->frame().minX(); });
  // A single button gives no spacing to measure. The empty row makes closeUpEndButtonRow() do
  // nothing.
  if (endButtonRow_.size() < 2) {
    endButtonRow_.clear();
    return;
  }
  // The gap between the first two buttons stands for the whole row, which therefore needs even
  // spacing.
  endButtonStep_ = endButtonRow_[1]->frame().minX() - endButtonRow_[0]->frame().minX();
  endButtonRowCentre_ = (endButtonRow_.front()->center().x + endButtonRow_.back()->center().x) / 2;
}

void GameViewController::closeUpEndButtonRow() {
  std::vector<platform::ui::View*> shown;
  for (const auto& v : endButtonRow_) {
    if (!v->isHidden()) shown.push_back(v.get());
  }
  // Spreads the visible buttons around the middle of the full row. With centres at 100, 200 and
  // 300, the middle is 200 and the step 100; hiding one button puts the other two at 200 - 100 * 1
  // / 2 = 150 and at 250.
  double x = endButtonRowCentre_ - endButtonStep_ * (static_cast<double>(shown.size()) - 1) / 2;
  for (platform::ui::View* v : shown) {
    if (v->center().x != x) v->setCenter({x, v->center().y});
    x += endButtonStep_;
  }
}

// An empty text hides its label and any other text shows it, so these four labels lose the
// visibility that fillResult() gave them.
void GameViewController::showResultTexts(const RaceEndReport::PanelTexts& texts) {
  for (const auto& [label, text] : {std::pair{yourTime, &texts.yourTime}, std::pair{nextStarTime, &texts.nextStarTime},
                                    std::pair{localTime, &texts.localTime}, std::pair{facebookTime, &texts.facebookTime}}) {
    if (!label) continue;
    label->setText(*text);
    label->setHidden(text->empty());
  }
}

}  // namespace velkor

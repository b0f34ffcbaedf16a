#include "rankings/SPRankingReplayResultsView.hpp"

#include <cstdio>

#include "platform/ui/Button.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/Label.hpp"

namespace velkor {
namespace {

using platform::ui::Color;

const bool kRegistered = [] {
  platform::ui::InterfaceLoader::registerViewClass(
      "SPRankingReplayResultsView", [] { return platform::ui::View::make<SPRankingReplayResultsView>(); });
  return true;
}();

const Color kBrown = Color::rgba(133 / 255.0f, 60 / 255.0f, 9 / 255.0f);

std::shared_ptr<platform::ui::Label> label(double y, double width, double size, const std::string& text) {
  auto l = platform::ui::View::make<platform::ui::Label>();
  l->setFrame({0, y, width, size + 8});
  l->setFont(platform::ui::Font::game(size));
  l->setTextColor(kBrown);
  l->setTextAlignment(platform::ui::TextAlignment::Center);
  l->setText(text);
  return l;
}

std::string seconds(float t) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(t));
  return text;
}

}  // namespace

void SPRankingReplayResultsView::setupReplayResults(const std::optional<std::string>& friendName, float time,
                                                    float myTime, Action goToMultiplayer, Action playAgain,
                                                    Action continueAction, Action comment) {
  const auto old = subviews();
  for (const auto& v : old) v->removeFromSuperview();
  const double w = bounds().width();
  const double h = bounds().height();
  // A friend without a name leaves the title empty.
  std::string title = "Your replay";
  if (friendName) title = friendName->empty() ? std::string() : *friendName + "'s replay";
  titleLabel = label(h * 0.08, w, 26, title);
  friendTimeLabel = label(h * 0.30, w, 18, "Replay time: " + seconds(time));
  myTimeLabel = label(h * 0.45, w, 18, myTime > 0 ? "Your time: " + seconds(myTime) : "Your time: -");
  for (const auto& l : {titleLabel, friendTimeLabel, myTimeLabel}) addSubview(l);
  struct Choice {
    std::shared_ptr<platform::ui::Button>* button;
    const char* title;
    Action action;
  };
  Choice choices[] = {{&playAgainButton, "Play again", std::move(playAgain)},
                      {&continueButton, "Continue", std::move(continueAction)},
                      {&multiplayerButton, "Multiplayer", std::move(goToMultiplayer)},
                      {&commentButton, "Post on wall", std::move(comment)}};
  const double bw = w / 4;
  for (std::size_t i = 0; i < 4; ++i) {
    auto b = platform::ui::View::make<platform::ui::Button>();
    b->setFrame({static_cast<double>(i) * bw + 4, h * 0.70, bw - 8, 36});
    b->setTitle(choices[i].title);
    b->setTitleColor(Color::white());
    b->setBackgroundColor(kBrown);
    b->setCornerRadius(6);
    Action action = choices[i].action;
    b->addTarget(
        [action](platform::ui::Control&) {
          if (action) action();
        },
        platform::ui::ControlEventTouchUpInside);
    addSubview(b);
    *choices[i].button = b;
  }
}

}  // namespace velkor

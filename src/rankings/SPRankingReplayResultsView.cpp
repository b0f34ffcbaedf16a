#include "rankings/SPRankingReplayResultsView.hpp"

#include <cstdio>

#include "common/DVXAlertView.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/Label.hpp"
#include "rankings/SPRankingLabels.hpp"
#include "rankings/SPRankingReport.hpp"

namespace velkor {
namespace {

using platform::ui::Color;

const bool kRegistered = [] {
  platform::ui::InterfaceLoader::registerViewClass(
      "SPRankingReplayResultsView", [] { return platform::ui::View::make<SPRankingReplayResultsView>(); });
  return true;
}();

const Color kBrown = Color::rgba(133 / 255.0f, 60 / 255.0f, 9 / 255.0f);

// The times stand out at 1.2 times the words' size.
constexpr double kNumberScale = 1.2;

template <class L = platform::ui::Label>
std::shared_ptr<L> label(double y, double width, double size, const std::string& text) {
  auto l = platform::ui::View::make<L>();
  l->setFrame({8, y, width - 16, size + 8});
  l->setFont(platform::ui::Font::game(size));
  l->setTextColor(kBrown);
  l->setTextAlignment(platform::ui::TextAlignment::Center);
  // A long name shrinks rather than leaving the panel.
  l->setAdjustsFontSizeToFitWidth(true);
  l->setMinimumScaleFactor(0.4);
  l->setText(text);
  return l;
}

std::string seconds(float t) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(t));
  return text;
}

std::shared_ptr<platform::ui::Button> button(const platform::ui::Rect& frame, const char* title,
                                             std::function<void()> action) {
  auto b = platform::ui::View::make<platform::ui::Button>();
  b->setFrame(frame);
  b->setTitle(title);
  b->setTitleColor(Color::white());
  b->setBackgroundColor(kBrown);
  b->setCornerRadius(6);
  b->addTarget(
      [action = std::move(action)](platform::ui::Control&) {
        if (action) action();
      },
      platform::ui::ControlEventTouchUpInside);
  return b;
}

}  // namespace

void SPRankingReplayResultsView::setupReplayResults(const std::optional<std::string>& friendName, float time,
                                                    float myTime, Action goToMultiplayer, Action playAgain,
                                                    Action continueAction, Action comment, bool fbUser,
                                                    std::shared_ptr<SPRankingReport> report,
                                                    platform::ui::ViewController* viewController,
                                                    Action restartAnimation) {
  (void)kRegistered;
  const auto old = subviews();
  for (const auto& v : old) v->removeFromSuperview();
  fbUser_ = fbUser;
  report_ = std::move(report);
  viewController_ = viewController;
  restartAnimation_ = std::move(restartAnimation);
  const double w = bounds().width();
  const double h = bounds().height();
  std::string title = "Your replay";
  if (friendName) title = friendName->empty() ? std::string() : *friendName + "'s replay";
  titleLabel = label(h * 0.06, w, 24, title);
  auto timeLabel = [&](double y, std::string words, std::string number) {
    auto l = label<SPRankingReplayLabel>(y, w, 18, "");
    l->setFrame({8, y, w - 16, 18 * kNumberScale + 8});
    l->setAttributedText({{std::move(words), 1}, {std::move(number), kNumberScale}});
    return l;
  };
  labelFriendTime = timeLabel(h * 0.28, friendName ? MultiplayerUtils::adjustName(*friendName) + " best time: " : "Your best time: ",
                              seconds(time));
  labelMyTime = timeLabel(h * 0.42, "Your best time: ", myTime < 0.1f ? "--" : seconds(myTime));
  labelMyTime->setHidden(!friendName);
  for (const auto& l : {titleLabel, labelFriendTime, labelMyTime}) addSubview(l);

  viewButtons = platform::ui::View::make();
  viewButtons->setFrame({0, h * 0.60, w, h * 0.40});
  addSubview(viewButtons);
  const double bw = w / 5;
  const double bh = 36;
  viewSquareButtons = platform::ui::View::make();
  viewSquareButtons->setFrame({0, 0, bw * 4, bh});
  viewButtons->addSubview(viewSquareButtons);
  playAgainButton = button({4, 0, bw - 8, bh}, "Play again", std::move(playAgain));
  continueButton = button({bw + 4, 0, bw - 8, bh}, "Continue", std::move(continueAction));
  multiplayerButton = button({2 * bw + 4, 0, bw - 8, bh}, "Multiplayer", std::move(goToMultiplayer));
  buttonWatchComment = button({3 * bw + 4, 0, bw - 8, bh}, "Post on wall", std::move(comment));
  for (const auto& b : {playAgainButton, continueButton, multiplayerButton, buttonWatchComment}) viewSquareButtons->addSubview(b);

  buttonReport = button({8, h * 0.60 - 30, bw, 24}, kReport, [this] { reportReplay(); });
  buttonReport->setHidden(!report_);
  addSubview(buttonReport);
  updateReportButton();
  setupSharePosition();
}

void SPRankingReplayResultsView::updateReportButton() {
  if (!buttonReport) return;
  const bool reported = report_ && report_->alreadyReported();
  buttonReport->setEnabled(!reported);
  buttonReport->setTitle(reported ? kReported : kReport);
}

void SPRankingReplayResultsView::setupSharePosition() {
  if (!viewButtons || !viewSquareButtons || !buttonWatchComment) return;
  const platform::ui::Rect outer = viewButtons->bounds();
  const platform::ui::Rect inner = viewSquareButtons->frame();
  buttonWatchComment->setHidden(!fbUser_);
  if (fbUser_) {
    viewSquareButtons->setFrame({outer.width() - inner.width(), outer.height() - inner.height(), inner.width(), inner.height()});
  } else {
    viewSquareButtons->setFrame({(outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2,
                                 inner.width(), inner.height()});
  }
}

void SPRankingReplayResultsView::reportReplay() {
  if (!report_ || report_->alreadyReported() || !viewController_) return;
  auto restart = restartAnimation_;
  platform::ui::ViewController* controller = viewController_;
  std::weak_ptr<platform::ui::View> weak = weak_from_this();
  DVXAlertView::presentAlertWithTitle(
      "Report this replay?", "Reported replays will be submitted to cheating analysis and may be removed.",
      {DVXAction::actionWithTitle("Report",
                                  [weak, restart, controller] {
                                    if (restart) restart();
                                    auto self = std::static_pointer_cast<SPRankingReplayResultsView>(weak.lock());
                                    if (!self || !self->report_) return;
                                    self->report_->sendReport();
                                    self->updateReportButton();
                                    DVXAlertView::presentWarningWithTitle(
                                        "Friend race reported!",
                                        "Thanks for the report. We'll analyze your request and take appropriate measures.",
                                        DVXAction::actionWithTitle("OK", restart), *controller);
                                  })},
      DVXAction::actionWithTitle("No", restart), *controller);
}

}  // namespace velkor

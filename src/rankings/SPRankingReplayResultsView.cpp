/*
 * Builds the replay result panel in code and keeps its report button in step with what has been
 * reported. setupReplayResults clears the view, derives a scale from the bounds and lays out rows
 * from top to bottom, so the bounds must be set before it runs. It ends with updateReportButton
 * and setupSharePosition, which work on the buttons and flags it has just stored. A tap on the
 * report button goes through reportReplay, which asks first, then sends through the shared report
 * object and refreshes the button.
 */
#include "rankings/SPRankingReplayResultsView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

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

// Runs during static initialisation, so that the interface loader can make this view from its
// class name. The value itself carries nothing; the registration is the side effect.
const bool kRegistered = [] {
  platform::ui::InterfaceLoader::registerViewClass(
      "SPRankingReplayResultsView", [] { return platform::ui::View::make<SPRankingReplayResultsView>(); });
  return true;
}();

const Color kBrown = Color::rgba(133 / 255.0f, 60 / 255.0f, 9 / 255.0f);

// The times stand out at 1.2 times the words' size.
constexpr double kNumberScale = 1.2;

// The panel is drawn for the phone's 360 × 280 points; a larger one scales it.
constexpr double kDesignWidth = 360;
constexpr double kDesignHeight = 280;

template <class L = platform::ui::Label>
std::shared_ptr<L> label(const platform::ui::Rect& frame, double size, const std::string& text) {
  auto l = platform::ui::View::make<L>();
  l->setFrame(frame);
  l->setFont(platform::ui::Font::game(size));
  l->setTextColor(kBrown);
  l->setTextAlignment(platform::ui::TextAlignment::Center);
  // A long name shrinks rather than leaving the panel.
  l->setAdjustsFontSizeToFitWidth(true);
  // With the 22 point title of an unscaled panel, the text can go down to 8.8 points.
  l->setMinimumScaleFactor(0.4);
  l->setText(text);
  return l;
}

std::string seconds(float t) {
  char text[32];
  // Two decimals are kept: 12.5 becomes "12.50s". snprintf never writes past the buffer and ends
  // it with a null.
  std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(t));
  return text;
}

std::shared_ptr<platform::ui::Button> button(const platform::ui::Rect& frame, const char* title,
                                             const platform::ui::Font& font, std::function<void()> action) {
  auto b = platform::ui::View::make<platform::ui::Button>();
  b->setFrame(frame);
  b->setTitle(title);
  b->setTitleColor(Color::white());
  b->titleLabel().setFont(font);
  b->setBackgroundColor(kBrown);
  b->setCornerRadius(6);
  b->addTarget(
      [action = std::move(action)](platform::ui::Control&) {
        // An empty std::function throws when called, so a button given no action simply ignores
        // the tap.
        if (action) action();
      },
      platform::ui::ControlEventTouchUpInside);
  return b;
}

/// The font of `size`, made smaller when the widest of `titles` would not fit `room`.
platform::ui::Font fitting(double size, std::initializer_list<const char*> titles, double room) {
  platform::ui::Font font = platform::ui::Font::game(size);
  double widest = 0;
  for (const char* t : titles) widest = std::max(widest, font.sizeOfText(t).width);
  // Scales by room over width and rounds down to a tenth of a point, because rounding up could
  // overflow again. For size 16, room 80 and widest 100 the result is 12.8. A text that already
  // fits keeps its size.
  if (widest > room && widest > 0) font = font.withSize(std::floor(size * room / widest * 10) / 10);
  return font;
}

}  // namespace

void SPRankingReplayResultsView::setupReplayResults(const std::optional<std::string>& friendName, float time,
                                                    float myTime, Action goToMultiplayer, Action playAgain,
                                                    Action continueAction, Action comment, bool fbUser,
                                                    std::shared_ptr<SPRankingReport> report,
                                                    platform::ui::ViewController* viewController,
                                                    Action restartAnimation) {
  (void)kRegistered;
  // The loop walks a copy, since removing a view changes the parent's own list.
  const auto old = subviews();
  for (const auto& v : old) v->removeFromSuperview();
  fbUser_ = fbUser;
  report_ = std::move(report);
  viewController_ = viewController;
  restartAnimation_ = std::move(restartAnimation);
  const double w = bounds().width();
  const double h = bounds().height();
  // The smaller ratio wins, so fonts and row heights fit both ways: 720 × 560 gives 2, while 720 ×
  // 280 stays at 1. Row positions are fractions of the height instead.
  const double u = std::min(w / kDesignWidth, h / kDesignHeight);
  const double margin = 12 * u;
  const double inner = w - 2 * margin;

  // From the top: the title, the two times, the report button, then the buttons' area, each on a
  // row of its own so that none covers another.
  std::string title = "Your replay";
  // No name means the player's own replay and keeps the default title; an empty name leaves the
  // title blank rather than showing a bare "'s replay".
  if (friendName) title = friendName->empty() ? std::string() : *friendName + "'s replay";
  titleLabel = label({margin, 0.05 * h, inner, 32 * u}, 22 * u, title);
  auto timeLabel = [&](double y, std::string words, std::string number) {
    auto l = label<SPRankingReplayLabel>({margin, y, inner, 30 * u}, 17 * u, "");
    l->setAttributedText({{std::move(words), 1}, {std::move(number), kNumberScale}});
    return l;
  };
  labelFriendTime = timeLabel(0.19 * h, friendName ? MultiplayerUtils::adjustName(*friendName) + " best time: " : "Your best time: ",
                              seconds(time));
  // Times under a tenth of a second count as no time of the player's own and show as "--". For the
  // player's own replay this row is hidden, as the row above already carries "Your best time".
  labelMyTime = timeLabel(0.30 * h, "Your best time: ", myTime < 0.1f ? "--" : seconds(myTime));
  labelMyTime->setHidden(!friendName);
  for (const auto& l : {titleLabel, labelFriendTime, labelMyTime}) addSubview(l);

  const double pad = 10 * u;
  // Both titles are measured for font and width, so the button keeps its frame when
  // updateReportButton swaps one for the other.
  const platform::ui::Font reportFont = fitting(14 * u, {kReport, kReported}, inner - 2 * pad);
  const double reportWidth =
      std::max(reportFont.sizeOfText(kReport).width, reportFont.sizeOfText(kReported).width) + 2 * pad;
  buttonReport = button({(w - reportWidth) / 2, 0.45 * h, reportWidth, 24 * u}, kReport, reportFont,
                        [this] { reportReplay(); });
  buttonReport->setHidden(!report_);
  addSubview(buttonReport);

  // At 360 × 280 the report button spans 126 to 150 and this area starts at 168, leaving it 100
  // points high above the bottom margin.
  const double top = 0.60 * h;
  viewButtons = platform::ui::View::make();
  viewButtons->setFrame({margin, top, inner, h - margin - top});
  addSubview(viewButtons);
  const double gap = 8 * u;
  const double squareWidth = (inner - 2 * gap) / 3;
  const double squareHeight = 42 * u;
  const platform::ui::Font squareFont = fitting(16 * u, {"Play again", "Continue", "Multiplayer"}, squareWidth - 2 * pad);
  viewSquareButtons = platform::ui::View::make();
  viewSquareButtons->setFrame({0, 0, inner, squareHeight});
  viewButtons->addSubview(viewSquareButtons);
  playAgainButton = button({0, 0, squareWidth, squareHeight}, "Play again", squareFont, std::move(playAgain));
  continueButton = button({squareWidth + gap, 0, squareWidth, squareHeight}, "Continue", squareFont,
                          std::move(continueAction));
  multiplayerButton = button({2 * (squareWidth + gap), 0, squareWidth, squareHeight}, "Multiplayer", squareFont,
                             std::move(goToMultiplayer));
  for (const auto& b : {playAgainButton, continueButton, multiplayerButton}) viewSquareButtons->addSubview(b);
  // The wall post sits above the square buttons, which then keep to the area's bottom.
  const platform::ui::Font commentFont = fitting(15 * u, {"Post on wall"}, inner - 2 * pad);
  const double commentWidth = commentFont.sizeOfText("Post on wall").width + 4 * pad;
  // Placed at the top of the area; whether it shows is decided in setupSharePosition.
  buttonWatchComment = button({(inner - commentWidth) / 2, 0, commentWidth, 34 * u}, "Post on wall", commentFont,
                              std::move(comment));
  viewButtons->addSubview(buttonWatchComment);
  // Both calls return early while their buttons are missing, so they come after everything is
  // built.
  updateReportButton();
  setupSharePosition();
}

void SPRankingReplayResultsView::updateReportButton() {
  if (!buttonReport) return;
  // Without a report object this is false; the button then stays enabled but was hidden during
  // setup.
  const bool reported = report_ && report_->alreadyReported();
  buttonReport->setEnabled(!reported);
  buttonReport->setTitle(reported ? kReported : kReport);
}

// Only the origin of the square buttons changes and their size is read back, so repeated calls
// give the same layout. In a 100 point area with 42 point buttons, the row sits at 58 below the 34
// point wall post, or at 29, centred, when the post is hidden.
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
  // The alert can outlive the panel, so its block holds the view weakly and takes its own copy of
  // the restart action.
  std::weak_ptr<platform::ui::View> weak = weak_from_this();
  DVXAlertView::presentAlertWithTitle(
      "Report this replay?", "Reported replays will be submitted to cheating analysis and may be removed.",
      {DVXAction::actionWithTitle("Report",
                                  [weak, restart, controller] {
                                    // Runs before the lock, so the animation resumes even if the
                                    // panel has gone by the time of the answer.
                                    if (restart) restart();
                                    auto self = std::static_pointer_cast<SPRankingReplayResultsView>(weak.lock());
                                    if (!self || !self->report_) return;
                                    self->report_->sendReport();
                                    // Must follow sendReport, which records the replay; only then
                                    // does the button turn to its disabled "REPORTED" state.
                                    self->updateReportButton();
                                    DVXAlertView::presentWarningWithTitle(
                                        "Friend race reported!",
                                        "Thanks for the report. We'll analyze your request and take appropriate measures.",
                                        DVXAction::actionWithTitle("OK", restart), *controller);
                                  })},
      DVXAction::actionWithTitle("No", restart), *controller);
}

}  // namespace velkor

/*
 * Builds the ad's screen and brings it to a single end. A video's timer starts when the screen
 * appears and ticks once a second; the count reaching zero and the close button both lead to
 * finish(), which stops the timer, dismisses the screen and reports the outcome. Both paths check
 * the finished flag first, so the closed callback runs at most once.
 */
#include "platform/ads/HouseAdViewController.hpp"

#include <cmath>

#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

namespace velkor::platform {

namespace {
constexpr double kCloseSize = 44;
constexpr double kCloseMargin = 8;
}  // namespace

// A fractional length is rounded up: 4.2 seconds starts the count at 5 and ends on the fifth tick.
// A length of 0 still waits for one tick.
HouseAdViewController::HouseAdViewController(Kind kind, std::string network, std::string location, double videoSeconds,
                                             Callbacks callbacks)
    : kind_(kind),
      network_(std::move(network)),
      location_(std::move(location)),
      secondsLeft_(static_cast<int>(std::ceil(videoSeconds))),
      callbacks_(std::move(callbacks)) {}

HouseAdViewController::~HouseAdViewController() {
  // The timer repeats, so an ad destroyed before finish() ran has to stop it here.
  if (timer_) timer_->invalidate();
}

void HouseAdViewController::loadView() {
  ViewController::loadView();
  ui::View& root = view();
  root.setBackgroundColor(ui::Color::black());
  const ui::Rect bounds = root.bounds();

  // The picture is one big button, so a tap anywhere on it is the ad's click.
  auto picture = ui::View::make<ui::Button>(bounds);
  picture->setOutletName("houseAdPicture");
  picture->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
  picture->setBackgroundImage(ui::Image::named(kind_ == Kind::Video ? "house_video" : "house_interstitial"));
  if (kind_ == Kind::Interstitial) {
    picture->addTarget([this](ui::Control&) { tapPicture(); }, ui::ControlEventTouchUpInside, "houseAdClicked:");
  } else {
    picture->setUserInteractionEnabled(false);
  }
  root.addSubview(picture);

  if (kind_ == Kind::Video) {
    countdown_ = ui::View::make<ui::Label>(ui::Rect{0, bounds.size.height * 0.62, bounds.size.width, 48});
    countdown_->setOutletName("lblCountdown");
    countdown_->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleTopMargin |
                                    ui::AutoresizingFlexibleBottomMargin);
    countdown_->setFont(ui::Font::boldSystem(34));
    countdown_->setTextColor(ui::Color::white());
    countdown_->setTextAlignment(ui::TextAlignment::Center);
    root.addSubview(countdown_);
    updateCountdown();
  }

  // On a screen 1024 wide the button starts at x = 1024 - 44 - 8 = 972; the flexible left margin
  // keeps it at the right edge when the width changes.
  auto close = ui::View::make<ui::Button>(
      ui::Rect{bounds.size.width - kCloseSize - kCloseMargin, kCloseMargin, kCloseSize, kCloseSize});
  close->setOutletName("btnClose");
  close->setAutoresizingMask(ui::AutoresizingFlexibleLeftMargin | ui::AutoresizingFlexibleBottomMargin);
  close->setImage(ui::Image::named("ui_button_close"));
  close->setImage(ui::Image::named("ui_button_close_pressed"), ui::ControlStateHighlighted);
  close->addTarget([this](ui::Control&) { tapClose(); }, ui::ControlEventTouchUpInside, "houseAdClose:");
  root.addSubview(close);
}

void HouseAdViewController::viewDidAppear(bool) {
  // The screen can appear again after another one covered it; the timer check keeps that from
  // starting a second countdown.
  if (kind_ != Kind::Video || timer_ || finished_) return;
  // The timer's block holds the ad weakly so that it does not keep it alive. The locked pointer
  // then holds it through the tick, even when that tick finishes and dismisses it.
  std::weak_ptr<ViewController> weak = weak_from_this();
  timer_ = Timer::scheduled(1.0, true, [this, weak](Timer&) {
    if (auto self = weak.lock()) tick();
  });
}

void HouseAdViewController::tick() {
  if (finished_) return;
  if (secondsLeft_ > 0) --secondsLeft_;
  updateCountdown();
  if (secondsLeft_ == 0) finish(true);
}

void HouseAdViewController::updateCountdown() {
  if (countdown_) countdown_->setText(std::to_string(secondsLeft_));
}

void HouseAdViewController::tapPicture() {
  if (finished_ || kind_ != Kind::Interstitial) return;
  if (callbacks_.clicked) callbacks_.clicked();
}

void HouseAdViewController::tapClose() {
  if (!finished_) finish(false);
}

void HouseAdViewController::finish(bool watchedToEnd) {
  // Set before the listener is told, so the back end no longer counts this ad as shown and a
  // further close tap does nothing.
  finished_ = true;
  if (timer_) timer_->invalidate();
  // Moved to a local, since the completion below must not rely on this object still existing; the
  // reset also drops what the clicked listener captured.
  auto closed = std::move(callbacks_.closed);
  callbacks_ = {};
  // Told after the screen has gone, so a listener that shows something else finds the screen
  // below in front.
  if (presentingViewController()) {
    dismissViewController(false, [closed, watchedToEnd] {
      if (closed) closed(watchedToEnd);
    });
  } else if (closed) {
    closed(watchedToEnd);
  }
}

}  // namespace velkor::platform

/*
 * Runs a callback when the view it sits in enters or leaves a window, with inWindow_ remembering
 * the last state reported.
 */
#include "fest/hub/FestAppearanceWatch.hpp"

namespace velkor {

FestAppearanceWatch::FestAppearanceWatch(Changed changed) : changed_(std::move(changed)) {
  setUserInteractionEnabled(false);
  setHidden(true);
}

void FestAppearanceWatch::watch(platform::ui::View& view, Changed changed) {
  auto watch = platform::ui::View::make<FestAppearanceWatch>(std::move(changed));
  view.addSubview(watch);
  // Already in a window: that counts as coming into it.
  if (view.window()) watch->didMoveToWindow();
}

void FestAppearanceWatch::didMoveToWindow() {
  const bool in = window() != nullptr;
  // The direct call from watch() may repeat one already made while the view was being added; the
  // callback runs only when the state differs.
  if (in == inWindow_) return;
  inWindow_ = in;
  if (changed_) changed_(in);
}

}  // namespace velkor

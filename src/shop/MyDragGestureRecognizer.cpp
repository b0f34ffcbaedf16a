/*
 * Follows the touches on a scroll view through three linked records: the latest state of each
 * touch, a trail of points per touch, and the buttons found under them. A beginning touch fills
 * all three and a moving one extends its trail. An ending or cancelled one goes through finish(),
 * which fires buttons itself while the view drags, or else passes the event to the next responder,
 * and then prunes the records. Tracked buttons are not tied to a touch id; they are matched by
 * position each time.
 */
#include "shop/MyDragGestureRecognizer.hpp"

#include <algorithm>

#include "shop/MyClickableView.hpp"

namespace velkor {

using platform::ui::Button;
using platform::ui::Touch;
using platform::ui::View;

MyDragGestureRecognizer::MyDragGestureRecognizer(Action action, platform::ui::ScrollView* view,
                                                 std::shared_ptr<const platform::Clock> clock)
    : LongPressGestureRecognizer(std::move(action)),
      viewToCheckTouch_(view),
      clock_(clock ? std::move(clock) : platform::Clock::sharedPointer()) {}

std::string MyDragGestureRecognizer::keyOf(const Touch& touch) { return std::to_string(touch.id); }

bool MyDragGestureRecognizer::checkIfTouchIsInsideView(const Touch& touch, const View& view) {
  const platform::ui::Point p = touch.locationInView(&view);
  const platform::ui::Size size = view.bounds().size;
  // The edges count as outside: in a width of 100, x = 0 and x = 100 fail while x = 1 passes. A
  // view of zero size therefore contains no touch.
  return p.x > 0 && p.x < size.width && p.y > 0 && p.y < size.height;
}

bool MyDragGestureRecognizer::checkIfViewAndSuperViewsAreVisible(const View& view) {
  // Climbs to the root because a button in a hidden container is not marked hidden itself.
  for (const View* v = &view; v; v = v->superview()) {
    if (v->isHidden()) return false;
  }
  return true;
}

std::vector<std::shared_ptr<Button>> MyDragGestureRecognizer::buttonsPressedByTouch(const Touch& touch) const {
  std::vector<std::shared_ptr<Button>> found;
  if (!viewToCheckTouch_) return found;
  const auto collect = [&](const View& clickable) {
    // The touch must be inside the container as well, so the part of a button that sticks out of
    // it cannot be pressed.
    if (!checkIfTouchIsInsideView(touch, clickable)) return;
    for (const auto& sub : clickable.subviews()) {
      auto button = std::dynamic_pointer_cast<Button>(sub);
      if (button && checkIfTouchIsInsideView(touch, *button)) found.push_back(std::move(button));
    }
  };
  for (const auto& s : viewToCheckTouch_->subviews()) {
    if (dynamic_cast<MyClickableViewParent*>(s.get())) {
      for (const auto& t : s->subviews()) {
        if (dynamic_cast<MyClickableView*>(t.get())) {
          collect(*t);
        } else if (dynamic_cast<MyClickableViewParent*>(t.get())) {
          // The search ends at this depth; a further parent found here is skipped with its
          // buttons.
          for (const auto& u : t->subviews()) {
            if (dynamic_cast<MyClickableView*>(u.get())) collect(*u);
          }
        }
      }
    } else if (dynamic_cast<MyClickableView*>(s.get())) {
      collect(*s);
    }
  }
  return found;
}

void MyDragGestureRecognizer::touchBegan(const Touch& touch) {
  // The base never hears of the touch, so it never starts a press and never recognises.
  eventTouches_[touch.id] = touch;
  ToucheInfo info(clock_);
  info.addPoint(touch.locationInView(viewToCheckTouch_));
  // Replaces a trail left under the same id, so old points cannot affect whether the new touch is
  // a tap.
  listaPontos_.insert_or_assign(keyOf(touch), std::move(info));
  for (auto& button : buttonsPressedByTouch(touch)) {
    if (!checkIfViewAndSuperViewsAreVisible(*button)) continue;
    button->beginTrackingWithTouch(touch);
    buttonsBeingTracked_.push_back(std::move(button));
  }
}

void MyDragGestureRecognizer::touchMoved(const Touch& touch) {
  eventTouches_[touch.id] = touch;
  if (!listaPontos_.empty()) {
    // A trail pruned when another touch ended is not started again here, so that touch can no
    // longer count as a tap.
    if (auto it = listaPontos_.find(keyOf(touch)); it != listaPontos_.end()) {
      it->second.addPoint(touch.locationInView(viewToCheckTouch_));
    }
  }
  LongPressGestureRecognizer::touchMoved(touch);
}

void MyDragGestureRecognizer::touchEnded(const Touch& touch) {
  finish(touch);
  LongPressGestureRecognizer::touchEnded(touch);
}

void MyDragGestureRecognizer::touchCancelled(const Touch& touch) {
  finish(touch);
  LongPressGestureRecognizer::touchCancelled(touch);
}

void MyDragGestureRecognizer::finish(const Touch& touch) {
  // Stores the final position first, since the pruning at the end tests buttons against the
  // touches in this map.
  eventTouches_[touch.id] = touch;
  const bool over = touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Cancelled;
  // Once no trails are left, firing and forwarding are both skipped and only the pruning below
  // runs.
  if (!listaPontos_.empty() && viewToCheckTouch_) {
    auto it = listaPontos_.find(keyOf(touch));
    // The tap verdict is taken now because the trail is erased further down.
    const bool tap = it != listaPontos_.end() && it->second.isTap();
    const auto contains = [&](const std::shared_ptr<Button>& b) { return checkIfTouchIsInsideView(touch, *b); };
    if (viewToCheckTouch_->isDragging()) {
      // The row has the touch: the button will not see it end, so a tap presses it from here.
      if (tap && touch.phase == Touch::Phase::Ended) {
        const auto tracked = buttonsBeingTracked_;  // an action may change what is tracked
        for (const auto& b : tracked) {
          // A button that has this touch itself (the row dragged by another finger) fires on its own.
          if (contains(b) && checkIfViewAndSuperViewsAreVisible(*b) && !b->isTracking()) {
            b->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
          }
        }
      }
      if (over) {
        for (const auto& b : buttonsBeingTracked_) {
          // Runs after the tap has fired, and for cancelled touches and long drags too, so
          // tracking begun by hand in touchBegan() is also closed by hand.
          if (contains(b)) b->cancelTrackingWithEvent(&touch);
        }
        std::erase_if(buttonsBeingTracked_, contains);
      }
    } else if (platform::ui::Responder* next = viewToCheckTouch_->nextResponder()) {
      // The button has the touch and ends it itself.
      if (touch.phase == Touch::Phase::Cancelled) next->touchesCancelled(touch);
      else next->touchesEnded(touch);
    }
    if (it != listaPontos_.end()) listaPontos_.erase(it);
    // After a drag these buttons are already gone; this serves the forwarding branch, which
    // removes them without cancelling their tracking.
    if (over) std::erase_if(buttonsBeingTracked_, contains);
  }
  checkIfButtonsAreStillPressed();
  // The touch is forgotten only after the pruning, so that a button it slid off is still dropped.
  if (over) eventTouches_.erase(touch.id);
}

void MyDragGestureRecognizer::checkIfButtonsAreStillPressed() {
  // Survivors and drops are gathered apart and applied after the loops, so neither container
  // changes while it is walked. A trail survives if its touch is inside at least one tracked
  // button; with no buttons tracked, all trails go.
  std::map<std::string, ToucheInfo> surviving;
  std::vector<const Button*> dropped;
  for (const auto& b : buttonsBeingTracked_) {
    for (const auto& [id, t] : eventTouches_) {
      if (!checkIfTouchIsInsideView(t, *b)) {
        dropped.push_back(b.get());
      } else if (auto it = listaPontos_.find(keyOf(t)); it != listaPontos_.end()) {
        surviving.insert_or_assign(it->first, it->second);
      }
    }
  }
  listaPontos_ = std::move(surviving);
  // The raw pointers are only compared, never followed, so it does not matter that erasing may
  // release a button.
  std::erase_if(buttonsBeingTracked_, [&](const auto& b) {
    return std::find(dropped.begin(), dropped.end(), b.get()) != dropped.end();
  });
}

}  // namespace velkor

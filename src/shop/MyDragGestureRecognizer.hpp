// Keeps the card buttons pressable while the card row is being dragged or coasting: it sees every
// touch of the row, tracks the buttons under each touch inside the clickable containers, and when
// a touch that still counts as a tap ends while the row is dragging (the row has the touch, so the
// button never hears of it) it fires the button's touch-up-inside itself. It never recognises a
// gesture of its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/LongPressGestureRecognizer.hpp"
#include "platform/ui/ScrollView.hpp"
#include "shop/ToucheInfo.hpp"

namespace velkor {

class MyDragGestureRecognizer : public platform::ui::LongPressGestureRecognizer {
 public:
  /// Watches `view` (the row whose content is searched for buttons); times come from `clock`
  /// (the process clock when none).
  MyDragGestureRecognizer(Action action, platform::ui::ScrollView* view,
                          std::shared_ptr<const platform::Clock> clock = nullptr);

  void touchBegan(const platform::ui::Touch& touch) override;
  void touchMoved(const platform::ui::Touch& touch) override;
  void touchEnded(const platform::ui::Touch& touch) override;
  void touchCancelled(const platform::ui::Touch& touch) override;

  /// Whether the touch lies strictly inside the view's own rectangle.
  static bool checkIfTouchIsInsideView(const platform::ui::Touch& touch, const platform::ui::View& view);
  /// NO when the view or any of its ancestors is hidden.
  static bool checkIfViewAndSuperViewsAreVisible(const platform::ui::View& view);
  /// The buttons under the touch: direct subviews of the clickable views that contain it, found
  /// among the watched view's subviews and through clickable parents (one level nested).
  std::vector<std::shared_ptr<platform::ui::Button>> buttonsPressedByTouch(const platform::ui::Touch& touch) const;

  const std::vector<std::shared_ptr<platform::ui::Button>>& buttonsBeingTracked() const { return buttonsBeingTracked_; }
  const std::map<std::string, ToucheInfo>& listaPontos() const { return listaPontos_; }

 private:
  static std::string keyOf(const platform::ui::Touch& touch);
  void finish(const platform::ui::Touch& touch);
  /// Drops the tracked buttons that a touch of the event left, and the records of touches on none.
  void checkIfButtonsAreStillPressed();

  std::map<std::string, ToucheInfo> listaPontos_;
  platform::ui::ScrollView* viewToCheckTouch_;  ///< owns this recogniser
  std::vector<std::shared_ptr<platform::ui::Button>> buttonsBeingTracked_;
  std::map<int, platform::ui::Touch> eventTouches_;  ///< the touches down on the row
  std::shared_ptr<const platform::Clock> clock_;
};

}  // namespace velkor

// The root of what is on screen: shows the root controller's view and the screens presented over
// it, turns input touches into touches delivered through hit testing, gesture recognisers and the
// responder chain, hands a touch that starts dragging inside a scroll view (or lands on its coasting
// content) over to it, and keeps the first responder (the text field being edited).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/TouchEvent.hpp"
#include "platform/ui/ViewController.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

class Window : public View {
 public:
  explicit Window(const Rect& frame);

  void setRootViewController(ViewController::Ptr controller);
  ViewController* rootViewController() const { return root_.get(); }
  /// The controllers on screen from the root: the root, then each presented one in turn.
  std::vector<ViewController*> presentedStack() const;
  /// The screen in front: the last presented controller (a navigation controller's top screen).
  ViewController* topViewController() const;

  /// A touch from the input layer (points, window coordinates).
  void sendTouch(const platform::TouchEvent& event);
  /// Once per frame: gives recognisers that wait on time (long press) their turn.
  void frame(double now);
  /// Touches currently down.
  std::size_t activeTouches() const { return touches_.size(); }

  Responder* firstResponder() const { return firstResponder_; }
  /// Makes `responder` the first responder (nullptr: none).
  void setFirstResponder(Responder* responder) { firstResponder_ = responder; }

  Responder* nextResponder() const override { return nullptr; }

  /// Typed text, a deletion and the return key for the text field being edited; false when no
  /// field is being edited.
  bool insertText(const std::string& utf8);
  bool deleteBackward();
  bool returnKey();

 private:
  struct Active {
    Touch touch;
    std::shared_ptr<View> target;
    std::vector<std::shared_ptr<class GestureRecognizer>> recognizers;
    bool delivering = true;
  };
  void deliver(Active& active, Touch::Phase phase);

  ViewController::Ptr root_;
  std::map<int, Active> touches_;
  Responder* firstResponder_ = nullptr;
};

}  // namespace velkor::platform::ui

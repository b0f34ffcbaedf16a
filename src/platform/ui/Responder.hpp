// Something that takes part in the responder chain: touches it does not handle go to its next
// responder (a view's superview or its controller, a controller's view's superview, the window).
#pragma once

#include "platform/ui/Touch.hpp"

namespace velkor::platform::ui {

class Responder {
 public:
  virtual ~Responder() = default;
  virtual Responder* nextResponder() const { return nullptr; }

  virtual void touchesBegan(const Touch& touch) { if (auto* n = nextResponder()) n->touchesBegan(touch); }
  virtual void touchesMoved(const Touch& touch) { if (auto* n = nextResponder()) n->touchesMoved(touch); }
  virtual void touchesEnded(const Touch& touch) { if (auto* n = nextResponder()) n->touchesEnded(touch); }
  virtual void touchesCancelled(const Touch& touch) { if (auto* n = nextResponder()) n->touchesCancelled(touch); }

  virtual bool canBecomeFirstResponder() const { return false; }
};

}  // namespace velkor::platform::ui

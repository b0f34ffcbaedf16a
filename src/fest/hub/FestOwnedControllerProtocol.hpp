// How a popup frame, its content and the controller that presented them hold each other: the
// content and the frame keep their owner alive and ask it to dismiss them; `clear` is what breaks
// that cycle, and is safe to call again.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestControllerOwnerProtocol {
 public:
  virtual ~FestControllerOwnerProtocol() = default;
  void dismissController(platform::ui::ViewController& controller) { dismissController(controller, {}); }
  /// Closes `controller`, then runs `callback` (may be empty) once it is gone.
  virtual void dismissController(platform::ui::ViewController& controller, std::function<void()> callback) = 0;
};

class FestOwnedControllerProtocol {
 public:
  virtual ~FestOwnedControllerProtocol() = default;
  virtual void clear() = 0;
  const std::shared_ptr<platform::ui::ViewController>& owner() const { return owner_; }
  /// `owner` answers FestControllerOwnerProtocol.
  virtual void setOwner(std::shared_ptr<platform::ui::ViewController> owner) { owner_ = std::move(owner); }

 protected:
  /// Asks the owner to close `self`; nothing when there is no owner any more.
  void askOwnerToDismiss(platform::ui::ViewController& self, std::function<void()> callback = {}) {
    auto keep = owner_;
    if (auto* o = dynamic_cast<FestControllerOwnerProtocol*>(keep.get())) o->dismissController(self, std::move(callback));
  }
  void dropOwner() { owner_.reset(); }

 private:
  std::shared_ptr<platform::ui::ViewController> owner_;
};

}  // namespace velkor

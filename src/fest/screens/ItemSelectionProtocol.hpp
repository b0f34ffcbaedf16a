// What the item picker tells the screen that opened it: the bike chosen, and optionally the part
// chosen or the remove card pressed.
#pragma once

#include <memory>

namespace velkor {

class FestBike;
class FestPart;

class ItemSelectionProtocol {
 public:
  virtual ~ItemSelectionProtocol() = default;
  virtual void pressedBike(const std::shared_ptr<FestBike>& bike) = 0;
  virtual void pressedPart(const std::shared_ptr<FestPart>& part) {}
  virtual void pressedRemove() {}
  /// Whether the optional calls are answered: a picker leaves the cards they stand for inert.
  virtual bool answersPressedPart() const { return false; }
  virtual bool answersPressedRemove() const { return false; }
};

}  // namespace velkor

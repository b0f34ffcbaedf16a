#include "fest/hub/UIViewControllerWithResults.hpp"

#include <algorithm>

namespace velkor {

void UIViewControllerWithResults::removeDelegate(UIViewControllerResultsProtocol* listener) {
  delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), listener), delegates_.end());
}

void UIViewControllerWithResults::dismissWithResults(const std::any& results) {
  // A listener may let the screen go while it is told.
  auto keep = shared_from_this();
  const auto listeners = delegates_;
  for (UIViewControllerResultsProtocol* l : listeners) l->dismissedController(*this, results);
}

}  // namespace velkor

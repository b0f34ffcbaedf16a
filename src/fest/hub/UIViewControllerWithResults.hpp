// The base of screens that hand a result back to their listeners when they finish; the listeners
// dismiss the screen themselves.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "screenbase/BaseViewController.hpp"

namespace velkor {

class UIViewControllerWithResults;

class UIViewControllerResultsProtocol {
 public:
  virtual ~UIViewControllerResultsProtocol() = default;
  virtual void dismissedController(UIViewControllerWithResults& controller, const std::any& results) = 0;
};

class UIViewControllerWithResults : public BaseViewController {
 public:
  using BaseViewController::BaseViewController;
  /// Not owned: a listener removes itself before it goes.
  void addDelegate(UIViewControllerResultsProtocol* listener) { delegates_.push_back(listener); }
  void removeDelegate(UIViewControllerResultsProtocol* listener);
  /// Tells every listener, in the order they were added, with this screen and `results`.
  void dismissWithResults(const std::any& results);

 private:
  std::vector<UIViewControllerResultsProtocol*> delegates_;
};

}  // namespace velkor

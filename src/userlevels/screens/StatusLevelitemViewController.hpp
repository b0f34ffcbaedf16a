// The last page of the user-levels strip: what the featured list's state is (loading, an error,
// none left, or all set), with a spinner while it loads.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class StatusLevelitemViewController : public platform::ui::ViewController {
 public:
  StatusLevelitemViewController() : ViewController("StatusLevelitemViewController") {}
  std::string className() const override { return "StatusLevelitemViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  /// Kept when the view is not loaded yet, shown at once otherwise.
  void setText(const std::string& text, bool showActivityMonitor);
  void refreshView();
  const std::string& textToShow() const { return textToShow_; }
  bool showActivity() const { return showActivity_; }

  std::shared_ptr<platform::ui::Label> lblText;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityIndicator;

 private:
  std::string textToShow_;
  bool showActivity_ = false;
  bool textSet_ = false;
};

}  // namespace velkor

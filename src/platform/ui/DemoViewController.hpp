// The screen shown until the title screen exists: labels in the game font, a button that opens
// an alert, a spinning animation and a scrolling list. Its layout is ui/DemoViewController.json.
#pragma once

#include <memory>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor::platform::ui {

class DemoViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
 public:
  static constexpr const char* kAlertTitle = "Velkor";
  static constexpr const char* kAlertMessage = "The drawing layer works.";

  void bindInterface(InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  int numberOfRows(TableView& tableView, int section) override { return 40; }
  std::shared_ptr<TableViewCell> cellForRow(TableView& tableView, IndexPath indexPath) override;
  void didSelectRow(TableView& tableView, IndexPath indexPath) override;

  std::shared_ptr<Label> lblTitle;
  std::shared_ptr<Label> lblSubtitle;
  std::shared_ptr<Button> btnAlert;
  std::shared_ptr<View> viewSpinner;
  std::shared_ptr<TableView> tableList;

 private:
  void showAlert();
};

}  // namespace velkor::platform::ui

/*
 * Runs a demo screen: bindInterface ties the outlets and the alert action to their names,
 * viewDidLoad makes this controller the table's data source and delegate, and viewDidAppear starts
 * the two animations. The table, spinner and subtitle are checked for null before they are used.
 */
#include "platform/ui/DemoViewController.hpp"

#include <cmath>

#include "platform/ui/AlertController.hpp"
#include "platform/ui/Animator.hpp"

namespace velkor::platform::ui {

void DemoViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblSubtitle", lblSubtitle);
  b.outlet("btnAlert", btnAlert);
  b.outlet("viewSpinner", viewSpinner);
  b.outlet("tableList", tableList);
  b.action("showAlert:", [this](View&) { showAlert(); });
}

void DemoViewController::viewDidLoad() {
  if (tableList) {
    tableList->setDataSource(this);
    tableList->setTableDelegate(this);
    // The identifier must match the one cellForRow dequeues with.
    tableList->registerCell("row", [] {
      auto cell = View::make<TableViewCell>("row");
      cell->textLabel().setFont(Font::system(15));
      cell->textLabel().setTextColor(Color::white());
      return cell;
    });
  }
}

void DemoViewController::viewDidAppear(bool) {
  if (viewSpinner) {
    LayerAnimation spin;
    spin.keyPath = "transform.rotation.z";
    spin.fromValue = 0;
    // A full turn ends at the angle where it began, so the endless repeat shows no jump.
    spin.toValue = 2 * M_PI;
    spin.duration = 1.5;
    spin.repeatCount = LayerAnimation::kForever;
    viewSpinner->addAnimation(spin, "spin");
  }
  if (lblSubtitle) {
    View::animate(1.0, 0, AnimationOptionRepeat | AnimationOptionAutoreverse | AnimationOptionAllowUserInteraction,
                  [this] { lblSubtitle->setAlpha(0.3); });
  }
}

std::shared_ptr<TableViewCell> DemoViewController::cellForRow(TableView& table, IndexPath p) {
  auto cell = table.dequeueReusableCell("row");
  cell->textLabel().setText("Track " + std::to_string(p.row + 1));
  // Both cases set a colour because a reused cell may still carry another row's. Row 0 reads
  // "Track 1" and is clear; row 1 reads "Track 2" and gets the faint white band.
  cell->setBackgroundColor(p.row % 2 ? Color::rgba(1, 1, 1, 0.06f) : Color::clear());
  return cell;
}

void DemoViewController::didSelectRow(TableView& table, IndexPath p) {
  if (lblSubtitle) lblSubtitle->setText("Track " + std::to_string(p.row + 1) + " chosen");
}

void DemoViewController::showAlert() {
  auto alert = AlertController::make(kAlertTitle, kAlertMessage);
  alert->addAction({"OK", AlertAction::Style::Cancel, {}});
  presentViewController(alert, false);
}

}  // namespace velkor::platform::ui

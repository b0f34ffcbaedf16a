// A placeholder on the hub's stack while the screen it stands for gets ready; its interface file
// shows a waiting state.
#pragma once

#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestLoadingViewController : public BaseViewController, public FestStackedControllerProtocol {
 public:
  std::string className() const override { return "FestLoadingViewController"; }
  std::string description() const override { return ""; }
};

}  // namespace velkor

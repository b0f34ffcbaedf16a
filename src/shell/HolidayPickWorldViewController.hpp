// The holiday and special track packs: each pack button opens the level list on its world. On
// tablets the interface file is the given one with "Ipad" appended.
#pragma once

#include <map>
#include <memory>

#include <string>

#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class WorldViewController;

class HolidayPickWorldViewController : public BaseViewController {
 public:
  HolidayPickWorldViewController() : HolidayPickWorldViewController("HolidayPickWorldViewController") {}
  explicit HolidayPickWorldViewController(const std::string& nibName);

  std::string className() const override { return "HolidayPickWorldViewController"; }

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void goPack(int world);

  std::shared_ptr<WorldViewController> controladorMundo;
  std::map<int, std::shared_ptr<platform::ui::Label>> stars;
  std::map<int, std::shared_ptr<platform::ui::View>> badges;
  std::shared_ptr<platform::ui::ScrollView> viewScrollView;
};

}  // namespace velkor

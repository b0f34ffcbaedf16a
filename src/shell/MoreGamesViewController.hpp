// The maker's other games: a title and three promoted entries, each opening its store page.
#pragma once

#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class MoreGamesViewController : public BaseViewController {
 public:
  struct Entry {
    const char* name;
    const char* paidStoreId;
    const char* freeStoreId;
    const char* webLink;  ///< used by the first entry in the free edition
  };
  static const Entry kEntries[3];

  MoreGamesViewController() : BaseViewController("MoreGamesViewController") {}
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void goBack();
  void goPromotedGame(int index);
  /// What the last entry tap opened (a store id or a web link).
  const std::string& lastOpened() const { return lastOpened_; }

  std::shared_ptr<platform::ui::Label> screenTitle;

 private:
  std::string lastOpened_;
};

}  // namespace velkor

// One row of the gift list (interface file "GIftListCellViewController", which the cell owns):
// the sender's picture, the gift's two lines, its action button and, once the gift is used, the
// text behind the button and the time left of the gift period.
#pragma once

#include <memory>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TableViewCell.hpp"

namespace velkor {

class Gift;
class GiftListViewController;

class GiftListCell : public platform::ui::TableViewCell {
 public:
  static constexpr const char* kInterfaceName = "GIftListCellViewController";
  static constexpr double kRowHeight = 60;
  static constexpr const char* kOpss = "Opss";

  /// A new row from the interface file.
  static std::shared_ptr<GiftListCell> make();
  /// The texts of a gift type: first line (with %@ for the sender), second line, button, text behind it.
  struct Texts {
    const char* line1;
    const char* line2;
    const char* button;
    const char* behindButton;
  };
  static Texts textsFor(std::int32_t type);

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  std::string className() const override { return "GiftListCell"; }

  /// Shows `gift` as row `isFirst`/`isLast` of the list; nothing changes for an equal gift.
  void updateWithGift(const std::shared_ptr<Gift>& gift, GiftListViewController* parent, bool isFirst, bool isLast);
  void doButtonAction();
  void showExplanation();
  void updateTimeToExpire();
  const std::shared_ptr<Gift>& giftOnThisCell() const { return giftOnThisCell_; }

  std::shared_ptr<platform::ui::ImageView> imgFriend;
  std::shared_ptr<platform::ui::Label> lblLine1;
  std::shared_ptr<platform::ui::Label> lblLine2;
  std::shared_ptr<platform::ui::Button> btnAction;
  std::shared_ptr<platform::ui::Label> lblButtonText;
  std::shared_ptr<platform::ui::Label> lblTextBehindButton;
  std::shared_ptr<platform::ui::Label> lblTimeToExpire;
  std::shared_ptr<platform::ui::ImageView> imgBackground;

 private:
  void giftUsed();
  void styleLabels();

  std::shared_ptr<Gift> giftOnThisCell_;
  GiftListViewController* parent_ = nullptr;
};

}  // namespace velkor

// The discount stamp a shop card carries while its product's campaign runs: the campaign's stamp
// text on a tilted label. The text is shown as it comes, never read as a format. Laid out in
// ui/FRPromoDiscountStampViewController.json.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"

namespace velkor {

class FRPromoDiscountStampViewController : public platform::ui::InterfaceOwner {
 public:
  FRPromoDiscountStampViewController();
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  /// The stamp's view, loaded on first use with the label in the game font.
  const std::shared_ptr<platform::ui::View>& view();
  /// Centres the stamp at (half its width + 10, half its height + 30) of `host`, turned by −π/8.
  void addToView(platform::ui::View& host);
  void setDiscountText(const std::string& text);
  /// The stamp lies across its card's top corner, where the card's title is: the title is drawn
  /// over the stamp, outlined in the card's cream so it reads on the red (and plain again without).
  static void keepTitleReadable(platform::ui::Label* title, bool overStamp);

  std::shared_ptr<platform::ui::Label> lblDiscountText;

 private:
  std::shared_ptr<platform::ui::View> view_;
};

}  // namespace velkor

// One consumable slot of the power-up screen: the chosen bike or part as the button's picture on
// the filled slot's ground, or the empty slot's "add" ground, and a tap reported to its target.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class ItemProtocol;

class SelectableItemButtonViewController final : public platform::ui::ViewController {
 public:
  static constexpr const char* kFilledGround = "btn_item";
  static constexpr const char* kEmptyGround = "add_item";
  using Action = std::function<void(SelectableItemButtonViewController& slot)>;

  SelectableItemButtonViewController() = default;
  /// `action` stands for the target and its selector: none, and a tap only plays the sound.
  SelectableItemButtonViewController(Action action, std::function<void()> buttonSound = {});
  std::string className() const override { return "SelectableItemButtonViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void setEnabled(bool enabled);
  /// None: an empty slot.
  void setImage(std::shared_ptr<platform::ui::Image> image);
  void pressedButton();

  const std::shared_ptr<ItemProtocol>& item() const { return item_; }
  void setItem(std::shared_ptr<ItemProtocol> item) { item_ = std::move(item); }

  std::shared_ptr<platform::ui::Button> button;
  std::shared_ptr<platform::ui::ImageView> imageView;

 private:
  /// Fits the picture inside the button, keeping its proportions.
  void adjustButtonImageSize();

  Action action_;
  std::function<void()> buttonSound_;
  std::shared_ptr<ItemProtocol> item_;
};

}  // namespace velkor

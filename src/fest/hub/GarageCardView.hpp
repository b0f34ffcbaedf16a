// One card of the garage grid, also used wherever the tournaments show garage items as cards: an
// item (bike or part) with its picture, name, level and stars, an empty slot, or an action card.
// A card past the garage's capacity glows red; a card with a count of 0 is dimmed.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CollectionViewCell.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

namespace velkor {

class GarageCardView final : public platform::ui::CollectionViewCell {
 public:
  static constexpr const char* kInterfaceName = "GarageCardView";
  static constexpr const char* kReuseIdentifier = "GarageCard";
  static constexpr double kDimmedAlpha = 0.4;
  static constexpr double kGlowAlpha = 0.5;
  static constexpr double kGlowSeconds = 1.0;
  /// What a pressed card tells its owner; the card is the argument.
  using Action = std::function<void(GarageCardView& card)>;

  std::string className() const override { return kInterfaceName; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void prepareForReuse() override;

  /// An item or action card. `action` empty: the card does nothing when pressed. `quantity`: a
  /// count text ("0" dims the card), none for no count.
  void setupWithCardId(std::optional<std::string> cardId, std::string imageName, std::optional<std::string> cardName,
                       Action action, std::optional<std::string> level, int stars, std::string starImage,
                       bool isBeyondSlotLimit, std::optional<std::string> quantity);
  void setupWithCardId(std::optional<std::string> cardId, std::string imageName, std::optional<std::string> cardName,
                       Action action, std::optional<std::string> level, int stars, std::string starImage,
                       bool isBeyondSlotLimit);
  void setupAsEmptySlot();
  /// The activity indicator in place of the picture and the name, or the reverse.
  void hideContent();
  void showContent();
  void pressedCard();

  const std::optional<std::string>& cardId() const { return cardId_; }
  const std::string& imageName() const { return imageName_; }
  const std::optional<std::string>& cardName() const { return cardName_; }
  const std::optional<std::string>& level() const { return level_; }
  int stars() const { return stars_; }
  bool beyondLimit() const { return beyondLimit_; }
  const std::optional<std::string>& quantity() const { return quantity_; }
  /// The frame picture now shown ("slot_full" or "slot_empty").
  const std::string& frameImageName() const { return frameImageName_; }
  bool isGlowing() const { return glowing_; }

  /// Played at every press, before the action.
  std::function<void()> buttonSound;

  // Outlets.
  std::shared_ptr<platform::ui::ImageView> imageItem, imageGlow, imageCount;
  std::shared_ptr<platform::ui::Label> labelItem, labelLevel, labelCount;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityIndicator;
  std::array<std::shared_ptr<platform::ui::ImageView>, 5> imageStars;
  std::shared_ptr<platform::ui::Button> buttonFrame;

 private:
  void refresh();
  void setFrameImage(const std::string& name);
  void startGlowing();
  void stopGlowing();

  std::optional<std::string> cardId_;
  std::string imageName_;
  std::optional<std::string> cardName_;
  Action action_;
  std::optional<std::string> level_;
  int stars_ = 0;
  std::string starImage_;
  bool beyondLimit_ = false;
  std::optional<std::string> quantity_;
  std::string frameImageName_;
  bool glowing_ = false;
};

}  // namespace velkor

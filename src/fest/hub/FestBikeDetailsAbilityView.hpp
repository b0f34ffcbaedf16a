// One ability row (icon and name) of the bike details screens and the shop's bike switches. The
// row's contents come from its own interface file, loaded into it when it is made.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/View.hpp"

namespace velkor {

class FestBikeDetailsAbilityView : public platform::ui::View, public platform::ui::InterfaceOwner {
 public:
  static constexpr const char* kInterfaceFile = "FestBikeDetailsAbilityView";
  /// A row with its contents loaded.
  static std::shared_ptr<FestBikeDetailsAbilityView> make();

  std::string className() const override { return "FestBikeDetailsAbilityView"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void layoutSubviews() override;
  /// An empty image name shows no icon.
  void setupWithName(const std::string& name, const std::string& imageName);

  std::shared_ptr<platform::ui::ImageView> abilityImage;
  std::shared_ptr<platform::ui::Label> abilityName;

 private:
  std::shared_ptr<platform::ui::View> contents_;
};

}  // namespace velkor

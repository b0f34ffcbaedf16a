// The card of one tournament bike: its picture, the rarity name in the rarity's colour, the star
// category, up to four ability icons (or a line saying it has none) and its name. Shown inside
// other screens by `presentOnView`, which scales it to the host.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/Color.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestBikeCardViewController : public platform::ui::ViewController {
 public:
  struct Values {
    std::string imageName;
    std::string rarity;
    platform::ui::Color rarityColor = platform::ui::Color::white();
    int category = 0;
    std::string starImageName;
    /// Power types in the catalogue's "BikePower…" form.
    std::vector<std::string> powers;
    std::string bikeName;
  };

  FestBikeCardViewController() : FestBikeCardViewController(Values{}) {}
  explicit FestBikeCardViewController(Values values);
  std::string className() const override { return "FestBikeCardViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  const Values& values() const { return values_; }
  /// New values, shown at once when the view is loaded.
  void reset(Values values);
  /// Scales the card to fill `host` and puts it there, at the host's origin.
  void presentOnView(platform::ui::View& host);

  std::shared_ptr<platform::ui::Label> labelName, labelRarity, labelNoAbilities;
  std::array<std::shared_ptr<platform::ui::ImageView>, 5> imageStars;
  std::array<std::shared_ptr<platform::ui::ImageView>, 4> imageAbilities;
  std::shared_ptr<platform::ui::ImageView> imageBike, imageBackground;
  std::shared_ptr<platform::ui::Button> button;

 private:
  void fill();

  Values values_;
};

}  // namespace velkor

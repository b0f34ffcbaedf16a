// The small bike button of the evolution popups: the bike's picture fitted into its place, the
// pulsing problem text and an optional second line. Its action runs once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestEvolutionBikeButtonViewController : public platform::ui::ViewController {
 public:
  FestEvolutionBikeButtonViewController() = default;
  FestEvolutionBikeButtonViewController(std::string error, std::string bikeImage, std::function<void()> buttonAction)
      : error_(std::move(error)), imageName_(std::move(bikeImage)), buttonAction_(std::move(buttonAction)) {}
  std::string className() const override { return "FestEvolutionBikeButtonViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void showSubtitle(std::optional<std::string> subtitle);
  /// Runs the action and lets it go.
  void buttonPressed();

  const std::string& error() const { return error_; }
  const std::string& imageName() const { return imageName_; }
  const std::optional<std::string>& subtitle() const { return subtitle_; }

  std::shared_ptr<platform::ui::Label> lblError, lblSubtitle;
  std::shared_ptr<platform::ui::ImageView> imgBike;
  std::shared_ptr<platform::ui::Button> imgButton;

 private:
  void layout();
  void layoutSubtitle();

  std::string error_;
  std::string imageName_;
  std::optional<std::string> subtitle_;
  std::function<void()> buttonAction_;
  platform::ui::Rect originalImageFrame_;
};

/// Fits `image`'s aspect inside `box` (the longer side fills it) and centres it there.
platform::ui::Rect fitImageInto(const platform::ui::Rect& box, platform::ui::Size image);

}  // namespace velkor

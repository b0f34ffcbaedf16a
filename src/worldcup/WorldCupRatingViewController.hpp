// A row of up to five stars showing a rarity or a level, put into another view through the
// class-level operations, which drop the controller once its view is in place: a new rating needs
// a new row. Alignment 0 lights from the left, 1 from the right, 2 from the middle outwards (an
// even count shifted half a star left so that it sits centred).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/ui/ImageView.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class WorldCupRatingViewController : public platform::ui::ViewController {
 public:
  enum Alignment { Left = 0, Right = 1, Centre = 2 };
  static constexpr const char* kYellowStar = "WC_StarYellow.png";
  static constexpr const char* kGrayStar = "WC_StarGray.png";

  static void createAndAddToView(platform::ui::View& view, int rating, int alignment = Left,
                                 const std::string& starName = kYellowStar);

  explicit WorldCupRatingViewController(int alignment, std::string starName = kYellowStar);
  std::string className() const override { return "WorldCupRatingViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  void setRating(int rating);
  int rating() const { return rating_; }
  int alignment() const { return alignment_; }
  void addToView(platform::ui::View& target);
  void updateRating();

  /// The order the stars light in (indices of `imgStar1` … `imgStar5`, 0-based).
  static std::array<int, 5> starOrder(int alignment);

  std::array<std::shared_ptr<platform::ui::ImageView>, 5> stars;

 private:
  int rating_ = 0;
  int alignment_;
  std::string starName_;
};

}  // namespace velkor

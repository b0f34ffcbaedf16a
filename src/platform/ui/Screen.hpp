// The device the UI runs as: its size in points, pixels per point and idiom (phone or tablet).
// The program chooses one at start (a four-inch phone, 568×320 at 2×, by default); interface
// files pick their variant from it.
#pragma once

#include "platform/ui/Geometry.hpp"

namespace velkor::platform::ui {

enum class UserInterfaceIdiom { Phone, Pad };

class Screen {
 public:
  Screen() = default;
  Screen(Size points, double scale, UserInterfaceIdiom idiom) : points_(points), scale_(scale), idiom_(idiom) {}
  static Screen fourInchPhone() { return Screen({568, 320}, 2, UserInterfaceIdiom::Phone); }
  static Screen phone() { return Screen({480, 320}, 2, UserInterfaceIdiom::Phone); }
  static Screen tablet() { return Screen({1024, 768}, 1, UserInterfaceIdiom::Pad); }

  /// The screen the program runs as.
  static Screen& main();
  static void setMain(const Screen& screen) { main() = screen; }

  Rect bounds() const { return Rect(Point{}, points_); }
  double scale() const { return scale_; }
  UserInterfaceIdiom idiom() const { return idiom_; }
  /// A phone whose longer side is 568 points.
  bool isFourInch() const {
    return idiom_ == UserInterfaceIdiom::Phone && std::max(points_.width, points_.height) == 568;
  }

 private:
  Size points_{568, 320};
  double scale_ = 2;
  UserInterfaceIdiom idiom_ = UserInterfaceIdiom::Phone;
};

}  // namespace velkor::platform::ui

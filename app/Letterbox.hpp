// How the phone's screen (568×320 points) sits in a picture of any pixel size: scaled to fit,
// centred, with black bars on the two sides that are too long.
#pragma once

namespace velkor {

class Letterbox {
 public:
  static constexpr double kPointsWide = 568;
  static constexpr double kPointsHigh = 320;

  Letterbox(int pixelWidth, int pixelHeight);

  /// Pixels per point.
  double scale() const { return scale_; }
  /// The phone screen's rectangle in pixels, from the picture's top-left corner.
  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return kPointsWide * scale_; }
  double height() const { return kPointsHigh * scale_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

  /// The phone screen's rectangle as a GL viewport: whole pixels, origin at the picture's bottom-left.
  struct PixelRect {
    int x, y, width, height;
  };
  PixelRect glViewport() const;

  /// A pixel position of the picture (top-left origin) in points of the phone screen.
  void toPoints(double px, double py, double& x, double& y) const;
  /// Whether a point lies on the phone screen (not on a bar).
  static bool onScreen(double x, double y) { return x >= 0 && y >= 0 && x < kPointsWide && y < kPointsHigh; }

 private:
  int pixelWidth_;
  int pixelHeight_;
  double scale_;
  double left_;
  double top_;
};

}  // namespace velkor

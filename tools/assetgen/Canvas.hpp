// Drawing helpers over Cairo shared by the generators: an RGBA canvas written as PNG.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

namespace velkor::assetgen {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Writes the canvas as a PNG (straight alpha, as PNG stores it); throws on failure.
  void save(const std::filesystem::path& file) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

/// Adds a closed rectangle with corners of radius `r` to the current path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace velkor::assetgen

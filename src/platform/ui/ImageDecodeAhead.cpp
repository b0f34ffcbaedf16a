#include "platform/ui/ImageDecodeAhead.hpp"

#include <vector>

#include "platform/ui/Image.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {
namespace {

// The renderer's own test for a view it leaves out, so no picture is decoded for a view that
// will not be drawn.
void collect(const View& view, float parentAlpha, std::vector<const Image*>& images) {
  if (view.isHidden()) return;
  const LayerState& layer = view.layerState();
  const float alpha = parentAlpha * static_cast<float>(layer.opacity ? *layer.opacity : view.presentation().alpha);
  if (alpha <= 0.002f) return;
  view.imagesToDraw(images);
  for (const auto& sub : view.subviews()) collect(*sub, alpha, images);
}

}  // namespace

std::size_t ImageDecodeAhead::start(const View& root) {
  std::vector<const Image*> images;
  collect(root, 1, images);
  std::size_t started = 0;
  for (const Image* image : images) started += image->decodeAhead() ? 1 : 0;
  return started;
}

}  // namespace velkor::platform::ui

// The catalogue's colours (0 to 255 a channel) as the UI draws them.
#pragma once

#include "fest/FestResourcesFactory.hpp"
#include "platform/ui/Color.hpp"

namespace velkor {

inline platform::ui::Color festColor(const FestResourcesFactory::Rgb& rgb) {
  return platform::ui::Color::rgba(static_cast<float>(rgb.red) / 255.f, static_cast<float>(rgb.green) / 255.f,
                                   static_cast<float>(rgb.blue) / 255.f);
}

}  // namespace velkor

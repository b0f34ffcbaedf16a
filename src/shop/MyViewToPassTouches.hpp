// A view whose own empty area lets touches through to the views behind it; its subviews still
// take theirs.
#pragma once

#include "platform/ui/View.hpp"

namespace velkor {

class MyViewToPassTouches : public platform::ui::View {
 public:
  using View::View;
  View* hitTest(platform::ui::Point point) override;
};

}  // namespace velkor

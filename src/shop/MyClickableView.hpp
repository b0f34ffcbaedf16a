// The containers the card row's drag recogniser searches for pressable buttons: a
// `MyClickableView` holds buttons directly; a `MyClickableViewParent` holds clickable views (or one
// more level of parents). Both are plain views; the interface files place them.
#pragma once

#include "platform/ui/View.hpp"

namespace velkor {

class MyClickableView : public platform::ui::View {
 public:
  using View::View;
};

class MyClickableViewParent : public platform::ui::View {
 public:
  using View::View;
};

}  // namespace velkor

#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"

namespace velkor {

ChooseLoginTypeViewController& ChooseLoginTypeViewController::sharedChooseLoginTypeViewController() {
  static auto* chooser = new ChooseLoginTypeViewController();
  return *chooser;
}

}  // namespace velkor

#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"

#include "shell/support/ApplicationInstance.hpp"

namespace velkor {

ChooseLoginTypeViewController& ChooseLoginTypeViewController::sharedChooseLoginTypeViewController() {
  return ApplicationInstance<ChooseLoginTypeViewController>::get();
}

}  // namespace velkor

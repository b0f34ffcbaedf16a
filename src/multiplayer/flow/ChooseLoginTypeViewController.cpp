#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"

#include "common/ApplicationInstance.hpp"

namespace velkor {

ChooseLoginTypeViewController& ChooseLoginTypeViewController::sharedChooseLoginTypeViewController() {
  return ApplicationInstance<ChooseLoginTypeViewController>::get();
}

}  // namespace velkor

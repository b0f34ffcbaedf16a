#include "shell/base/MenuServices.hpp"

#include "shell/support/ApplicationInstance.hpp"

namespace velkor {

namespace {
std::string filled(std::string mask, const std::string& storeId) {
  const auto at = mask.find("%s");
  if (at != std::string::npos) mask.replace(at, 2, storeId);
  return mask;
}
}  // namespace

std::string MenuServices::storeLinkFor(const std::string& storeId) const { return filled(storeLinkMask, storeId); }

std::string MenuServices::ratingLink() const {
  return filled(ratingLinkMask, paidEdition ? paidEditionStoreId : freeEditionStoreId);
}

MenuServices& MenuServices::shared() { return ApplicationInstance<MenuServices>::get(); }

}  // namespace velkor

/*
 * Passes the menus' questions about store pages, the rating page and the paid edition's id on to
 * LinksManager, and reaches the application's own MenuServices through ApplicationInstance.
 */
#include "shell/base/MenuServices.hpp"

#include "shell/base/LinksManager.hpp"
#include "shell/support/ApplicationInstance.hpp"

namespace velkor {

std::string MenuServices::storeLinkFor(const std::string& storeId) const {
  return LinksManager::getStoreLinkForAppId(storeId);
}

std::string MenuServices::ratingLink() const { return LinksManager::getRatingLink(paidEdition); }

std::string MenuServices::paidEditionStoreId() const { return LinksManager::appStoreId(true); }

MenuServices& MenuServices::shared() { return ApplicationInstance<MenuServices>::get(); }

}  // namespace velkor

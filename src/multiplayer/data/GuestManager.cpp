#include "multiplayer/data/GuestManager.hpp"

#include <random>

#include "common/ApplicationInstance.hpp"
#include "common/OrbSecureUDID.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/gamecenter/GameCenter.hpp"

namespace velkor {

namespace {
constexpr const char* kGuestPrefix = "Guest_";
}

GuestManager::GuestManager(Collaborators collaborators)
    : c_(std::move(collaborators)),
      file_((c_.documents.empty() ? platform::Paths::shared().documents() : c_.documents) / kFileName) {
  load();
}

GuestManager& GuestManager::sharedGuestManager() { return ApplicationInstance<GuestManager>::get(); }

std::string GuestManager::createNewGuestName() {
  static std::mutex mutex;
  static std::mt19937 random{std::random_device{}()};
  std::lock_guard lock(mutex);
  return kGuestPrefix + std::to_string(std::uniform_int_distribution<int>(0, 99998)(random));
}

std::optional<std::string> GuestManager::alias() const {
  std::optional<std::string> alias;
  if (c_.gameCenterAlias) {
    alias = c_.gameCenterAlias();
  } else {
    const auto player = platform::GameCenter::shared().localPlayer();
    if (player.authenticated) alias = player.alias;
  }
  if (alias && alias->empty()) alias.reset();
  return alias;
}

std::string GuestManager::adjustName(const std::string& name) const {
  if (name.rfind(kGuestPrefix, 0) != 0) return name;
  return alias().value_or(name);
}

bool GuestManager::isCurrentlyLoggedIn() const {
  std::lock_guard lock(lock_);
  return userId_.has_value();
}

std::optional<std::string> GuestManager::getGuestId() const {
  std::lock_guard lock(lock_);
  return userId_;
}

std::string GuestManager::getGuestName() {
  std::lock_guard lock(lock_);
  if (userId_) {
    std::string adjusted = adjustName(userName_);
    if (adjusted != userName_) {
      userName_ = std::move(adjusted);
      saveLocked();
    }
  }
  return userName_;
}

void GuestManager::setGuestName(const std::optional<std::string>& name) {
  if (!name) return;
  std::lock_guard lock(lock_);
  userName_ = *name;
  saveLocked();
}

bool GuestManager::logIn() {
  const auto device = c_.deviceIdentifier ? c_.deviceIdentifier() : OrbSecureUDID::identifier();
  if (!device || device->empty()) return false;
  std::lock_guard lock(lock_);
  userId_ = "b" + *device;
  saveLocked();
  return true;
}

bool GuestManager::logOut() {
  std::lock_guard lock(lock_);
  userId_.reset();
  saveLocked();
  return true;
}

void GuestManager::save() {
  std::lock_guard lock(lock_);
  saveLocked();
}

void GuestManager::saveLocked() {
  platform::PlistValue::Dictionary d;
  d["userName"] = userName_;
  if (userId_ && userId_->size() >= 3) d["userId"] = *userId_;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  (void)platform::PropertyList::writeFile(file_, platform::PlistValue(std::move(d)), platform::PropertyList::Format::Xml);
}

void GuestManager::load() {
  std::lock_guard lock(lock_);
  userId_.reset();
  const auto read = platform::PropertyList::readFile(file_);
  const bool readable = read && read->type() == platform::PlistValue::Type::Dictionary;
  if (readable && (*read)["userId"].type() == platform::PlistValue::Type::String) {
    userId_ = (*read)["userId"].stringValue();
  }
  if (readable && (*read)["userName"].type() == platform::PlistValue::Type::String) {
    userName_ = adjustName((*read)["userName"].stringValue());
  } else {
    userName_ = alias().value_or(createNewGuestName());
  }
}

}  // namespace velkor

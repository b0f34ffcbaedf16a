#include "social/VelkorCloud.hpp"

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"

namespace velkor {

namespace {

constexpr const char* kBikes = "bikes";

}  // namespace

void VelkorCloud::restore() {
  if (context_.file.empty()) return;
  auto saved = platform::PropertyList::readFile(context_.file);
  if (!saved || !saved->is(platform::PlistValue::Type::Dictionary)) return;
  for (const auto& [collection, entries] : saved->dictionaryValue()) {
    if (!entries.is(platform::PlistValue::Type::Dictionary)) continue;
    for (const auto& [item, uploaded] : entries.dictionaryValue()) {
      items_[collection].insert(item);
      if (uploaded.boolValue()) uploaded_[collection].insert(item);
    }
  }
}

void VelkorCloud::save() const {
  if (context_.file.empty()) return;
  platform::PlistValue::Dictionary root;
  for (const auto& [collection, items] : items_) {
    platform::PlistValue::Dictionary entries;
    const auto up = uploaded_.find(collection);
    for (const std::string& item : items) entries[item] = up != uploaded_.end() && up->second.count(item) > 0;
    root[collection] = std::move(entries);
  }
  std::error_code ignored;
  std::filesystem::create_directories(context_.file.parent_path(), ignored);
  // A failed write loses nothing that the next earned item or sync would not write again.
  (void)platform::PropertyList::writeFile(context_.file, platform::PlistValue(std::move(root)),
                                          platform::PropertyList::Format::Binary);
}

void VelkorCloud::safeIncludeItems(const std::vector<std::string>& items, const std::string& collection) {
  std::set<std::string>& held = items_[collection];
  const std::size_t before = held.size();
  held.insert(items.begin(), items.end());
  if (held.size() != before) save();
}

void VelkorCloud::earnedItem(const std::string& item, const std::string& fromCollection) {
  items_[fromCollection].insert(item);
  uploaded_[fromCollection].erase(item);
  save();
}

void VelkorCloud::facebookLoginFinished(bool success) {
  if (success && syncsOnLogin_) sync();
}

bool VelkorCloud::isUploaded(const std::string& item, const std::string& collection) const {
  const auto it = uploaded_.find(collection);
  return it != uploaded_.end() && it->second.count(item) > 0;
}

void VelkorCloud::sync() {
  ++syncs_;
  const std::string user = context_.loggedInUser ? context_.loggedInUser() : std::string();
  if (user.empty() || !context_.remote.download) return;
  const std::optional<Collections> record = context_.remote.download(user);
  if (!record) return;
  bool recovered = false;
  for (const auto& [collection, items] : *record) {
    for (const std::string& item : items) {
      recovered |= items_[collection].insert(item).second;
      uploaded_[collection].insert(item);
    }
  }
  bool behind = false;
  for (const auto& [collection, items] : items_) {
    for (const std::string& item : items) behind |= !isUploaded(item, collection);
  }
  if (behind && context_.remote.upload && context_.remote.upload(user, items_)) uploaded_ = items_;
  save();
  const std::set<std::string>& bikes = items_[kBikes];
  const std::vector<std::string> names(bikes.begin(), bikes.end());
  for (CloudProtocol* subscriber : subscribers_) {
    if (subscriber) subscriber->acquiredItems(names, kBikes, recovered);
  }
}

}  // namespace velkor

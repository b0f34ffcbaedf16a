/*
 * Keeps named collections of items, each item with a flag telling whether the cloud has it, and
 * moves them to and from the cloud and the archive. A download adds the cloud's items as synced,
 * and an upload sends the unsynced ones and marks them when the cloud confirms. Both directions
 * change the same dictionary through addItem, and their answers are ignored once the synchronizer
 * is gone.
 */
#include "social/OrbItemsSynchronizer.hpp"

#include "platform/foundation/KeyedArchiver.hpp"

namespace velkor {

namespace {
using platform::PlistValue;
constexpr const char* kItems = "items";
}  // namespace

platform::KeyedUnarchiver::AllowedClasses OrbItemsSynchronizer::allowedClasses() {
  return {platform::KeyedUnarchiver::allow<OrbItemsSynchronizer>(kClassName)};
}

// Overwrites the flag of an item already there, so passing false makes a synced item pending
// again; safeIncludeItems avoids that.
void OrbItemsSynchronizer::addItem(const std::string& item, const std::string& toCollection, bool alreadySynced) {
  itemDictionary_[toCollection][item] = alreadySynced;
}

void OrbItemsSynchronizer::safeIncludeItems(const std::vector<std::string>& items, const std::string& forCollection) {
  auto& collection = itemDictionary_[forCollection];
  // emplace leaves an existing entry alone: with "a" already synced, including "a" and "b" keeps
  // "a" synced and adds only "b" as pending.
  for (const auto& item : items) collection.emplace(item, false);
}

// No value means an unknown collection, while a known one without items gives an empty list.
// safeIncludeItems with no items is enough to make a collection known.
std::optional<std::vector<std::string>> OrbItemsSynchronizer::itemsforCollection(const std::string& collection) const {
  const auto found = itemDictionary_.find(collection);
  if (found == itemDictionary_.end()) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& [name, synced] : found->second) names.push_back(name);
  return names;
}

bool OrbItemsSynchronizer::isSynced(const std::string& item, const std::string& collection) const {
  const auto found = itemDictionary_.find(collection);
  if (found == itemDictionary_.end()) return false;
  const auto it = found->second.find(item);
  return it != found->second.end() && it->second;
}

void OrbItemsSynchronizer::downloadWithCloud(const std::shared_ptr<OrbDataSyncClient>& cloud,
                                             const OrbDataSyncClient::Client& httpClient, Completion completionBlock) {
  // The callbacks capture a bare this, so they first check that lifetime_ still exists.
  std::weak_ptr<const int> alive = lifetime_;
  cloud->requestItemsWithClient(
      httpClient,
      [this, alive, completionBlock](const std::optional<platform::Json>& answer) {
        if (alive.expired()) return;
        if (answer && answer->isObject()) {
          for (const std::string& collection : answer->keys()) {
            const platform::Json list = (*answer)[collection];
            if (!list.isArray()) continue;
            // Set by any non-empty list and not cleared here when a later download brings nothing.
            if (list.size() > 0) recoveredItems_ = true;
            for (const platform::Json& item : list.elements()) {
              if (item.isString()) addItem(item.stringValue(), collection, true);
            }
          }
        }
        // Runs for an unusable answer too, as it does on failure below, so it signals the end of
        // the download and not its success.
        if (completionBlock) completionBlock();
      },
      [alive, completionBlock] {
        if (!alive.expired() && completionBlock) completionBlock();
      });
}

void OrbItemsSynchronizer::uploadWithCloud(const std::shared_ptr<OrbDataSyncClient>& cloud,
                                           const OrbDataSyncClient::Client& httpClient, Completion completionBlock) {
  // A snapshot: items added while the request is under way are not in it and stay pending for the
  // next upload.
  Items pending;
  for (const auto& [collection, items] : itemDictionary_) {
    for (const auto& [item, synced] : items) {
      if (!synced) pending[collection][item] = false;
    }
  }
  std::weak_ptr<const int> alive = lifetime_;
  for (const auto& [collection, items] : pending) {
    std::vector<std::string> names;
    for (const auto& [item, synced] : items) names.push_back(item);
    cloud->addItems(names, collection, httpClient, [this, alive, pending, completionBlock](bool success) {
      if (alive.expired()) return;
      if (success) {
        for (const auto& [c, its] : pending) {
          for (const auto& [item, synced] : its) addItem(item, c, true);
        }
      }
      if (completionBlock) completionBlock();
    });
  }
}

void OrbItemsSynchronizer::encode(platform::KeyedArchiver& archiver) const {
  PlistValue::Dictionary collections;
  for (const auto& [collection, items] : itemDictionary_) {
    PlistValue::Dictionary flags;
    for (const auto& [item, synced] : items) flags[item] = PlistValue(synced);
    collections[collection] = PlistValue(std::move(flags));
  }
  archiver.encode(kItems, PlistValue(std::move(collections)));
}

bool OrbItemsSynchronizer::decode(platform::KeyedUnarchiver& unarchiver) {
  const PlistValue items = unarchiver.decode(kItems);
  // A missing key is an archive without items and succeeds with nothing loaded; a value of another
  // type fails.
  if (!items.is(PlistValue::Type::Dictionary)) return items.isNone();
  for (const auto& [collection, flags] : items.dictionaryValue()) {
    if (!flags.is(PlistValue::Type::Dictionary)) continue;
    // Merges into what is already held: archived flags replace equal names, and other items stay.
    for (const auto& [item, synced] : flags.dictionaryValue()) itemDictionary_[collection][item] = synced.boolValue();
  }
  return true;
}

}  // namespace velkor

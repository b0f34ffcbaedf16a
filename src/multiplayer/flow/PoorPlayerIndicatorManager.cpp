/*
 * Keeps two counts per user in memory, answers reads from them at once and lets the server's later
 * answers overwrite them through the two handle callbacks. Raising a count changes the local table
 * first and then tells the synchroniser. Each table has its own mutex; the two are never held
 * together, and neither is held while the synchroniser is called. The constructor fills both
 * tables from the file.
 */
#include "multiplayer/flow/PoorPlayerIndicatorManager.hpp"

#include <limits>

#include "common/ApplicationInstance.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/foundation/RandomSource.hpp"

namespace velkor {

namespace {

constexpr const char* kPoorPlayerKey = "poorPlayerIndicatorDictionary";
constexpr const char* kWinsErasedKey = "winsErasedIndicatorDictionary";

platform::PlistValue tableValue(const std::map<std::string, int>& table) {
  platform::PlistValue::Dictionary d;
  for (const auto& [id, count] : table) d[id] = static_cast<std::int64_t>(count);
  return platform::PlistValue(std::move(d));
}

// A value that is not a dictionary gives an empty table.
std::map<std::string, int> tableOf(const platform::PlistValue& value) {
  std::map<std::string, int> table;
  if (!value.is(platform::PlistValue::Type::Dictionary)) return table;
  for (const auto& [id, count] : value.dictionaryValue()) {
    // A damaged entry is left out rather than read as a huge or negative count.
    if (const auto n = count.integerIn(0, std::numeric_limits<int>::max())) table[id] = static_cast<int>(*n);
  }
  return table;
}

// Reads without inserting, as operator[] would; the caller holds the lock of the table it passes.
int lookup(const std::map<std::string, int>& table, const std::string& id) {
  const auto it = table.find(id);
  return it == table.end() ? 0 : it->second;
}

}  // namespace

PoorPlayerIndicatorManager& PoorPlayerIndicatorManager::sharedPoorPlayerIndicatorManager() {
  return ApplicationInstance<PoorPlayerIndicatorManager>::get();
}

PoorPlayerIndicatorManager::PoorPlayerIndicatorManager() : PoorPlayerIndicatorManager(Environment{}) {}

// The path is worked out from env_, so env_ must stay declared before file_ in the class.
PoorPlayerIndicatorManager::PoorPlayerIndicatorManager(Environment environment)
    : env_(std::move(environment)),
      file_((env_.documents.empty() ? platform::Paths::shared().documents() : env_.documents) / kFileName) {
  load();
}

GameSyncronizer& PoorPlayerIndicatorManager::syncronizer() const {
  return env_.syncronizer ? *env_.syncronizer : GameSyncronizer::sharedGameSyncronizer();
}

// The count is copied before the request goes out, so the server's answer shows only in a later
// call.
int PoorPlayerIndicatorManager::returnLevelOfPoorPlayerForUser(const std::string& userId) {
  const int cached = getCachedPoorPlayerIndicator(userId);
  requestNewPoorPlayerForUser(userId);
  return cached;
}

int PoorPlayerIndicatorManager::getCachedPoorPlayerIndicator(const std::string& userId) const {
  std::lock_guard lock(poorLock_);
  return lookup(poorPlayer_, userId);
}

void PoorPlayerIndicatorManager::increasePoorPlayerCountFor(const std::string& userId) {
  if (userId.empty()) return;
  {
    // The lock ends with this block because save() takes poorLock_ again, and a std::mutex locked
    // twice by one thread would hang.
    std::lock_guard lock(poorLock_);
    poorPlayer_[userId] = lookup(poorPlayer_, userId) + 1;
  }
  save();
  requestIncreasePoorPlayerCount(userId);
}

void PoorPlayerIndicatorManager::requestNewPoorPlayerForUser(const std::string& userId) {
  syncronizer().requestUserBadPlayerIndicator(userId, this);
}

void PoorPlayerIndicatorManager::requestIncreasePoorPlayerCount(const std::string& userId) {
  syncronizer().increaseBadPlayerIndicator(userId);
}

// The server's value replaces the local one instead of adding to it: a cached 3 answered with 5
// becomes 5, and answered with 0 stays 3.
void PoorPlayerIndicatorManager::handleGotBadIndicator(int value, const std::string& userId) {
  if (userId.empty() || value < 1) return;
  std::lock_guard lock(poorLock_);
  poorPlayer_[userId] = value;
}

int PoorPlayerIndicatorManager::getWinsErasedForUser(const std::string& userId) {
  // The optional tells a missing entry from a stored 0. A missing one is requested on every read,
  // a stored 0 only when shouldUpdateValue() says so; both return 0.
  std::optional<int> cached;
  {
    std::lock_guard lock(erasedLock_);
    if (const auto it = winsErased_.find(userId); it != winsErased_.end()) cached = it->second;
  }
  if (!cached || shouldUpdateValue()) requestWinsErasedForUser(userId);
  return cached.value_or(0);
}

void PoorPlayerIndicatorManager::requestWinsErasedForUser(const std::string& userId) {
  syncronizer().requesIndicator(kWinsErasedCounter, userId, this);
}

void PoorPlayerIndicatorManager::handleIndicatorKey(const std::string& name, int value, const std::string& userId) {
  if (name != kWinsErasedCounter || value < 0) return;
  std::lock_guard lock(erasedLock_);
  winsErased_[userId] = value;
}

void PoorPlayerIndicatorManager::addWinsErased(int count, const std::string& userId) {
  bool known = false;
  {
    std::lock_guard lock(erasedLock_);
    // Must be read before the next line, which creates the entry and would make every user look
    // known.
    known = winsErased_.count(userId) > 0;
    winsErased_[userId] = lookup(winsErased_, userId) + count;
  }
  // For a user not cached yet, adding 3 puts 3 in the local table; if the server held 10, the read
  // queued after this increase brings back 13.
  syncronizer().increaseIndicator(kWinsErasedCounter, count, userId);
  // Asked only after the increase, on the same serial queue: a read queued before it would answer
  // the old server count and put the local one back below the wins just erased.
  if (!known || shouldUpdateValue()) requestWinsErasedForUser(userId);
}

bool PoorPlayerIndicatorManager::shouldUpdateValue() {
  platform::RandomSource& random = env_.random ? *env_.random : platform::RandomSource::shared();
  // Draws of 0 to 39 ask the server and 40 to 99 do not.
  return random.uniform(100) < static_cast<std::uint32_t>(kRefreshPercent);
}

// Copies each table under its own lock, one after the other, and writes the file with neither
// held, so slow storage does not block readers. A failure to make the folder or write the file is
// ignored; the tables in memory stay as they are.
void PoorPlayerIndicatorManager::save() {
  platform::PlistValue::Dictionary d;
  {
    std::lock_guard lock(poorLock_);
    d[kPoorPlayerKey] = tableValue(poorPlayer_);
  }
  {
    std::lock_guard lock(erasedLock_);
    d[kWinsErasedKey] = tableValue(winsErased_);
  }
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  (void)platform::PropertyList::writeFile(file_, platform::PlistValue(std::move(d)), platform::PropertyList::Format::Xml);
}

// Without a readable dictionary at the root both tables stay untouched. A key that is present
// replaces its whole table, and an absent key leaves its table alone.
void PoorPlayerIndicatorManager::load() {
  const auto read = platform::PropertyList::readFile(file_);
  if (!read || !read->is(platform::PlistValue::Type::Dictionary)) return;
  if (read->contains(kPoorPlayerKey)) {
    std::lock_guard lock(poorLock_);
    poorPlayer_ = tableOf((*read)[kPoorPlayerKey]);
  }
  if (read->contains(kWinsErasedKey)) {
    std::lock_guard lock(erasedLock_);
    winsErased_ = tableOf((*read)[kWinsErasedKey]);
  }
}

}  // namespace velkor

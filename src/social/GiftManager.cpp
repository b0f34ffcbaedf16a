/*
 * Turns the player's pending app requests into gifts, hands them to the screens and has finished
 * requests deleted through the Facebook session. A received gift waits in requestCached_; using it
 * moves it to pendingExpirationGifts_ and puts its request id on giftsToDeleteList_, where the id
 * stays until a deletion succeeds or is answered with a 4xx. Each of these lists has its own
 * mutex, getters return copies, and the update notification is posted with no lock held. Callbacks
 * check lifetime_ first, because an answer can arrive after the manager is gone.
 */
#include "social/GiftManager.hpp"

#include <algorithm>

#include "common/ApplicationInstance.hpp"
#include "common/NetworkClock.hpp"
#include "config/VelkorAnalytics.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/GiftUtils.hpp"

namespace velkor {

namespace {

using platform::PlistValue;

// Compares by Gift's own equality, not by pointer, so two separate requests can count as the same
// gift.
bool containsEqual(const GiftManager::Gifts& gifts, const Gift& gift) {
  return std::any_of(gifts.begin(), gifts.end(), [&](const auto& g) { return *g == gift; });
}

}  // namespace

// The folder is settled before loading because both the archive lookup here and later calls to
// save() use it. The collaborators are attached after loading; decode() does not need them.
std::shared_ptr<GiftManager> GiftManager::make(Collaborators collaborators) {
  if (collaborators.documents.empty()) collaborators.documents = platform::Paths::shared().documents();
  auto manager = loadFromDisk<GiftManager>(collaborators.documents, kClassName, allowedClasses(), std::make_shared<GiftManager>());
  manager->c_ = std::move(collaborators);
  return manager;
}

GiftManager& GiftManager::getInstance() { return *ApplicationInstance<Instance>::get().manager; }

// The archive reader is given just these two classes; another class stored in the archive has to
// be added here before it can be read.
platform::KeyedUnarchiver::AllowedClasses GiftManager::allowedClasses() {
  return {platform::KeyedUnarchiver::allow<GiftManager>(kClassName), platform::KeyedUnarchiver::allow<Gift>(Gift::kClassName)};
}

DVXFacebookSessionWithCache& GiftManager::session() const {
  return c_.session ? *c_.session : DVXFacebookSessionWithCache::instance();
}

platform::RunLoop& GiftManager::loop() const { return c_.loop ? *c_.loop : platform::RunLoop::main(); }

double GiftManager::now() const { return c_.now ? c_.now() : NetworkClock::shared().currentTime(); }

double GiftManager::getTimeToExpireGift() const {
  return c_.giftPeriod ? c_.giftPeriod() : MultiplayerConfiguration::sharedMultiplayerConfiguration().timeToExpireTracks();
}

void GiftManager::save() { saveToDiskByFileName(c_.documents, kClassName, &loop().queue()); }

// Takes all three locks together through scoped_lock, which avoids deadlock whatever order other
// threads use. The failure count is kept and no notification is posted.
void GiftManager::reset() {
  std::scoped_lock lock(requestCachedLock_, pendingLock_, deleteListLock_);
  requestCached_.clear();
  pendingExpirationGifts_.clear();
  giftsToDeleteList_.clear();
}

void GiftManager::sendGift(std::int32_t type, const std::string& toUser, SendHandler handler) {
  send(type, toUser, std::nullopt, std::move(handler));
}

void GiftManager::sendGift(std::int32_t type, SendHandler handler) { send(type, std::nullopt, std::nullopt, std::move(handler)); }

void GiftManager::sendGiftWithTrackId(std::int32_t type, const std::optional<std::string>& trackId, SendHandler handler) {
  send(type, std::nullopt, trackId, std::move(handler));
}

// All public send variants end here. With toUser the request goes to that one friend, otherwise
// through the general request. The handler's `sent` is true only if the dialog returned a query,
// so it can be false with no error set.
void GiftManager::send(std::int32_t type, const std::optional<std::string>& toUser,
                       const std::optional<std::string>& trackId, SendHandler handler) {
  if (analytics) analytics->sendCustomLevelGiftWithSource(type);
  const std::string message = GiftUtils::getMessageForGiftType(type);
  const std::string data = Gift::dataToGiftByType(type, trackId);
  auto done = [handler](const std::optional<std::string>& query, const std::optional<platform::FacebookError>& error) {
    if (handler) handler(query.has_value(), error);
  };
  auto helper = DVXFacebookDialogHelper::make(c_.dialogs);
  if (toUser) {
    helper->sendRequest(message, data, *toUser, done);
  } else {
    helper->sendGeneralRequest(message, data, 1, done);
  }
}

// Fetches the pending requests and replaces the cached gifts with the new ones. On an error the
// cache and the delete list stay as they were, and the handler gets no gifts.
void GiftManager::receiveAllPendingGiftsWithCompletionHandler(ReceiveHandler handler) {
  std::weak_ptr<const int> alive = lifetime_;
  session().requestAppRequestToCurrentUserWithCompletionHandler(
      [this, alive, handler](const platform::Json& result, const std::optional<platform::FacebookError>& error) {
        if (alive.expired()) return;
        if (error) {
          if (handler) handler(std::nullopt, error);
          return;
        }
        // Must come before the snapshot of used gifts: a gift whose period has ended would
        // otherwise still make a newly sent equal one a duplicate.
        refreshExpiredGifts();
        const Gifts used = getPendingExpirationGifts();
        Gifts received;
        std::vector<std::string> duplicates;
        for (const platform::Json& request : result["data"].elements()) {
          auto gift = Gift::deserializeGiftUnit(request);
          // Facebook may still return a request whose deletion is outstanding; skipping ids on the
          // delete list keeps a gift already used from showing up again.
          if (!gift || isOnDeleteList(gift->appRequestId())) continue;
          // The first of several equal gifts wins. If A is in its used period and the answer
          // brings A, B and B, then the A and the second B go to the delete list and `received`
          // holds one B.
          if (containsEqual(used, *gift) || containsEqual(received, *gift)) {
            duplicates.push_back(gift->appRequestId());
          } else {
            received.push_back(gift);
          }
        }
        for (const auto& id : duplicates) addRequestIdToDeleteList(id, false);
        // Asks for every id on the list, not just the new duplicates, so ids left from failed
        // attempts or loaded from disk get another try.
        deleteGifts();
        {
          std::lock_guard lock(requestCachedLock_);
          // Replaces the cache instead of merging, so gifts whose requests are no longer in the
          // answer disappear.
          requestCached_ = received;
        }
        // Posted after the lock is released, because an observer that calls getRequestCached() at
        // once would block on the same mutex.
        postUpdated();
        if (handler) handler(received, std::nullopt);
      });
}

// The vector is a copy, but its elements are shared: a Gift changed through it changes for the
// manager too.
GiftManager::Gifts GiftManager::getRequestCached() const {
  std::lock_guard lock(requestCachedLock_);
  return requestCached_;
}

GiftManager::Gifts GiftManager::getRequestsCachedByGift(std::int32_t type) const {
  std::lock_guard lock(requestCachedLock_);
  Gifts out;
  for (const auto& g : requestCached_) {
    if (g->type() == type) out.push_back(g);
  }
  return out;
}

GiftManager::Gifts GiftManager::getPendingExpirationGifts() const {
  std::lock_guard lock(pendingLock_);
  return pendingExpirationGifts_;
}

std::vector<std::string> GiftManager::giftsToDeleteList() const {
  std::lock_guard lock(deleteListLock_);
  return giftsToDeleteList_;
}

bool GiftManager::isOnDeleteList(const std::string& requestId) const {
  std::lock_guard lock(deleteListLock_);
  return std::find(giftsToDeleteList_.begin(), giftsToDeleteList_.end(), requestId) != giftsToDeleteList_.end();
}

// Marks a request as finished and takes its gift out of the received ones. It only records the id;
// the request to Facebook goes out with deleteGifts(). The locks are taken one after another,
// never nested.
void GiftManager::addRequestIdToDeleteList(const std::string& requestId, bool giftUsed) {
  {
    std::lock_guard lock(deleteListLock_);
    if (std::find(giftsToDeleteList_.begin(), giftsToDeleteList_.end(), requestId) == giftsToDeleteList_.end()) {
      giftsToDeleteList_.push_back(requestId);
    }
  }
  std::shared_ptr<Gift> found;
  {
    std::lock_guard lock(requestCachedLock_);
    const auto it = std::find_if(requestCached_.begin(), requestCached_.end(),
                                 [&](const auto& g) { return g->appRequestId() == requestId; });
    // An id with no cached gift, such as a duplicate just fetched, is recorded without a
    // notification, since the visible lists have not changed.
    if (it == requestCached_.end()) return;
    found = *it;
    requestCached_.erase(it);
  }
  // The time stamp set here starts the gift period that refreshExpiredGifts() measures. A gift
  // dropped unused does not enter the pending list.
  if (giftUsed) {
    found->markAsUsed(now());
    std::lock_guard lock(pendingLock_);
    pendingExpirationGifts_.push_back(found);
  }
  postUpdated();
}

void GiftManager::deleteGifts() {
  // Loops over a copy, as deleteFinished() may remove ids from the real list while the loop runs.
  for (const std::string& id : giftsToDeleteList()) deleteOne(id);
}

// Queues one deletion. `alive` is checked at every hop (queue, timer, answer), as the manager may
// be destroyed between any two of them.
void GiftManager::deleteOne(const std::string& requestId) {
  std::weak_ptr<const int> alive = lifetime_;
  deleteQueue_->addOperation([this, alive, requestId] {
    if (alive.expired()) return;
    auto ask = [this, alive, requestId] {
      if (alive.expired()) return;
      session().deleteAppRequestWithId(requestId, [this, alive, requestId](const std::optional<platform::FacebookError>& error) {
        if (!alive.expired()) deleteFinished(requestId, error);
      });
    };
    // Worked out when the operation runs, not when it is queued, so failures from earlier
    // deletions count: three in a row give 6 s, fifteen give the 30 s maximum.
    const double wait = kBackOffPerFailure * failures_.load();
    if (wait <= 0) {
      ask();
      return;
    }
    // The wait is a timer of the run loop, so nothing sleeps and a quitting game does not wait for
    // it; the request then goes out from this queue, where its answer comes back.
    loop().after(wait, loop().queue(), [this, alive, ask] {
      if (!alive.expired()) deleteQueue_->addOperation(ask);
    });
  });
}

// A success ends the back-off. Any error raises it, including a 4xx, which also drops the id.
// After other errors, such as a 503, the id stays listed for the next deleteGifts(); nothing is
// retried from here.
void GiftManager::deleteFinished(const std::string& requestId, const std::optional<platform::FacebookError>& error) {
  if (!error) {
    failures_ = 0;
    removeFromDeleteList(requestId);
    return;
  }
  int seen = failures_.load();
  // The compare-exchange loop adds one and applies the cap as a single atomic step. When another
  // thread got in between, `seen` is reloaded and the sum is done again, so the count never passes
  // kMaxFailures.
  while (!failures_.compare_exchange_weak(seen, std::min(seen + 1, kMaxFailures))) {
  }
  // A 4xx answer will not change by asking again (the request is gone or not ours).
  if (error->httpStatus >= 400 && error->httpStatus <= 499) removeFromDeleteList(requestId);
}

void GiftManager::removeFromDeleteList(const std::string& requestId) {
  std::lock_guard lock(deleteListLock_);
  giftsToDeleteList_.erase(std::remove(giftsToDeleteList_.begin(), giftsToDeleteList_.end(), requestId),
                           giftsToDeleteList_.end());
}

void GiftManager::refreshExpiredGifts() {
  // Period and time are read before locking, so no collaborator is called under pendingLock_ and
  // every gift is judged against the same moment.
  const double period = getTimeToExpireGift();
  const double t = now();
  std::lock_guard lock(pendingLock_);
  std::erase_if(pendingExpirationGifts_, [&](const auto& g) { return g->isExpired(period, t); });
}

// Clears only the local copy. The ids are not put on the delete list, so the next fetch can bring
// the same gifts back.
void GiftManager::removeAllCachedRequests() {
  {
    std::lock_guard lock(requestCachedLock_);
    requestCached_.clear();
  }
  postUpdated();
}

void GiftManager::postUpdated() {
  if (c_.notifications) {
    c_.notifications->post(kGiftUpdatedCachedNotification);
  } else {
    platform::NotificationCenter::defaultCenter().post(kGiftUpdatedCachedNotification);
  }
}

void GiftManager::encode(platform::KeyedArchiver& archiver) const {
  AbstractFileSaver::encode(archiver);
  archiver.encodeObjects("pendingExpirationGifts", getPendingExpirationGifts());
  PlistValue::Array ids;
  for (const auto& id : giftsToDeleteList()) ids.emplace_back(id);
  archiver.encode("giftsToDeleteList", PlistValue(std::move(ids)));
}

// Reads both lists into locals first, then replaces the members under both locks, so no reader
// sees a new list beside an old one. Entries in the id array that are not strings are skipped.
bool GiftManager::decode(platform::KeyedUnarchiver& unarchiver) {
  if (!AbstractFileSaver::decode(unarchiver)) return false;
  Gifts used = unarchiver.decodeObjects<Gift>("pendingExpirationGifts");
  std::vector<std::string> ids;
  for (const auto& id : unarchiver.decode("giftsToDeleteList").arrayValue()) {
    if (id.is(PlistValue::Type::String)) ids.push_back(id.stringValue());
  }
  std::scoped_lock lock(pendingLock_, deleteListLock_);
  pendingExpirationGifts_ = std::move(used);
  giftsToDeleteList_ = std::move(ids);
  return !unarchiver.error();
}

}  // namespace velkor

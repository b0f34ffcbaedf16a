/*
 * Fills the recipient set from an asynchronous Graph request whose callback holds only a weak
 * pointer to the cache's `alive_`, and so does nothing once that pointer is gone.
 */
#include "platform/facebook/FacebookFrictionlessRecipientCache.hpp"

#include "platform/facebook/FacebookClient.hpp"

namespace velkor::platform {

void FacebookFrictionlessRecipientCache::prefetchAndCacheForSession() {
  // The cache may be dropped before the answer comes: the answer then finds nobody to fill.
  auto alive = std::make_shared<FacebookFrictionlessRecipientCache*>(this);
  // Storing the new pointer releases the previous one, so the answer to an earlier fetch still in
  // flight is dropped and only the latest fetch can fill the set.
  alive_ = alive;
  client_.startGraphRequest("me/frictionless_recipients", {}, "GET",
                            [weak = std::weak_ptr<FacebookFrictionlessRecipientCache*>(alive)](
                                const Json& result, const std::optional<FacebookError>& error) {
                              const auto cache = weak.lock();
                              if (!cache || error) return;
                              std::set<std::string> recipients;
                              // Entries whose id is not a string are skipped, and the set is
                              // replaced as a whole afterwards, so ids absent from the answer
                              // disappear.
                              for (const Json& entry : result["data"].elements()) {
                                if (entry["recipient_id"].isString()) recipients.insert(entry["recipient_id"].stringValue());
                              }
                              (*cache)->recipients_ = std::move(recipients);
                            });
}

}  // namespace velkor::platform

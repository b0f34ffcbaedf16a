// The players to whom app requests can be sent without a confirmation dialog: fetched from the
// Graph host ("me/frictionless_recipients") for an open session and kept until dropped.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velkor::platform {

class FacebookClient;

class FacebookFrictionlessRecipientCache {
 public:
  explicit FacebookFrictionlessRecipientCache(FacebookClient& client) : client_(client) {}

  /// Fetches the active session's recipients; a failed fetch keeps what was there.
  void prefetchAndCacheForSession();
  bool isFrictionlessRecipient(const std::string& facebookId) const { return recipients_.count(facebookId) > 0; }
  std::vector<std::string> recipientIDs() const { return {recipients_.begin(), recipients_.end()}; }
  void setRecipientIDs(const std::vector<std::string>& ids) { recipients_ = {ids.begin(), ids.end()}; }

 private:
  FacebookClient& client_;
  std::set<std::string> recipients_;
  std::shared_ptr<FacebookFrictionlessRecipientCache*> alive_;
};

}  // namespace velkor::platform

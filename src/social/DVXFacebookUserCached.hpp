// The cache's kinds of value and their freshness rule: an entry is fresh (1) while its age is at
// most the renew time, expired (2) once older than the expire time, and to be renewed (3) in
// between. The expire test comes first.
#pragma once

#include <memory>
#include <string>

#include "social/DVXFacebookUser.hpp"

namespace velkor {

enum DVXFacebookCacheState : int { kDVXCacheFresh = 1, kDVXCacheExpired = 2, kDVXCacheRenew = 3 };

class DVXFacebookCacheProtocol {
 public:
  virtual ~DVXFacebookCacheProtocol() = default;
  /// The state at `now` (seconds since the reference date, as `updatedAt`).
  virtual int getCacheStatedBasedOnExpireTime(double expireTime, double renewTime, double now) const = 0;

 protected:
  static int stateForAge(double age, double expireTime, double renewTime) {
    if (age > expireTime) return kDVXCacheExpired;
    if (age > renewTime) return kDVXCacheRenew;
    return kDVXCacheFresh;
  }
};

class DVXFacebookUserCached : public DVXFacebookUser, public DVXFacebookCacheProtocol {
 public:
  DVXFacebookUserCached(std::string profileId, std::string name, double createdAt, double updatedAt)
      : DVXFacebookUser(std::move(profileId), std::move(name)), createdAt_(createdAt), updatedAt_(updatedAt) {}

  double createdAt() const { return createdAt_; }
  double updatedAt() const { return updatedAt_; }
  int getCacheStatedBasedOnExpireTime(double expireTime, double renewTime, double now) const override {
    return stateForAge(now - updatedAt_, expireTime, renewTime);
  }
  std::string description() const { return "Profile ID: " + profileId() + " Name: " + name(); }

  /// A placeholder for a user the cache does not hold.
  static std::shared_ptr<DVXFacebookUserCached> userExpiredWithId(const std::string& profileId);

 private:
  double createdAt_;
  double updatedAt_;
};

/// Always expired.
class DVXExpiredUser final : public DVXFacebookUserCached {
 public:
  explicit DVXExpiredUser(std::string profileId) : DVXFacebookUserCached(std::move(profileId), "", 0, 0) {}
  int getCacheStatedBasedOnExpireTime(double, double, double) const override { return kDVXCacheExpired; }
};

inline std::shared_ptr<DVXFacebookUserCached> DVXFacebookUserCached::userExpiredWithId(const std::string& profileId) {
  return std::make_shared<DVXExpiredUser>(profileId);
}

}  // namespace velkor

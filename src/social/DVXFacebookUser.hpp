// One Facebook user as the game's Facebook module hands it out: an id (always text) and a name.
// The cache's kinds extend it (DVXFacebookCacheTypes.hpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velkor {

class DVXFacebookUser {
 public:
  DVXFacebookUser(std::string profileId, std::string name) : profileId_(std::move(profileId)), name_(std::move(name)) {}
  virtual ~DVXFacebookUser() = default;

  const std::string& profileId() const { return profileId_; }
  const std::string& name() const { return name_; }

 private:
  std::string profileId_;
  std::string name_;
};

using DVXFacebookUserList = std::vector<std::shared_ptr<DVXFacebookUser>>;

}  // namespace velkor

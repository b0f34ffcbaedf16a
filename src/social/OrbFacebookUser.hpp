// The small user record every caller of the Facebook manager shares: a Facebook id (or a guest id
// starting with "b"), a display name and, when one was fetched, a square picture.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace velkor {

namespace platform::ui {
class Image;
}

struct OrbFacebookUser {
  std::string facebookId;
  std::string name;
  std::shared_ptr<platform::ui::Image> squarePicture;

  void setSquarePicture(std::shared_ptr<platform::ui::Image> picture) { squarePicture = std::move(picture); }

  /// Below zero when this user sorts first. Named users sort by name (letters compared without
  /// case first), before users without a name; `other` absent sorts last.
  int compareByName(const OrbFacebookUser* other) const;
};

/// Users keyed by Facebook id.
using OrbFacebookUsers = std::map<std::string, OrbFacebookUser>;

}  // namespace velkor

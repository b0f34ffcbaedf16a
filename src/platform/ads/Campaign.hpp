// One cross-promotion campaign of the ads library: which of the maker's apps it promotes, its
// picture, its weight in the full-screen draw, how many showings are left, whether it is a banner,
// and the countries it is meant for.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

namespace platform::ui {
class Image;
}

class Campaign {
 public:
  /// A count of 0 stands for no limit.
  static constexpr int kUnlimited = 1000000000;

  Campaign() = default;
  Campaign(std::string id, std::string appId, std::string imageUrl, float relevance, int count)
      : campaignId(std::move(id)),
        appId(std::move(appId)),
        imageName(std::move(imageUrl)),
        relevance(relevance),
        timesToShow(count == 0 ? kUnlimited : count) {}

  std::optional<std::string> campaignId;
  std::optional<std::string> appId;
  /// The picture's address.
  std::string imageName;
  float relevance = 0;
  bool isActive = true;
  int timesToShow = 0;
  std::shared_ptr<platform::ui::Image> campImage;
  bool isBanner = false;
  /// None: meant for every country.
  std::optional<std::vector<std::string>> countryCodeArray;
  bool singleFrequency = false;

  int campaignCount() const { return timesToShow; }
  void decrementCount() {
    if (timesToShow > 0) --timesToShow;
  }
};

}  // namespace velkor

// One cross-promotion campaign of the ads library: which of the maker's games it promotes, where
// and for whom, and its pictures.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkor {

class Campaign {
 public:
  std::optional<std::string> campaignId;
  std::optional<std::string> appId;
};

}  // namespace velkor

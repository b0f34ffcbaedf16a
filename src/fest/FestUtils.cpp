/*
 * Stateless helpers for tournament items and catalogue text: scoring an item for its chest image,
 * checking a name character by character, and rewriting the case of words.
 */
#include "fest/FestUtils.hpp"

#include <algorithm>
#include <cctype>

#include "fest/FestBike.hpp"
#include "fest/FestResourcesFactory.hpp"

namespace velkor {

std::string FestUtils::getPrefixForChestsWithBike(const ItemProtocol& item, const FestResourcesFactory& resources) {
  // The cast tells a whole bike from a part: with rarity 1 a bike scores 2 and gets "SILVER",
  // while a part scores 1 and gets "PRETO".
  const int score = resources.rarityForBikeType(item.bikeType()) + (dynamic_cast<const FestBike*>(&item) ? 1 : 0);
  if (score > 2) return "OURO";
  if (score < 2) return "PRETO";
  return "SILVER";
}

bool FestUtils::isSafeImageName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '.' || c == '-';
  });
}

std::string FestUtils::capitalizedString(const std::string& text) {
  std::string out = text;
  bool start = true;
  for (auto& ch : out) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (std::isspace(c)) {
      start = true;
      continue;
    }
    // Only blanks start a new word, so "foo-bar BAZ" becomes "Foo-bar Baz". A leading digit uses
    // up the start: "2FAST" becomes "2fast".
    ch = static_cast<char>(start ? std::toupper(c) : std::tolower(c));
    start = false;
  }
  return out;
}

}  // namespace velkor

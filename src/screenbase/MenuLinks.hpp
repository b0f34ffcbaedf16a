// What the link buttons need: opening an address in the system and the pages of the game and of
// its maker on the social network. The desktop opens nothing and has no pages, which is the
// default. The addresses of the store and rating pages come from `LinksManager`.
#pragma once

#include <string>

namespace velkor {

class MenuLinks {
 public:
  virtual ~MenuLinks() = default;

  virtual void openURL(const std::string& /*url*/) {}
  /// The pages the shop's like buttons open; empty opens nothing.
  virtual std::string gamePageLink() { return {}; }
  virtual std::string makerPageLink() { return {}; }
};

}  // namespace velkor

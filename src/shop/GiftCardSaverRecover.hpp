// Keeps the gift cards in the encrypted store under "GiftCardSaverRecover": the creation date and
// state of the first card and, with two or more, of the last. Life spans and values are not kept;
// they come from the settings in force when the cards are read back.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/OrbFileSaver.hpp"
#include "shop/GiftCard.hpp"
#include "shop/GiftCardSettings.hpp"

namespace velkor {

class GiftCardSaverRecover {
 public:
  static constexpr const char* kKey = "GiftCardSaverRecover";

  GiftCardSaverRecover(double timeInstalledApp, std::function<void()> useBlock, GiftCardSettings settings,
                       GiftCardEnvironment environment, OrbFileSaver::Backing backing)
      : timeInstalledApp_(timeInstalledApp), useBlock_(std::move(useBlock)), settings_(std::move(settings)),
        env_(environment), defaults_(&backing.defaults), udid_(&backing.udid) {}

  /// NO when the store refused the entry.
  bool save(const std::vector<std::shared_ptr<GiftCard>>& cards) const;
  /// The stored cards, each handed the save block; none for a missing or unreadable entry.
  std::vector<std::shared_ptr<GiftCard>> recover() const;

 private:
  OrbFileSaver::Backing backing() const { return {*defaults_, *udid_}; }
  double timeInstalledApp_;
  std::function<void()> useBlock_;
  GiftCardSettings settings_;
  GiftCardEnvironment env_;
  platform::UserDefaults* defaults_;
  OrbSecureUDID* udid_;
};

}  // namespace velkor

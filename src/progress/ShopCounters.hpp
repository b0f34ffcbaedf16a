// What the progress keeps of the shop: the bonus stars that count in the star total, and the
// shop's own array stored inside the progress array. The shop implements it; the progress holds
// it without knowing the rest of the shop.
#pragma once

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class ShopCounters {
 public:
  virtual ~ShopCounters() = default;

  virtual int estrelasBonus() const = 0;
  virtual int gasto() const = 0;
  virtual void setComprouNoAds(bool bought) = 0;
  /// The shop's state as stored inside the progress.
  virtual platform::PlistValue::Array toArray() const = 0;
  virtual void inicia(const platform::PlistValue::Array& array, int versaoDoArquivo) = 0;
  /// Fresh shop state for a new or reset progress.
  virtual void reset() = 0;
};

}  // namespace velkor

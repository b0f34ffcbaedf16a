// What a shop card that can show a promotion answers: its discount stamp with the new and the old
// price, and taking it away again.
#pragma once

#include <string>

namespace velkor {

class ShopDefaultCardProtocol {
 public:
  virtual ~ShopDefaultCardProtocol() = default;
  virtual void clearDiscount() = 0;
  virtual void setDiscountWithNewPrice(const std::string& newPrice, const std::string& oldPrice,
                                       const std::string& discountStampText) = 0;
};

}  // namespace velkor

// The one-shot listener a screen registers with the shop just before it buys.
#pragma once

#include <string>

namespace velkor {

class ShopEventListener {
 public:
  virtual ~ShopEventListener() = default;
  virtual void handleOnShopTransactionCompleted(const std::string& productId) = 0;
  virtual void handleOnShopTransactionFailed(const std::string& productId) = 0;
};

}  // namespace velkor

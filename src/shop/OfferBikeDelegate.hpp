// What the in-race bike offer tells the screen it is shown on around a purchase.
#pragma once

namespace velkor {

class OfferBikeDelegate {
 public:
  virtual ~OfferBikeDelegate() = default;
  virtual void startedShopTransfer() {}
  virtual void finishedShopTransferWithSucess() {}
  virtual void finishedShopTransferWithError() {}
};

}  // namespace velkor

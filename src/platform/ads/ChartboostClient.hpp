// The client of the Chartboost interstitial network, with the calls and callbacks the ads library
// uses. On the desktop it runs on the house back end under the network key "chartboost".
#pragma once

#include <memory>
#include <string>

namespace velkor::platform {

class HouseAdBackend;

class ChartboostClientDelegate {
 public:
  virtual ~ChartboostClientDelegate() = default;
  virtual bool shouldRequestInterstitial(const std::string& location) { return true; }
  virtual bool shouldDisplayInterstitial(const std::string& location) { return true; }
  virtual void didDismissInterstitial(const std::string& location) {}
  virtual void didCloseInterstitial(const std::string& location) {}
  virtual void didClickInterstitial(const std::string& location) {}
  virtual void didFailToLoadInterstitial(const std::string& location) {}
};

class ChartboostClient {
 public:
  static constexpr const char* kNetwork = "chartboost";
  explicit ChartboostClient(HouseAdBackend* backend = nullptr);

  void startWithAppId(const std::string& appId, const std::string& appSignature, ChartboostClientDelegate* delegate);
  bool isStarted() const { return started_; }
  bool hasInterstitial(const std::string& location) const;
  void cacheInterstitial(const std::string& location);
  void showInterstitial(const std::string& location);

 private:
  HouseAdBackend& backend() const;
  HouseAdBackend* backend_;
  ChartboostClientDelegate* delegate_ = nullptr;
  bool started_ = false;
  // Answers that come after the client is gone are dropped.
  std::shared_ptr<ChartboostClient*> self_ = std::make_shared<ChartboostClient*>(this);
};

}  // namespace velkor::platform

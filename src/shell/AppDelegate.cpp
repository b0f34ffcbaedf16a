#include "shell/AppDelegate.hpp"

namespace velkor {

AppDelegate::AppDelegate() : controladorLoja_(std::make_unique<ShopViewController>()) {}

AppDelegate& AppDelegate::sharedInstance() {
  static auto* instance = new AppDelegate();
  return *instance;
}

}  // namespace velkor

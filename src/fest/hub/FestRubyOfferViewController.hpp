// The offer every ruby spend of the mode opens when the player has too few rubies: it says how
// many are missing and sells one pack (12 or 24 rubies, drawn each time it loads) through the ruby
// store. The caller hears once how many rubies were bought (0 when none): at once on Close, and
// after the offer has gone when a pack was bought, so it may present or request straight away.
// The rubies themselves reach the player through the ruby store, not through this screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fest/RubyStoreDelegate.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class RubyStore;

namespace platform {
class RandomSource;
}

/// What the offer reaches of the game.
struct FestRubyOfferServices {
  /// Sells the pack and tells the offer how it went; none: a purchase fails at once.
  RubyStore* store = nullptr;
  /// The paid edition's product ids ("velkorpro.") instead of the free one's ("velkorfree.").
  bool paidEdition = false;
  std::function<void()> buttonSound;
  std::function<void()> buySound;
  /// Draws the pack; none: the process-wide source.
  platform::RandomSource* random = nullptr;
};

class FestRubyOfferViewController : public BaseViewController, public RubyStoreDelegate {
 public:
  static constexpr double kFadeSeconds = 0.4;
  static constexpr const char* kPurchaseSource = "RubyOfferPopup";
  using Completion = std::function<void(int rubiesBought)>;

  /// Makes the offer and has `host` present it over its current context without animation.
  static std::shared_ptr<FestRubyOfferViewController> addOfferToViewController(platform::ui::ViewController& host,
                                                                             std::int64_t missingRubies,
                                                                             Completion completion,
                                                                             FestRubyOfferServices services);

  FestRubyOfferViewController(std::int64_t missingRubies, Completion completion, FestRubyOfferServices services);
  ~FestRubyOfferViewController() override;
  std::string className() const override { return "FestRubyOfferViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void buy();
  void close();

  bool purchaseFinishedSucessfullyWithPlayer(const platform::Json& player, const std::string& productID) override;
  void purchaseFinishedWithError(const RubyStoreError& error) override;

  /// "You are missing 1 ruby" below 2, else "You are missing N rubies".
  static std::string missingRubiesText(std::int64_t missingRubies);
  /// The title and message of the alert for a failed purchase or delivery.
  static std::pair<std::string, std::string> errorTexts(long code);

  std::int64_t missingRubies() const { return missingRubies_; }
  const std::string& shopProductIdentifier() const { return shopProductIdentifier_; }
  bool hasCompletion() const { return static_cast<bool>(completionBlock_); }

  std::shared_ptr<platform::ui::ImageView> imageRubyToSell;
  std::shared_ptr<platform::ui::Label> labelNumberOfRubiesToSell, labelMissingRubies;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityIndicatorLoading;
  std::shared_ptr<platform::ui::Button> buttonBuy, buttonClose;

 private:
  void drawProduct();
  void setBuying(bool buying);
  /// Fades out, dismisses, then runs `done`.
  void fadeOutAndDismiss(std::function<void()> done);
  void runCompletion(int rubies);
  void play(const std::function<void()>& sound) const;

  std::int64_t missingRubies_;
  Completion completionBlock_;
  FestRubyOfferServices services_;
  std::string shopProductIdentifier_;
  std::string imageName_, rubiesText_;
  bool registered_ = false;
  bool closing_ = false;
};

}  // namespace velkor

/*
 * Turns a request for a dialog into a content controller, wraps it in a titled frame and shows it
 * over the hub. The present operations read the current player from the catalogue when called, and
 * most then go through the private present(), which needs a stack with a main controller. The ruby
 * offer is separate: it can be shown over a given host and reports back through a completion. An
 * observer registered with the main controller keeps the catalogue pointer current until clear()
 * removes it.
 */
#include "fest/hub/FestPopupFactory.hpp"

#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "config/RemoteConfig.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestMissingBikeViewController.hpp"
#include "fest/hub/FestVariedBikeIssuesViewController.hpp"
#include "fest/hub/FestGasPopups.hpp"
#include "fest/hub/FestSlotPopups.hpp"

namespace velkor {

using namespace platform::ui;

// Builds its plain 300 by 150 view in code, so no layout is needed.
void FestPendingPopupContent::loadView() { setView(View::make<View>(Rect(0, 0, 300, 150))); }

// The controller factory is built from the members, not the parameters, because the shared
// pointers have already been moved out of those. This relies on `controllerFactory_` being
// declared after the members it reads.
FestPopupFactory::FestPopupFactory(std::shared_ptr<FestResourcesFactory> factory, std::shared_ptr<FestClient> client,
                                   FestControllerStack* stack, std::shared_ptr<VelkorAnalytics> analytics)
    : factory_(std::move(factory)),
      client_(std::move(client)),
      stack_(stack),
      analytics_(std::move(analytics)),
      controllerFactory_(client_.get(), stack_, factory_.get(), analytics_) {
  if (stack_ && stack_->mainController()) {
    // Registered under `this` as its key, which clear() uses to remove it. The lambda captures
    // `this`, so the registration must not outlast the factory.
    stack_->mainController()->addCatalogueObserver(this, [this](const std::shared_ptr<FestResourcesFactory>& catalogue) {
      factory_ = catalogue;
    });
  }
}

// Needed so that the main controller is not left with an observer pointing at a destroyed factory.
FestPopupFactory::~FestPopupFactory() { clear(); }

// Can be called again without effect: the first call nulls the stack, so a later one, such as the
// destructor's, skips the removal. The observer has to be removed before the stack pointer is
// dropped.
void FestPopupFactory::clear() {
  if (stack_ && stack_->mainController()) stack_->mainController()->removeCatalogueObserver(this);
  stack_ = nullptr;
}

// Returns the frame, or null when there is no hub to show it over; callers that use the frame must
// test for that.
std::shared_ptr<SmallPopupViewController> FestPopupFactory::present(const std::string& title,
                                                                   std::shared_ptr<ViewController> content,
                                                                   std::function<void()> dismissAction,
                                                                   bool bikeCollection) {
  if (!stack_ || !stack_->mainController()) return nullptr;
  ViewController& hub = stack_->mainController()->hubController();
  // The frame is given a shared reference to the hub, so the hub controller must itself be owned
  // by a shared_ptr.
  auto owner = hub.shared_from_this();
  auto frame = bikeCollection
                   ? SmallPopupViewController::make<BikeCollectionPopupViewController>(owner, title, std::move(content),
                                                                                      std::move(dismissAction))
                   : SmallPopupViewController::make(owner, title, std::move(content), std::move(dismissAction));
  hub.setModalPresentationStyle(ModalPresentationStyle::CurrentContext);
  hub.presentViewController(frame, false);
  // Kept weakly, so remembering the last frame does not hold a closed popup in memory.
  lastFrame_ = frame;
  return frame;
}

std::map<std::string, long long> FestPopupFactory::slotCounts() const {
  const FestPlayer* player = factory_ ? factory_->player().get() : nullptr;
  if (!player) return {};
  return {{"capacity", player->reservedSlotsCount}, {"current", static_cast<long long>(player->usedSlots())}};
}

// Adapts presentRubyOffer() to the argument order the slot popups use, host first. It captures
// `this`, so the factory must outlive any popup that may still call it.
FestRubyOfferPresenter FestPopupFactory::rubyOfferPresenter() {
  return [this](ViewController& host, std::int64_t missing, std::function<void(int)> completion) {
    presentRubyOffer(missing, std::move(completion), &host);
  };
}

void FestPopupFactory::presentAddGarageSlotsPopupWithDismissAction(std::function<void()> dismissAction) {
  // With no catalogue or no player, the popup still opens and shows 0 for both capacity and used
  // slots.
  const auto player = factory_ ? factory_->player() : nullptr;
  auto content = std::make_shared<FestBuySlotsViewController>(
      player ? player->reservedSlotsCount : 0, player ? static_cast<std::int32_t>(player->usedSlots()) : 0, client_.get(),
      player, analytics_.get(), rubyOfferPresenter());
  // The content can only be given the frame's close button after the frame exists, hence the
  // second step. If nothing was presented, it is skipped.
  if (auto frame = present("ADD SLOTS", content, std::move(dismissAction))) content->setButtonsToDisable({frame->btnClose});
}

void FestPopupFactory::presentGarageIsFullPopup() {
  const auto player = factory_ ? factory_->player() : nullptr;
  auto content = std::make_shared<FestGarageIsFullViewController>(
      player ? player->reservedSlotsCount : 0, player ? static_cast<std::int32_t>(player->usedSlots()) : 0, client_.get(),
      factory_.get(), stack_, analytics_.get(), rubyOfferPresenter());
  if (auto frame = present("GARAGE IS FULL", content)) content->setButtonsToDisable({frame->btnClose});
}

void FestPopupFactory::presentFillGasPopup() {
  const FestPlayer* player = factory_ ? factory_->player().get() : nullptr;
  long long missing = 0;
  // Only a real shortage counts: with a capacity of 100 and a stamina of 70 the popup gets 30,
  // while a tank at or above its capacity gives 0 and not a negative amount.
  if (player && player->staminaMaxCapacity > player->stamina())
    missing = static_cast<long long>(player->staminaMaxCapacity - player->stamina());
  presentFillGasPopup(missing);
}

void FestPopupFactory::presentFillGasPopup(long long missingGas) {
  const FestPlayer* player = factory_ ? factory_->player().get() : nullptr;
  std::shared_ptr<FestStaminaFiller> filler;
  // The hub controller does the filling if it implements FestStaminaFiller. If it does not, or
  // there is no hub, the cast leaves the filler null and the content is built with that.
  if (stack_ && stack_->mainController())
    filler = std::dynamic_pointer_cast<FestStaminaFiller>(stack_->mainController()->hubController().shared_from_this());
  present("FILL GAS", std::make_shared<FestFillGasPopupViewController>(player ? player->nextStaminaReleasesAt : std::nullopt,
                                                                       missingGas, std::move(filler), client_.get(),
                                                                       rewardedVideo_));
}

ViewController* FestPopupFactory::topmostController() const { return stack_ ? stack_->topmostController() : nullptr; }

void FestPopupFactory::presentMissingBikePopup(const std::string& image, const std::string& name,
                                               const std::string& level, int category, const std::string& starImage) {
  present("MISSING BIKE", std::make_shared<FestMissingBikeViewController>(image, name, level, category, starImage, stack_));
}

void FestPopupFactory::presentNotInLvUpPopup(const std::shared_ptr<FestBike>& bike, const std::string& image,
                                             const std::string& name, const std::string& level, int category,
                                             const std::string& starImage) {
  // This content also gets the address of the factory's own controller factory, so it must not use
  // it after this object is destroyed.
  present("NOT MAX LEVEL", std::make_shared<FestBikeNotInLvMaxViewController>(bike, image, name, level, category,
                                                                              starImage, stack_, &controllerFactory_));
}

void FestPopupFactory::presentBikeInTournamentPopup(const std::shared_ptr<FestBike>& bike, const std::string& image,
                                                    const std::string& name, const std::string& level, int category,
                                                    const std::string& starImage, const std::string& tourneyName,
                                                    double endDate) {
  present("BIKE IN USE", std::make_shared<FestBikeInUseViewController>(bike, image, name, level, category, starImage,
                                                                       tourneyName, endDate));
}

void FestPopupFactory::presentVariedBikeIssuesPopup(
    const std::vector<std::shared_ptr<FestEvolutionRequirement>>& requirements) {
  // The empty braces mean no dismiss action; true selects the bike collection frame instead of the
  // common one.
  present("FIX ISSUES TO EVOLVE", std::make_shared<FestVariedBikeIssuesViewController>(requirements), {}, true);
}

void FestPopupFactory::presentWarningBikesInTournaments(
    const std::vector<std::shared_ptr<FestEvolutionRequirement>>& requirements, std::function<void()> evolveAction,
    std::function<void()> cancelAction) {
  // The frame's own close is the cancel too, so every way out of the popup runs it first.
  auto content = std::make_shared<FestBikeInTournamentViewController>(requirements, std::move(evolveAction), cancelAction);
  // The cancel action is moved only now, after the content above has received its own copy. Moving
  // it earlier would leave the content with an empty one.
  present("BIKE IN TOURNAMENT", content, std::move(cancelAction), true);
}

void FestPopupFactory::presentRequirementsNotMetPopup(const std::shared_ptr<TournamentRequirement>& requirement) {
  // The injected source wins and is asked on each call; the remote setting is read only when none
  // was set.
  const int rarity = specialChestRarity_ ? specialChestRarity_()
                                         : static_cast<int>(RemoteConfig::sharedInstance().intValue("specialChestRarity"));
  present("REQUIREMENTS", std::make_shared<FestPopupUnmetReqsViewController>(requirement, factory_.get(), stack_, rarity));
}

std::shared_ptr<FestRubyOfferViewController> FestPopupFactory::presentRubyOffer(
    std::int64_t missingRubies, FestRubyOfferViewController::Completion completion, ViewController* host) {
  // The stack is consulted only when the caller names no host, so an offer opened from a popup
  // appears over that popup.
  if (!host && stack_ && stack_->mainController()) host = stack_->topmostController();
  if (!host) {
    // The completion still runs, with 0 rubies bought, so a caller waiting on it is not left
    // hanging. It runs before this function returns null.
    if (completion) completion(0);
    return nullptr;
  }
  return FestRubyOfferViewController::addOfferToViewController(*host, missingRubies, std::move(completion),
                                                               rubyOfferServices_);
}

}  // namespace velkor

/*
 * Builds one card controller per bike when the view loads, keeps them in cardLists and places
 * their views in a row. Cards report back through the delegate methods: a switch change refreshes
 * all cards, and a request for a part becomes a canvas change asked of the parent.
 */
#include "worldcup/screens/WorldCupBikeCanvasViewController.hpp"

#include "common/Utils.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"
#include "worldcup/WorldCupBike.hpp"

namespace velkor {

using namespace platform::ui;

void WorldCupBikeCanvasViewController::loadView() {
  auto scroll = View::make<ScrollView>(Rect(0, 0, Utils::getScreenHeight(), 200));
  scroll->setBackgroundColor(Color::rgba(0, 0, 0, 0));
  setView(scroll);
}

void WorldCupBikeCanvasViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const bool available = context_.availability && context_.availability->isAvailable();
  const std::vector<WorldCupBike*> bikes = available ? WorldCupBike::bikesOrderedByPartsCount() : WorldCupBike::bikesCompleted();
  double cardWidth = 0, cardHeight = 0;
  for (std::size_t i = 0; i < bikes.size(); ++i) {
    auto card = std::make_shared<WorldCupBikeCardViewController>();
    card->setParent(this);
    card->setContext(context_);
    cardLists.push_back(card);
    // The card's view is not loaded yet, so setBike only stores the bike; the view() call below
    // loads it and fills the card. Parent and context are set earlier because that fill reads the
    // context.
    card->setBike(bikes[i]);
    View& v = card->view();
    Rect f = v.frame();
    cardWidth = f.width();
    cardHeight = f.height();
    // The card's own x offset is kept and shifted by whole card widths: at width 150 the third
    // card moves 300 to the right.
    f.origin.x += static_cast<double>(i) * f.width();
    v.setFrame(f);
    view().addSubview(card->viewPointer());
  }
  Rect frame = view().frame();
  frame.size.width = Utils::getScreenHeight();
  frame.size.height = std::max(frame.height(), cardHeight);
  view().setFrame(frame);
  // Three cards 150 wide give a content width of 460. With no bikes it is just the margin, and the
  // height stays at the frame's.
  scrollView().setContentSize(Size{static_cast<double>(bikes.size()) * cardWidth + kContentMargin, frame.height()});
}

void WorldCupBikeCanvasViewController::updateBikeSwitches() {
  for (const auto& card : cardLists) card->updateBikeSwitch();
}

void WorldCupBikeCanvasViewController::pressedGetItForBike(WorldCupBike& bike) {
  // A highest locked rarity of 2 leads to the coin machine, 3 or more to the gem machine.
  if (parent_) parent_->updateCanvasTo(bike.maxLockedRarity() < 3 ? WorldCupCanvasDelegate::CoinMachine
                                                                  : WorldCupCanvasDelegate::GemMachine);
}

}  // namespace velkor

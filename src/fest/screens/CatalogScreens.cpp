/*
 * Fills the catalogue's screens from model objects passed to their constructors and sends presses
 * out through handlers. Outlets are bound by name first, then viewDidLoad writes texts, pictures
 * and cards into whichever of them exist. A press on a small evolution card goes from the card to
 * the tree screen, which plays the sound and passes the bike's type on. Each press handler is
 * copied before it is called, because removeFromStack clears the stored one and may do so while
 * the call is still running.
 */
#include "fest/screens/CatalogScreens.hpp"

#include <cstdio>

#include "common/ScreenSize.hpp"
#include "common/UIViewPositioning.hpp"
#include "fest/hub/FestBikeCardViewController.hpp"
#include "fest/hub/GarageCardView.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// Pads to at least two digits and cuts nothing: 7 gives "07" and 123 gives "123". The buffer has
// room for any 32-bit int with its sign.
std::string twoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}
}  // namespace

CatalogViewController::CatalogViewController(std::shared_ptr<CatalogBikeCounter> counter,
                                             std::function<void()> pressedAllBikesHandler,
                                             std::function<void(int)> pressedCategoryHandler,
                                             std::function<void()> buttonSound)
    : counter_(std::move(counter)),
      pressedAllBikesHandler_(std::move(pressedAllBikesHandler)),
      pressedCategoryHandler_(std::move(pressedCategoryHandler)),
      buttonSound_(std::move(buttonSound)) {}

// Outlet names count from 1 while the arrays count from 0, so labelOwnedCount3 fills
// labelOwnedCount[2]. Renaming an outlet in the interface needs the same change here.
void CatalogViewController::bindInterface(InterfaceBindings& b) {
  for (int i = 0; i < 5; ++i) {
    b.outlet("labelOwnedCount" + std::to_string(i + 1), labelOwnedCount[i]);
    b.outlet("labelTotalCount" + std::to_string(i + 1), labelTotalCount[i]);
  }
  b.outlet("labelOwnedCountAll", labelOwnedCountAll);
  b.outlet("labelTotalCountAll", labelTotalCountAll);
  b.action("pressedAllBikes:", [this](View&) { pressedAllBikes(); });
  b.action("pressedCategoryButton:", [this](View& sender) { pressedCategoryButton(sender.tag()); });
}

void CatalogViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // Without a counter, as after the default constructor, the labels keep the text they already
  // have.
  if (!counter_) return;
  for (int i = 0; i < 5; ++i) {
    // Index 0 asks for category 1. These counts are written without padding, so 7 stays "7" here
    // but becomes "07" in the two overall labels below.
    if (labelOwnedCount[i]) labelOwnedCount[i]->setText(std::to_string(counter_->countOwnedBikesCategory(i + 1)));
    if (labelTotalCount[i]) {
      labelTotalCount[i]->setText(std::to_string(counter_->countBikesCategory(static_cast<unsigned>(i + 1))));
    }
  }
  if (labelOwnedCountAll) labelOwnedCountAll->setText(twoDigits(counter_->countOwnedBikes()));
  if (labelTotalCountAll) labelTotalCountAll->setText(twoDigits(counter_->countAllBikes()));
}

void CatalogViewController::pressedAllBikes() {
  if (buttonSound_) buttonSound_();
  // The local copy keeps the closure and what it captured alive until it returns, even if the
  // press takes this screen off the stack and clears the member.
  if (auto handler = pressedAllBikesHandler_) handler();
}

// Adds 1 to the tag without a range check, so the interface must number its buttons 0 to 4: tag 2
// opens category 3.
void CatalogViewController::pressedCategoryButton(int tag) {
  if (buttonSound_) buttonSound_();
  if (auto handler = pressedCategoryHandler_) handler(tag + 1);
}

// Drops the handlers and with them whatever they own; the navigator's handlers hold the navigator
// itself. A later press still plays the sound but leads nowhere.
void CatalogViewController::removeFromStack() {
  pressedAllBikesHandler_ = nullptr;
  pressedCategoryHandler_ = nullptr;
}

CatalogCardCollectionViewController::CatalogCardCollectionViewController(
    CatalogBikeGrouper::BikesByType playerBikesByType, CatalogBikeGrouper::Descriptors bikeDescriptors, std::string name,
    std::function<void(const std::string&)> pressedBike, std::function<void()> buttonSound)
    : playerBikesByType_(std::move(playerBikesByType)),
      bikeDescriptors_(std::move(bikeDescriptors)),
      name_(std::move(name)),
      pressedBike_(std::move(pressedBike)),
      buttonSound_(std::move(buttonSound)) {}

void CatalogCardCollectionViewController::bindInterface(InterfaceBindings& b) { b.outlet("collectionView", collectionView); }

void CatalogCardCollectionViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (!collectionView) return;
  // The card's interface has to be registered under this identifier before reloadData, because
  // cellForItem dequeues by the same identifier.
  collectionView->registerInterface(GarageCardView::kInterfaceName, GarageCardView::kReuseIdentifier);
  collectionView->setDataSource(this);
  collectionView->setCollectionDelegate(this);
  collectionView->reloadData();
}

// The section is ignored: the whole list is one run of descriptors, in the order given to the
// constructor.
int CatalogCardCollectionViewController::numberOfItems(CollectionView&, int) {
  return static_cast<int>(bikeDescriptors_.size());
}

// Sets up one card from the descriptor at the item's index and the number of the player's bikes of
// that type. Cells are reused, so every value is set again on each call.
std::shared_ptr<CollectionViewCell> CatalogCardCollectionViewController::cellForItem(CollectionView& view,
                                                                                    IndexPath indexPath) {
  auto cell = view.dequeueReusableCell(GarageCardView::kReuseIdentifier, indexPath);
  auto* card = dynamic_cast<GarageCardView*>(cell.get());
  const auto index = static_cast<std::size_t>(indexPath.item());
  // A negative item turns into a huge index in the cast and is caught here too. The cell then goes
  // back without being set up.
  if (!card || index >= bikeDescriptors_.size()) return cell;
  const FestBikeDescriptor& d = *bikeDescriptors_[index];
  const std::string type = d.bike()->type();
  auto owned = playerBikesByType_.find(type);
  // A type missing from the player's map counts as 0 instead of being left out; a type with three
  // bikes gives the text "3".
  const std::size_t count = owned == playerBikesByType_.end() ? 0 : owned->second.size();
  card->buttonSound = buttonSound_;
  // Weak, so that a handler kept by a card doesn't keep this controller alive. The downcast below
  // is sound because the pointer comes from this very object.
  std::weak_ptr<ViewController> weak = weak_from_this();
  card->setupWithCardId(
      type, d.bike()->imageName(), d.name(),
      [weak](GarageCardView& pressed) {
        if (auto self = weak.lock()) {
          static_cast<CatalogCardCollectionViewController&>(*self).pressedCard(pressed.cardId().value_or(""));
        }
      },
      std::nullopt, d.stars(), d.starImageName(), false, std::to_string(count));
  return cell;
}

// Plays no sound itself, since cellForItem hands the sound to the card.
void CatalogCardCollectionViewController::pressedCard(const std::string& cardId) {
  if (auto handler = pressedBike_) handler(cardId);
}

void BikeEvoCard::bindInterface(InterfaceBindings& b) {
  b.outlet("imageBike", imageBike);
  for (int i = 0; i < 4; ++i) b.outlet("imageAbility" + std::to_string(i + 1), imageAbility[i]);
  b.action("pressedBike:", [this](View&) { pressedBike(); });
}

void BikeEvoCard::viewDidLoad() {
  ViewController::viewDidLoad();
  if (imageBike) imageBike->setImage(Image::named(imageName_));
  std::vector<View*> shown;
  // Name i belongs to slot i. With two names, slots 0 and 1 get pictures and slots 2 and 3 are
  // hidden; names past the fourth are ignored.
  for (std::size_t i = 0; i < imageAbility.size(); ++i) {
    if (!imageAbility[i]) continue;
    const bool has = i < abilityImageNames_.size();
    imageAbility[i]->setHidden(!has);
    if (!has) continue;
    imageAbility[i]->setImage(Image::named(abilityImageNames_[i]));
    shown.push_back(imageAbility[i].get());
  }
  // Only the visible icons are passed on, so a card with fewer than four still has them centred as
  // a group.
  if (!shown.empty()) UIViewPositioning::centralizeViewsHorizontally(view(), shown);
}

// Width and height are scaled separately, so a 100 by 50 card in a 200 by 150 container is scaled
// by 2 and 3 and fills it. The container receives only the view, so the caller must keep the card
// object for its actions to work.
void BikeEvoCard::presentOnView(View& container) {
  View& card = view();
  const Size c = card.bounds().size, h = container.bounds().size;
  // An empty card would cause a division by zero below; it isn't added to the container at all.
  if (c.width <= 0 || c.height <= 0) return;
  card.setTransform(AffineTransform::scale(h.width / c.width, h.height / c.height));
  card.setCenter({h.width / 2, h.height / 2});
  container.addSubview(viewPointer());
}

void BikeEvoCard::pressedBike() {
  // The copy outlives onDismiss, which can empty the member during this call. The type string
  // passed along lives inside this closure.
  if (auto block = pressedBike_) block();
}

BikeEvolutionsViewController::BikeEvolutionsViewController(std::shared_ptr<EvolutionNode> node,
                                                           std::function<void(const std::string&)> pressedBikeType,
                                                           std::function<void()> buttonSound)
    : node_(std::move(node)), pressedBike_(std::move(pressedBikeType)), buttonSound_(std::move(buttonSound)) {}

void BikeEvolutionsViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("viewCentral", viewCentral);
  b.outlet("arrowFrom", arrowFrom);
  for (int i = 0; i < 2; ++i) b.outlet("viewFrom" + std::to_string(i + 1), viewFrom[i]);
  for (int i = 0; i < 3; ++i) {
    b.outlet("viewTo" + std::to_string(i + 1), viewTo[i]);
    b.outlet("arrowTo" + std::to_string(i + 1), arrowTo[i]);
  }
}

// Takes height, gap and middle from the first two views, so all three should be equally high and
// evenly spaced. With tops at 0, 50 and 100 and a height of 40, the gap is 10 and the middle 70; a
// count of 2 gives a top of 70 - 90 / 2 = 25, so the views go to 25 and 75. A second call would
// measure the moved views and shift them again.
void centralizeToViews(const std::array<View*, 3>& column, std::size_t count) {
  // The second view is needed even for a count of 1, because the middle is read from it.
  if (count == 0 || !column[0] || !column[1]) return;
  const double h = column[0]->frame().height();
  const double gap = column[1]->frame().minY() - column[0]->frame().maxY();
  const double centre = column[1]->frame().minY() + h / 2;
  const double n = static_cast<double>(count);
  const double top = centre - (n * h + (n - 1) * gap) / 2;
  for (std::size_t k = 0; k < count && k < column.size(); ++k) {
    if (!column[k]) continue;
    Rect f = column[k]->frame();
    f.origin.y = top + static_cast<double>(k) * (h + gap);
    column[k]->setFrame(f);
  }
}

// Puts descriptor i into container i, hides the containers left over and drops descriptors beyond
// the count. A missing container loses its descriptor; the next ones don't move up.
void BikeEvolutionsViewController::fill(const EvolutionNode::Descriptors& descriptors, View* const* containers,
                                        std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    View* container = containers[i];
    if (!container) continue;
    if (i >= descriptors.size()) {
      container->setHidden(true);
      continue;
    }
    const auto& d = *descriptors[i];
    // This screen owns the cards and the cards own this closure, so a strong pointer here would
    // keep both alive for good.
    std::weak_ptr<ViewController> weak = weak_from_this();
    const std::string type = d.bike()->type();
    auto card = std::make_shared<BikeEvoCard>(d.bike()->imageName(), d.powerImageNames(), [weak, type] {
      if (auto self = weak.lock()) static_cast<BikeEvolutionsViewController&>(*self).pressedBike(type);
    });
    card->presentOnView(*container);
    // Keeps the card object alive, as its view's action calls back into it, and lets
    // removeFromStack reach it.
    bikeEvoCards_.push_back(std::move(card));
  }
}

void BikeEvolutionsViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (!node_) return;
  const FestBikeDescriptor& d = *node_->descriptor();
  FestBikeCardViewController::Values values;
  values.imageName = d.bike()->imageName();
  values.rarity = d.rarityName();
  const auto rgb = d.rarityColor();
  // Brings the components from 0 to 255 down to 0 to 1, so 51 becomes 0.2; the float divisor
  // avoids integer division.
  values.rarityColor = Color::rgba(rgb.red / 255.f, rgb.green / 255.f, rgb.blue / 255.f);
  values.category = d.stars();
  values.starImageName = d.starImageName();
  values.powers = d.powers();
  values.bikeName = d.name();
  centralCard_ = std::make_shared<FestBikeCardViewController>(std::move(values));
  if (viewCentral) centralCard_->presentOnView(*viewCentral);

  // Both calls of fill append to this list, so it is emptied once, before the first of them.
  bikeEvoCards_.clear();
  const auto& from = node_->devolutions();
  const auto& to = node_->evolutions();
  View* fromViews[] = {viewFrom[0].get(), viewFrom[1].get()};
  View* toViews[] = {viewTo[0].get(), viewTo[1].get(), viewTo[2].get()};
  fill(from, fromViews, 2);
  fill(to, toViews, 3);
  for (std::size_t i = 0; i < 3; ++i) {
    // Copies the hidden state that fill has just set, so this loop has to come after it.
    if (arrowTo[i] && viewTo[i]) arrowTo[i]->setHidden(viewTo[i]->isHidden());
  }
  if (arrowFrom) arrowFrom->setHidden(from.empty());
  // A single predecessor moves halfway between the two places: with left edges at 20 and 120 it
  // goes to 70. The second container is hidden by now, but its frame still gives the position.
  if (from.size() == 1 && viewFrom[0] && viewFrom[1]) {
    Rect f = viewFrom[0]->frame();
    f.origin.x = (viewFrom[0]->frame().minX() + viewFrom[1]->frame().minX()) / 2;
    viewFrom[0]->setFrame(f);
  }
  // Further evolutions have no container, so the count stops at three. Cards and arrows are then
  // centred with the same count, which keeps them in step; zero moves neither.
  const std::size_t n = std::min<std::size_t>(to.size(), 3);
  centralizeToViews({viewTo[0].get(), viewTo[1].get(), viewTo[2].get()}, n);
  centralizeToViews({arrowTo[0].get(), arrowTo[1].get(), arrowTo[2].get()}, n);
  if (ScreenSize::isIpad()) {
    View& v = view();
    const Size s = v.bounds().size;
    if (s.width > 0 && s.height > 0) {
      // Scales the view to 1024 by 499.2 whatever its own size: bounds of 512 by 249.6 give a
      // factor of 2 both ways.
      v.setTransform(AffineTransform::scale(1024 / s.width, 499.2 / s.height));
      // Read after the transform, so the frame has the scaled size. The centre then becomes (512,
      // 299.6), which puts the left edge at 0 and the top at 50.
      const Rect scaled = v.frame();
      v.setCenter({scaled.width() / 2, 50 + scaled.height() / 2});
    }
  }
}

// The small cards have no sound of their own, so it is played here. The type is a reference into
// the pressed card's closure, which that card's local copy keeps valid.
void BikeEvolutionsViewController::pressedBike(const std::string& type) {
  if (buttonSound_) buttonSound_();
  if (auto handler = pressedBike_) handler(type);
}

// Clears the cards' handlers as well as its own, but leaves the cards in the list so their views
// still have their objects.
void BikeEvolutionsViewController::removeFromStack() {
  pressedBike_ = nullptr;
  for (const auto& card : bikeEvoCards_) card->onDismiss();
}

}  // namespace velkor

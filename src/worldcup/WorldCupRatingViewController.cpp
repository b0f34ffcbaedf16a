/*
 * Shows a rating as lit stars among five image views bound from the interface file. The rating is
 * kept even while the view is not loaded, and viewDidLoad then applies it. starOrder decides which
 * stars light first, updateRating paints them, and addToView scales the row into the target view.
 */
#include "worldcup/WorldCupRatingViewController.hpp"

#include <algorithm>

#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "common/UIViewExpanded.hpp"

namespace velkor {

using namespace platform::ui;

WorldCupRatingViewController::WorldCupRatingViewController(int alignment, std::string starName)
    : alignment_(alignment), starName_(std::move(starName)) {}

void WorldCupRatingViewController::createAndAddToView(View& view, int rating, int alignment, const std::string& starName) {
  auto widget = std::make_shared<WorldCupRatingViewController>(alignment, starName);
  // Set before addToView asks for the view, so the row is painted once, on loading.
  widget->setRating(rating);
  widget->addToView(view);
}

void WorldCupRatingViewController::bindInterface(InterfaceBindings& b) {
  for (int i = 0; i < 5; ++i) b.outlet("imgStar" + std::to_string(i + 1), stars[i]);
}

void WorldCupRatingViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  updateRating();
}

void WorldCupRatingViewController::setRating(int rating) {
  rating_ = rating;
  updateRating();
}

std::array<int, 5> WorldCupRatingViewController::starOrder(int alignment) {
  if (alignment == Right) return {4, 3, 2, 1, 0};
  if (alignment == Centre) return {2, 1, 3, 0, 4};
  return {0, 1, 2, 3, 4};
}

void WorldCupRatingViewController::updateRating() {
  if (!isViewLoaded() || std::any_of(stars.begin(), stars.end(), [](const auto& s) { return !s; })) return;
  if (alignment_ == Centre && rating_ % 2 == 0) {
    for (const auto& s : stars) {
      Point c = s->center();
      c.x -= s->bounds().width() / 2;
      s->setCenter(c);
    }
  }
  // Each star is reset first, so those beyond the rating end up hidden.
  const auto gray = Image::named(kGrayStar);
  for (const auto& s : stars) {
    s->setImage(gray);
    s->setHidden(true);
  }
  const auto lit = Image::named(starName_);
  const auto order = starOrder(alignment_);
  // A rating above 5 lights all five; 0 or less lights none.
  for (int i = 0; i < std::min(rating_, 5); ++i) {
    stars[order[i]]->setImage(lit);
    stars[order[i]]->setHidden(false);
  }
}

void WorldCupRatingViewController::addToView(View& target) {
  View& own = view();
  const Rect frame = own.frame();
  const Rect t = target.bounds();
  // An empty size would make the divisions below meaningless; the row is then not added.
  if (frame.width() <= 0 || frame.height() <= 0 || t.width() <= 0 || t.height() <= 0) return;
  // The larger ratio wins, so the row fits both ways: 200 x 40 into 100 x 40 gives s = 2 and a 100
  // x 20 frame.
  const double s = std::max(frame.width() / t.width(), frame.height() / t.height());
  own.setFrame(Rect(0, 0, frame.width() / s, frame.height() / s));
  UIViewExpanded::resizeToFitSubviews(own);
  own.setCenter(Point{t.width() / 2, t.height() / 2});
  target.addSubview(viewPointer());
}

}  // namespace velkor

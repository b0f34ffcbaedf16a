/*
 * Lays items out in wrapping lines and keeps cells only for those whose frames meet the bounds.
 * `reloadData` asks the data source for counts, works out a frame for every item and sets the
 * content size. `layoutCells` then compares those frames with the bounds on each scroll or layout,
 * recycling cells that left and requesting those that came in. `frames_` covers all items while
 * `visible_` holds just the ones with a cell, both keyed by index path.
 */
#include "platform/ui/CollectionView.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceReader.hpp"

namespace velkor::platform::ui {

CollectionView::CollectionView() = default;
CollectionView::CollectionView(const Rect& frame) : ScrollView(frame) {}

// The delegate is stored twice: here for item calls and in ScrollView for scrolling ones. It is a
// raw pointer, so the caller keeps it alive.
void CollectionView::setCollectionDelegate(CollectionViewDelegate* delegate) {
  delegate_ = delegate;
  setDelegate(delegate);
}

void CollectionView::registerInterface(const std::string& interfaceName, const std::string& identifier) {
  cells_.registerInterface(interfaceName, identifier, "collection view cell");
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier, IndexPath) {
  return cells_.dequeue(identifier);
}

std::size_t CollectionView::reusableCellCount() const {
  return cells_.waitingCount();
}

int CollectionView::numberOfItems(int section) const {
  return section >= 0 && section < static_cast<int>(counts_.size()) ? counts_[section] : 0;
}

void CollectionView::reloadData() {
  // Walks a copy, because `recycle` erases from `visible_`.
  for (auto& [path, cell] : std::map(visible_)) recycle(path);
  counts_.clear();
  frames_.clear();
  // Set even without a data source, so later layout passes will not load by themselves; a source
  // set afterwards needs a `reloadData` call.
  loaded_ = true;
  if (!dataSource_) return;
  bool vertical = layout.scrollDirection == CollectionViewFlowLayout::Direction::Vertical;
  double along = 0;  // position along the scrolling axis
  double across = vertical ? bounds().width() : bounds().height();
  double contentAcross = 0;
  int sections = std::max(0, dataSource_->numberOfSections(*this));
  for (int s = 0; s < sections; ++s) {
    int n = std::max(0, dataSource_->numberOfItems(*this, s));
    counts_.push_back(n);
    const EdgeInsets& in = layout.sectionInset;
    along += vertical ? in.top : in.left;
    double start = vertical ? in.left : in.top;
    double limit = across - (vertical ? in.right : in.bottom);
    double pos = start, lineSize = 0;
    for (int i = 0; i < n; ++i) {
      Size size = delegate_ ? delegate_->sizeForItem(*this, {s, i}) : Size{};
      if (size.width <= 0) size = layout.itemSize;
      // `a` is the item's extent across the line, `b` its extent along the scrolling axis.
      double a = vertical ? size.width : size.height, b = vertical ? size.height : size.width;
      // Wraps when the item would pass the limit, but never before a line's first item, so an
      // oversized one does not leave an empty line ahead of it. With 320 across, insets of 10,
      // items of 100 and spacing of 10, items start at 10 and 120; the third would end at 330,
      // past 310, and begins a new line.
      if (pos > start && pos + a > limit) {
        along += lineSize + layout.minimumLineSpacing;
        pos = start;
        lineSize = 0;
      }
      frames_[{s, i}] = vertical ? Rect(pos, along, size.width, size.height) : Rect(along, pos, size.width, size.height);
      contentAcross = std::max(contentAcross, pos + a);
      pos += a + layout.minimumInteritemSpacing;
      lineSize = std::max(lineSize, b);
    }
    // Line spacing is added only on a wrap, so none follows the last line. An empty section still
    // takes up its insets.
    along += lineSize + (vertical ? in.bottom : in.right);
  }
  setContentSize(vertical ? Size{bounds().width(), along} : Size{along, bounds().height()});
  layoutCells();
}

Rect CollectionView::frameForItem(IndexPath p) const {
  auto it = frames_.find(p);
  return it == frames_.end() ? Rect{} : it->second;
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(IndexPath p) const {
  auto it = visible_.find(p);
  return it == visible_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const {
  std::vector<std::shared_ptr<CollectionViewCell>> out;
  for (auto& [p, c] : visible_) out.push_back(c);
  return out;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) const {
  for (auto& [p, c] : visible_) {
    if (c.get() == &cell) return p;
  }
  return std::nullopt;
}

void CollectionView::scrollToItem(IndexPath p, bool animated) { scrollRectToVisible(frameForItem(p), animated); }

void CollectionView::recycle(const IndexPath& path) {
  auto it = visible_.find(path);
  if (it == visible_.end()) return;
  // Holds the cell past the erase, which drops the map's reference.
  auto cell = it->second;
  visible_.erase(it);
  cell->removeFromSuperview();
  cell->onTap = nullptr;
  // The delegate is told before the cell enters the pool, so it sees the cell before it can be
  // dequeued for another item.
  if (delegate_) delegate_->didEndDisplayingCell(*this, *cell, path);
  cells_.recycle(cell);
}

void CollectionView::boundsSizeChanged(Size oldSize) {
  ScrollView::boundsSizeChanged(oldSize);
  if (!loaded_ || !layout.invalidatesOnBoundsChange) return;
  reloadData();
  setNeedsLayout();
}

// The first layout pass loads the data if nobody has called `reloadData` yet.
void CollectionView::layoutSubviews() {
  if (!loaded_) reloadData();
  else layoutCells();
}

void CollectionView::layoutCells() {
  if (!loaded_ || !dataSource_) return;
  Rect visible = bounds();
  for (auto& [path, cell] : std::map(visible_)) {
    if (!frameForItem(path).intersects(visible)) recycle(path);
  }
  for (auto& [p, frame] : frames_) {
    if (!frame.intersects(visible) || visible_.count(p)) continue;
    auto cell = dataSource_->cellForItem(*this, p);
    // An item without a cell stays out of `visible_`, so the next pass asks for it again.
    if (!cell) continue;
    // Entered before `willDisplayCell`, so the delegate can already find the cell by its path.
    visible_[p] = cell;
    cell->setFrame(frame);
    if (delegate_) delegate_->willDisplayCell(*this, *cell, p);
    addSubview(cell);
    // The closure lives in a cell this view owns, so a strong pointer would form a cycle. Locking
    // it on a tap keeps the view alive while the delegate runs.
    std::weak_ptr<View> weak = weak_from_this();
    cell->onTap = [this, weak](View& tapped) {
      auto keep = weak.lock();
      if (!keep) return;
      auto path = indexPathForCell(static_cast<CollectionViewCell&>(tapped));
      if (path && delegate_) delegate_->didSelectItem(*this, *path);
    };
  }
}

// The layout keys only change `layout`; existing frames stay as they are until the next
// `reloadData`.
bool CollectionView::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "itemSize") layout.itemSize = r.size(v);
  else if (key == "lineSpacing") layout.minimumLineSpacing = r.number(v);
  else if (key == "interitemSpacing") layout.minimumInteritemSpacing = r.number(v);
  else if (key == "sectionInset") layout.sectionInset = r.insets(v);
  else if (key == "scrollDirection") {
    std::string d = r.string(v);
    if (d == "vertical") layout.scrollDirection = CollectionViewFlowLayout::Direction::Vertical;
    else if (d == "horizontal") layout.scrollDirection = CollectionViewFlowLayout::Direction::Horizontal;
    else r.fail("expected \"vertical\" or \"horizontal\", found " + v.dump());
  } else return ScrollView::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui

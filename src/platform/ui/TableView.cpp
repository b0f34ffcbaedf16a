/*
 * Lays out rows from cached counts and positions that reloadData collects from the data source and
 * the delegate, so scrolling asks for no heights and changed data needs another reload. Every
 * offset change reaches layoutCells through didScroll; it recycles cells whose rows left the
 * screen, fetches cells for rows that came in, and refreshes frames, selection and tap handlers.
 * The map visible_ ties index paths to the cells in use, while cells_ holds those waiting for
 * reuse. The section index is a subview moved along with the offset so that it appears fixed.
 */
#include "platform/ui/TableView.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/Label.hpp"

namespace velkor::platform::ui {

namespace {

constexpr double kIndexWidth = 18;

// The section index: its titles top to bottom; a touch or a drag picks the title under it.
class SectionIndexStrip final : public View {
 public:
  std::function<void(int)> picked;
  int count = 0;
  void touchesBegan(const Touch& touch) override { pick(touch); }
  void touchesMoved(const Touch& touch) override { pick(touch); }

 private:
  void pick(const Touch& touch) {
    if (count <= 0 || !picked) return;
    const double y = touch.locationInView(this).y;
    // With 24 titles in 480 points each gets 20, so y = 50 picks index 2. The clamp below lets a
    // drag past either end keep picking the first or last title.
    const int index = static_cast<int>(y / (bounds().height() / count));
    picked(std::clamp(index, 0, count - 1));
  }
};

}  // namespace

TableView::TableView() = default;
TableView::TableView(const Rect& frame) : ScrollView(frame) {}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
  // The table keeps its own typed pointer for rows and headers, while the base class needs its
  // pointer for scrolling messages; setDelegate alone would set only the latter.
  delegate_ = delegate;
  setDelegate(delegate);
}

void TableView::registerInterface(const std::string& interfaceName, const std::string& identifier) {
  cells_.registerInterface(interfaceName, identifier, "table view cell");
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier) {
  return cells_.dequeue(identifier);
}

std::size_t TableView::reusableCellCount() const {
  return cells_.waitingCount();
}

int TableView::numberOfRows(int section) const {
  return section >= 0 && section < numberOfSections() ? rowCounts_[section] : 0;
}

// Turns a path into a position in rowTops_ and rowBottoms_: with 3 rows in section 0, section 1
// row 2 is 5. It does not check the path, so callers must.
int TableView::flatIndex(IndexPath p) const {
  int i = 0;
  for (int s = 0; s < p.section; ++s) i += rowCounts_[s];
  return i + p.row;
}

void TableView::reloadData() {
  // Loops over a copy, because recycle erases from visible_.
  for (auto& [path, cell] : std::map(visible_)) recycle(path);
  for (auto& header : headers_) {
    if (header) header->removeFromSuperview();
  }
  headers_.clear();
  headerTops_.clear();
  headerHeights_.clear();
  rowCounts_.clear();
  rowTops_.clear();
  rowBottoms_.clear();
  loaded_ = true;
  indexTitles_.clear();
  if (!dataSource_) {
    placeSectionIndex();
    return setContentSize({bounds().width(), 0});
  }
  int sections = std::max(0, dataSource_->numberOfSections(*this));
  double y = 0;
  for (int s = 0; s < sections; ++s) {
    const double headerHeight = delegate_ ? std::max(0.0, delegate_->heightForHeader(*this, s)) : 0;
    // Recorded even for a section without a header, so that the section index can scroll to it.
    headerTops_.push_back(y);
    headerHeights_.push_back(headerHeight);
    // A positive height can only have come from the delegate, so the pointer is set here.
    std::shared_ptr<View> header = headerHeight > 0 ? delegate_->viewForHeader(*this, s) : nullptr;
    if (header) {
      header->setFrame(Rect(0, y, bounds().width(), headerHeight));
      addSubview(header);
    }
    headers_.push_back(header);
    y += headerHeight;
    int rows = std::max(0, dataSource_->numberOfRows(*this, s));
    rowCounts_.push_back(rows);
    for (int r = 0; r < rows; ++r) {
      double h = delegate_ ? delegate_->heightForRow(*this, {s, r}) : -1;
      rowTops_.push_back(y);
      // A negative height falls back to rowHeight: after a 20-point header, two default rows cover
      // 20 to 64 and 64 to 108.
      y += h >= 0 ? h : rowHeight;
      rowBottoms_.push_back(y);
    }
  }
  indexTitles_ = dataSource_->sectionIndexTitles(*this);
  // Drops a selection whose row is gone. The section is tested first, because it indexes
  // rowCounts_.
  if (selected_ && (selected_->section >= sections || selected_->row >= rowCounts_[selected_->section])) selected_.reset();
  setContentSize({bounds().width(), y});
  placeSectionIndex();
  layoutCells();
}

Rect TableView::rectForHeader(int section) const {
  if (section < 0 || section >= static_cast<int>(headerTops_.size())) return {};
  return Rect(0, headerTops_[section], bounds().width(), headerHeights_[section]);
}

std::shared_ptr<View> TableView::headerView(int section) const {
  return section >= 0 && section < static_cast<int>(headers_.size()) ? headers_[section] : nullptr;
}

void TableView::touchSectionIndex(int index) {
  if (!dataSource_ || index < 0 || index >= static_cast<int>(indexTitles_.size())) return;
  const int section = dataSource_->sectionForSectionIndexTitle(*this, indexTitles_[index], index);
  if (section < 0 || section >= numberOfSections()) return;
  const Point lowest = maximumOffset();
  // Sections near the end cannot reach the top: with 1000 points of content in a 480-point view
  // and no insets, a header at 900 stops at offset 520.
  setContentOffset({contentOffset().x, std::clamp(headerTops_[section], minimumOffset().y, lowest.y)});
}

void TableView::placeSectionIndex() {
  if (indexTitles_.empty()) {
    if (indexView_) indexView_->removeFromSuperview();
    indexView_.reset();
    return;
  }
  // The strip survives reloads; only its labels are rebuilt.
  auto strip = std::dynamic_pointer_cast<SectionIndexStrip>(indexView_);
  if (!strip) {
    strip = View::make<SectionIndexStrip>();
    std::weak_ptr<View> weak = weak_from_this();
    strip->picked = [this, weak](int index) {
      // The strip may outlive the table, so the handler checks that the table still exists and
      // holds it during the call.
      if (auto keep = weak.lock()) touchSectionIndex(index);
    };
    indexView_ = strip;
  }
  for (auto& child : std::vector(strip->subviews())) child->removeFromSuperview();
  strip->count = static_cast<int>(indexTitles_.size());
  const double height = bounds().height();
  const double step = height / strip->count;
  for (int i = 0; i < strip->count; ++i) {
    auto label = View::make<Label>(Rect(0, i * step, kIndexWidth, step));
    label->setText(indexTitles_[i]);
    label->setFont(Font::system(std::min(11.0, std::max(6.0, step - 1))));
    label->setTextColor(Color::rgba(0.2f, 0.35f, 0.8f, 1));
    label->setTextAlignment(TextAlignment::Center);
    // Touches should land on the strip, which works out the title from the position.
    label->setUserInteractionEnabled(false);
    strip->addSubview(label);
  }
  addSubview(strip);
  strip->setFrame(Rect(bounds().width() - kIndexWidth, contentOffset().y, kIndexWidth, height));
}

Rect TableView::rectForRow(IndexPath p) const {
  if (p.section < 0 || p.section >= numberOfSections() || p.row < 0 || p.row >= rowCounts_[p.section]) return {};
  int i = flatIndex(p);
  return Rect(0, rowTops_[i], bounds().width(), rowBottoms_[i] - rowTops_[i]);
}

std::shared_ptr<TableViewCell> TableView::cellForRow(IndexPath p) const {
  auto it = visible_.find(p);
  return it == visible_.end() ? nullptr : it->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
  for (auto& [path, c] : visible_) {
    if (c.get() == &cell) return path;
  }
  return std::nullopt;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const {
  std::vector<std::shared_ptr<TableViewCell>> out;
  for (auto& [p, c] : visible_) out.push_back(c);
  return out;
}

void TableView::scrollToRow(IndexPath p, bool animated) { scrollRectToVisible(rectForRow(p), animated); }

// Does not tell the delegate; that happens only for taps. Rows off the screen get their selected
// look in layoutCells when they appear.
void TableView::selectRow(std::optional<IndexPath> p) {
  selected_ = p;
  for (auto& [path, cell] : visible_) cell->setSelected(p && path == *p);
}

void TableView::recycle(const IndexPath& path) {
  auto it = visible_.find(path);
  if (it == visible_.end()) return;
  // Keeps the cell alive after its map entry is erased. Its tap handler is cleared before it
  // enters the pool, so a waiting cell no longer refers to this table.
  auto cell = it->second;
  visible_.erase(it);
  cell->removeFromSuperview();
  cell->onTap = nullptr;
  cells_.recycle(cell);
}

void TableView::layoutSubviews() {
  if (!loaded_) reloadData();
  else layoutCells();
}

void TableView::layoutCells() {
  if (!loaded_ || !dataSource_) return;
  double top = contentOffset().y, bottom = top + bounds().height();
  if (indexView_) indexView_->setFrame(Rect(bounds().width() - kIndexWidth, top, kIndexWidth, bounds().height()));
  std::vector<IndexPath> wanted;
  int flat = 0;
  for (int s = 0; s < numberOfSections(); ++s) {
    for (int r = 0; r < rowCounts_[s]; ++r, ++flat) {
      // Rows that only touch an edge are left out: at offset 88 with a height of 100, 44-point
      // rows 2 to 4 are wanted, and row 1, ending at 88, is not.
      if (rowBottoms_[flat] > top && rowTops_[flat] < bottom) wanted.push_back({s, r});
    }
  }
  // Recycling comes before fetching, so cells that just left can serve the new rows in the same
  // pass. The binary search relies on wanted being filled in section and row order.
  for (auto& [path, cell] : std::map(visible_)) {
    if (!std::binary_search(wanted.begin(), wanted.end(), path)) recycle(path);
  }
  for (const IndexPath& p : wanted) {
    auto cell = cellForRow(p);
    if (!cell) {
      cell = dataSource_->cellForRow(*this, p);
      // A row without a cell stays blank and is asked for again at the next layout.
      if (!cell) continue;
      visible_[p] = cell;
      if (delegate_) delegate_->willDisplayCell(*this, *cell, p);
      // Index 0 puts cells behind headers and the section index.
      insertSubview(cell, 0);
    }
    cell->setFrame(rectForRow(p));
    cell->setSelected(selected_ && *selected_ == p);
    std::weak_ptr<View> weak = weak_from_this();
    cell->onTap = [this, weak](View& tapped) {
      auto keep = weak.lock();
      if (!keep) return;
      // The path is looked up at the time of the tap instead of being captured, and a cell no
      // longer in use is ignored. Selection changes before the delegate hears of it.
      auto path = indexPathForCell(static_cast<TableViewCell&>(tapped));
      if (!path) return;
      selectRow(path);
      if (delegate_) delegate_->didSelectRow(*this, *path);
    };
  }
}

bool TableView::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "rowHeight") rowHeight = r.number(v);
  else return ScrollView::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui

#include "platform/ui/TableView.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceReader.hpp"

namespace velkor::platform::ui {

TableView::TableView() = default;
TableView::TableView(const Rect& frame) : ScrollView(frame) {}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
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

int TableView::flatIndex(IndexPath p) const {
  int i = 0;
  for (int s = 0; s < p.section; ++s) i += rowCounts_[s];
  return i + p.row;
}

void TableView::reloadData() {
  for (auto& [path, cell] : std::map(visible_)) recycle(path);
  rowCounts_.clear();
  rowTops_.assign(1, 0);
  loaded_ = true;
  if (!dataSource_) return setContentSize({bounds().width(), 0});
  int sections = std::max(0, dataSource_->numberOfSections(*this));
  double y = 0;
  for (int s = 0; s < sections; ++s) {
    int rows = std::max(0, dataSource_->numberOfRows(*this, s));
    rowCounts_.push_back(rows);
    for (int r = 0; r < rows; ++r) {
      double h = delegate_ ? delegate_->heightForRow(*this, {s, r}) : -1;
      y += h >= 0 ? h : rowHeight;
      rowTops_.push_back(y);
    }
  }
  if (selected_ && (selected_->section >= sections || selected_->row >= rowCounts_[selected_->section])) selected_.reset();
  setContentSize({bounds().width(), y});
  layoutCells();
}

Rect TableView::rectForRow(IndexPath p) const {
  if (p.section < 0 || p.section >= numberOfSections() || p.row < 0 || p.row >= rowCounts_[p.section]) return {};
  int i = flatIndex(p);
  return Rect(0, rowTops_[i], bounds().width(), rowTops_[i + 1] - rowTops_[i]);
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

void TableView::selectRow(std::optional<IndexPath> p) {
  selected_ = p;
  for (auto& [path, cell] : visible_) cell->setSelected(p && path == *p);
}

void TableView::recycle(const IndexPath& path) {
  auto it = visible_.find(path);
  if (it == visible_.end()) return;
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
  std::vector<IndexPath> wanted;
  int flat = 0;
  for (int s = 0; s < numberOfSections(); ++s) {
    for (int r = 0; r < rowCounts_[s]; ++r, ++flat) {
      if (rowTops_[flat + 1] > top && rowTops_[flat] < bottom) wanted.push_back({s, r});
    }
  }
  for (auto& [path, cell] : std::map(visible_)) {
    if (!std::binary_search(wanted.begin(), wanted.end(), path)) recycle(path);
  }
  for (const IndexPath& p : wanted) {
    auto cell = cellForRow(p);
    if (!cell) {
      cell = dataSource_->cellForRow(*this, p);
      if (!cell) continue;
      visible_[p] = cell;
      if (delegate_) delegate_->willDisplayCell(*this, *cell, p);
      insertSubview(cell, 0);
    }
    cell->setFrame(rectForRow(p));
    cell->setSelected(selected_ && *selected_ == p);
    std::weak_ptr<View> weak = weak_from_this();
    cell->onTap = [this, weak](View& tapped) {
      auto keep = weak.lock();
      if (!keep) return;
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

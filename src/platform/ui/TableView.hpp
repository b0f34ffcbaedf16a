// A scrolling list of rows in sections, asking its data source for counts and cells and its
// delegate for heights and selection. Only rows on screen have cells; a cell that scrolls away
// goes to the reuse queue of its identifier and comes back from dequeueReusableCell. Sections may
// have header views (made at each reload and scrolling with their rows) and the data source may
// give a section index: a strip of titles at the right edge that stays in place, whose touch
// scrolls to the section it names.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CellReusePool.hpp"
#include "platform/ui/IndexPath.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/TableViewCell.hpp"

namespace velkor::platform::ui {

class TableView;

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int numberOfSections(TableView& tableView) { return 1; }
  virtual int numberOfRows(TableView& tableView, int section) = 0;
  virtual std::shared_ptr<TableViewCell> cellForRow(TableView& tableView, IndexPath indexPath) = 0;
  /// The titles of the section index; none: no index.
  virtual std::vector<std::string> sectionIndexTitles(TableView& tableView) { return {}; }
  /// The section an index title stands for.
  virtual int sectionForSectionIndexTitle(TableView& tableView, const std::string& title, int index) { return index; }
};

class TableViewDelegate : public ScrollViewDelegate {
 public:
  /// A negative answer uses the table's row height.
  virtual double heightForRow(TableView& tableView, IndexPath indexPath) { return -1; }
  virtual void didSelectRow(TableView& tableView, IndexPath indexPath) {}
  virtual void willDisplayCell(TableView& tableView, TableViewCell& cell, IndexPath indexPath) {}
  /// Zero: the section has no header.
  virtual double heightForHeader(TableView& tableView, int section) { return 0; }
  virtual std::shared_ptr<View> viewForHeader(TableView& tableView, int section) { return nullptr; }
};

class TableView : public ScrollView {
 public:
  using CellFactory = CellReusePool<TableViewCell>::Factory;
  TableView();
  explicit TableView(const Rect& frame);

  TableViewDataSource* dataSource() const { return dataSource_; }
  void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
  TableViewDelegate* tableDelegate() const { return delegate_; }
  void setTableDelegate(TableViewDelegate* delegate);
  double rowHeight = 44;

  /// Makes new cells for an identifier when its reuse queue is empty.
  void registerCell(const std::string& identifier, CellFactory factory) { cells_.registerCell(identifier, std::move(factory)); }
  /// Cells for `identifier` come from the interface file `interfaceName`.
  void registerInterface(const std::string& interfaceName, const std::string& identifier);
  /// A cell waiting for reuse, else a new one from the registration, else nullptr.
  std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier);

  void reloadData();
  int numberOfSections() const { return static_cast<int>(rowCounts_.size()); }
  int numberOfRows(int section) const;
  Rect rectForRow(IndexPath indexPath) const;
  std::shared_ptr<TableViewCell> cellForRow(IndexPath indexPath) const;
  std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
  std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
  void scrollToRow(IndexPath indexPath, bool animated);
  void selectRow(std::optional<IndexPath> indexPath);
  std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
  /// Cells waiting in the reuse queues.
  std::size_t reusableCellCount() const;
  Rect rectForHeader(int section) const;
  std::shared_ptr<View> headerView(int section) const;
  const std::vector<std::string>& sectionIndexTitles() const { return indexTitles_; }
  /// What a touch on the index title at `index` does: shows that title's section at the top.
  void touchSectionIndex(int index);
  /// The index strip (none without titles).
  const std::shared_ptr<View>& sectionIndexView() const { return indexView_; }

  void layoutSubviews() override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 protected:
  void didScroll() override { layoutCells(); }

 private:
  void layoutCells();
  void placeSectionIndex();
  void recycle(const IndexPath& path);
  int flatIndex(IndexPath p) const;

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  CellReusePool<TableViewCell> cells_;
  std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
  std::vector<int> rowCounts_;
  std::vector<double> rowTops_, rowBottoms_;  ///< flat: section after section
  std::vector<double> headerTops_, headerHeights_;
  std::vector<std::shared_ptr<View>> headers_;
  std::vector<std::string> indexTitles_;
  std::shared_ptr<View> indexView_;
  std::optional<IndexPath> selected_;
  bool loaded_ = false;
};

}  // namespace velkor::platform::ui

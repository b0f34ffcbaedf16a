// A scrolling list of rows in sections, asking its data source for counts and cells and its
// delegate for heights and selection. Only rows on screen have cells; a cell that scrolls away
// goes to the reuse queue of its identifier and comes back from dequeueReusableCell.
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
};

class TableViewDelegate : public ScrollViewDelegate {
 public:
  /// A negative answer uses the table's row height.
  virtual double heightForRow(TableView& tableView, IndexPath indexPath) { return -1; }
  virtual void didSelectRow(TableView& tableView, IndexPath indexPath) {}
  virtual void willDisplayCell(TableView& tableView, TableViewCell& cell, IndexPath indexPath) {}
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

  void layoutSubviews() override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 protected:
  void didScroll() override { layoutCells(); }

 private:
  void layoutCells();
  void recycle(const IndexPath& path);
  int flatIndex(IndexPath p) const;

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  CellReusePool<TableViewCell> cells_;
  std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
  std::vector<int> rowCounts_;
  std::vector<double> rowTops_;  ///< flat, one more than the rows: the last is the content height
  std::optional<IndexPath> selected_;
  bool loaded_ = false;
};

}  // namespace velkor::platform::ui

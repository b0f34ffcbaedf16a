// A scrolling grid of items in sections laid out by a flow layout (rows that wrap, scrolling
// vertically, or columns that wrap, scrolling horizontally). Cells come from the data source,
// which dequeues them by reuse identifier; items off screen give their cells back for reuse.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CollectionViewCell.hpp"
#include "platform/ui/CellReusePool.hpp"
#include "platform/ui/IndexPath.hpp"
#include "platform/ui/ScrollView.hpp"

namespace velkor::platform::ui {

class CollectionView;

class CollectionViewDataSource {
 public:
  virtual ~CollectionViewDataSource() = default;
  virtual int numberOfSections(CollectionView& view) { return 1; }
  virtual int numberOfItems(CollectionView& view, int section) = 0;
  virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& view, IndexPath indexPath) = 0;
};

class CollectionViewDelegate : public ScrollViewDelegate {
 public:
  /// A size with zero width uses the layout's item size.
  virtual Size sizeForItem(CollectionView& view, IndexPath indexPath) { return {}; }
  virtual void didSelectItem(CollectionView& view, IndexPath indexPath) {}
  virtual void willDisplayCell(CollectionView& view, CollectionViewCell& cell, IndexPath indexPath) {}
  virtual void didEndDisplayingCell(CollectionView& view, CollectionViewCell& cell, IndexPath indexPath) {}
};

struct CollectionViewFlowLayout {
  enum class Direction { Vertical, Horizontal };
  Size itemSize{50, 50};
  double minimumLineSpacing = 10;
  double minimumInteritemSpacing = 10;
  EdgeInsets sectionInset;
  Direction scrollDirection = Direction::Vertical;
  /// Lay the items out again whenever the view's bounds size changes.
  bool invalidatesOnBoundsChange = false;
};

class CollectionView : public ScrollView {
 public:
  using CellFactory = CellReusePool<CollectionViewCell>::Factory;
  CollectionView();
  explicit CollectionView(const Rect& frame);

  CollectionViewDataSource* dataSource() const { return dataSource_; }
  void setDataSource(CollectionViewDataSource* source) { dataSource_ = source; }
  CollectionViewDelegate* collectionDelegate() const { return delegate_; }
  void setCollectionDelegate(CollectionViewDelegate* delegate);
  CollectionViewFlowLayout layout;

  void registerCell(const std::string& identifier, CellFactory factory) { cells_.registerCell(identifier, std::move(factory)); }
  /// Cells for `identifier` come from the interface file `interfaceName`.
  void registerInterface(const std::string& interfaceName, const std::string& identifier);
  /// A cell waiting for reuse, else a new one from the registration (nullptr when unregistered).
  std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier, IndexPath indexPath);

  void reloadData();
  int numberOfItems(int section) const;
  Rect frameForItem(IndexPath indexPath) const;
  std::shared_ptr<CollectionViewCell> cellForItem(IndexPath indexPath) const;
  std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
  std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell) const;
  void scrollToItem(IndexPath indexPath, bool animated);
  std::size_t reusableCellCount() const;

  void layoutSubviews() override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 protected:
  void didScroll() override { layoutCells(); }
  void boundsSizeChanged(Size oldSize) override;

 private:
  void layoutCells();
  void recycle(const IndexPath& path);

  CollectionViewDataSource* dataSource_ = nullptr;
  CollectionViewDelegate* delegate_ = nullptr;
  CellReusePool<CollectionViewCell> cells_;
  std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
  std::map<IndexPath, Rect> frames_;
  std::vector<int> counts_;
  bool loaded_ = false;
};

}  // namespace velkor::platform::ui

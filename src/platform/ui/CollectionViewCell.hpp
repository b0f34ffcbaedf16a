// An item of a collection view: a reuse identifier, a content view and selection. A tap on it
// selects its item. Cells loaded from an interface file own that file's outlets.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

class CollectionViewCell : public View, public InterfaceOwner {
 public:
  CollectionViewCell() = default;
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  void setReuseIdentifier(std::string id) { reuseIdentifier_ = std::move(id); }
  bool isSelected() const { return selected_; }
  void setSelected(bool on) { selected_ = on; }
  bool isHighlighted() const { return highlighted_; }
  virtual void prepareForReuse() {}

  void touchesBegan(const Touch& touch) override;
  void touchesEnded(const Touch& touch) override;
  void touchesCancelled(const Touch& touch) override;
  /// Told when the cell was tapped; the collection view sets it.
  std::function<void(View& cell)> onTap;

 private:
  std::string reuseIdentifier_;
  bool selected_ = false;
  bool highlighted_ = false;
};

}  // namespace velkor::platform::ui

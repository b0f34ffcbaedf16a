// A row of a table view: a reuse identifier, a content view with a text label, and highlighted
// and selected states. A tap on it selects its row. Cells that can be reused get prepareForReuse.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

class TableViewCell : public View, public InterfaceOwner {
 public:
  explicit TableViewCell(std::string reuseIdentifier = {});

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  void setReuseIdentifier(std::string id) { reuseIdentifier_ = std::move(id); }
  View& contentView() { return *contentView_; }
  Label& textLabel() { return *textLabel_; }
  bool isSelected() const { return selected_; }
  void setSelected(bool on) { selected_ = on; }
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool on) { highlighted_ = on; }
  Color selectedBackgroundColor = Color::rgba(0.2f, 0.45f, 0.9f, 1);
  virtual void prepareForReuse() {}

  void layoutSubviews() override;
  void touchesBegan(const Touch& touch) override;
  void touchesEnded(const Touch& touch) override;
  void touchesCancelled(const Touch& touch) override;
  void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) override;
  /// Told when the cell was tapped; the table view sets it.
  std::function<void(View& cell)> onTap;

 private:
  std::string reuseIdentifier_;
  std::shared_ptr<View> contentView_;
  std::shared_ptr<Label> textLabel_;
  bool selected_ = false;
  bool highlighted_ = false;
  bool pressed_ = false;
};

}  // namespace velkor::platform::ui

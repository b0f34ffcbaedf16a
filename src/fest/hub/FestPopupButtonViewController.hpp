// The text button popup contents place in their holder views, with a busy look (text hidden, a
// spinner shown) while what it started runs; and the same button with a ruby price.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestPopupButtonViewController : public platform::ui::ViewController {
 public:
  FestPopupButtonViewController(std::string text, std::function<void()> action)
      : text_(std::move(text)), action_(std::move(action)) {}
  std::string className() const override { return "FestPopupButtonViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  void setEnabled(bool enabled) { enabled ? enable() : disable(); }
  virtual void enable();
  virtual void disable();
  /// Runs the action; it stays set, so the button can be pressed again.
  void buttonPressed();
  virtual void clear();
  /// Fills `holder` with this button.
  void placeIn(platform::ui::View& holder);

  const std::string& text() const { return text_; }

  std::shared_ptr<platform::ui::Label> lblText;
  std::shared_ptr<platform::ui::Button> button;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activity;

 private:
  std::string text_;
  std::function<void()> action_;
};

class FestButtonWithRubyPriceViewController : public FestPopupButtonViewController {
 public:
  FestButtonWithRubyPriceViewController(std::string text, int price, std::function<void()> action)
      : FestPopupButtonViewController(std::move(text), std::move(action)), price_(price) {}
  std::string className() const override { return "FestButtonWithRubyPriceViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void enable() override;
  void disable() override;
  void clear() override;

  int price() const { return price_; }

  std::shared_ptr<platform::ui::Label> lblPrice;
  std::shared_ptr<platform::ui::ImageView> imgIcon;

 private:
  int price_;
};

}  // namespace velkor

/*
 * Builds an alert's view tree from its title, message, optional text field and actions, and closes
 * it on the first button press. loadView measures the texts, fixes the panel's height and then
 * places everything from top to bottom. Button i belongs to entry i of buttonOrder, and
 * updateEnabledButtons and pressed both rely on that match. Actions and the text field therefore
 * have to be added before the view loads: a later one gets no button or place, and a later action
 * can shift the indexes.
 */
#include "platform/ui/AlertController.hpp"

#include <algorithm>

#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Screen.hpp"

namespace velkor::platform::ui {
namespace {
constexpr double kPanelWidth = 280;
constexpr double kButtonHeight = 40;
constexpr double kScreenMargin = 8;
constexpr double kSmallestMessageSize = 9;
constexpr double kPadding = 16;
}

AlertController::AlertController(std::string title, std::string message) : message_(std::move(message)) {
  setTitle(std::move(title));
  setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
}

void AlertController::addAction(AlertAction action) { actions_.push_back(std::move(action)); }

void AlertController::addTextField(std::string placeholder, TextAlignment alignment) {
  textField_ = View::make<TextField>();
  textField_->placeholder = std::move(placeholder);
  textField_->textAlignment = alignment;
  textField_->font = Font::system(17);
  textField_->setOutletName("textField");
  textField_->addTarget([this](Control&) { updateEnabledButtons(); }, ControlEventEditingChanged, "editingChanged:");
}

// Tests are kept by title, so a second test for the same title replaces the first. Before loadView
// there are no buttons to update; the test then takes effect when loadView has made them.
void AlertController::enableActionWhen(const std::string& title, std::function<bool(const std::string&)> test) {
  enabledWhen_[title] = std::move(test);
  updateEnabledButtons();
}

void AlertController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // An alert that is already closing must not take the focus again after pressed has given it up.
  if (textField_ && !closing_) textField_->becomeFirstResponder();
}

void AlertController::updateEnabledButtons() {
  if (!textField_) return;
  const std::vector<AlertAction> order = buttonOrder();
  for (std::size_t i = 0; i < order.size() && i < buttons_.size(); ++i) {
    const auto test = enabledWhen_.find(order[i].title);
    if (test != enabledWhen_.end()) buttons_[i]->setEnabled(test->second(textField_->text()));
  }
}

// Two passes keep the order of adding within each group: OK, Cancel, Help becomes Cancel, OK,
// Help.
std::vector<AlertAction> AlertController::buttonOrder() const {
  std::vector<AlertAction> order;
  for (auto& a : actions_) {
    if (a.style == AlertAction::Style::Cancel) order.push_back(a);
  }
  for (auto& a : actions_) {
    if (a.style != AlertAction::Style::Cancel) order.push_back(a);
  }
  return order;
}

void AlertController::loadView() {
  Rect screen = Screen::main().bounds();
  auto root = View::make(screen);
  root->setBackgroundColor(Color::rgba(0, 0, 0, 0.45f));

  auto title = View::make<Label>();
  title->setFont(Font::game(20));
  title->setTextColor(Color::white());
  title->setTextAlignment(TextAlignment::Center);
  title->setNumberOfLines(0);
  title->setText(this->title());
  title->setOutletName("lblTitle");
  auto message = View::make<Label>();
  message->setFont(Font::system(14));
  message->setTextColor(Color::white(0.92f));
  message->setTextAlignment(TextAlignment::Center);
  message->setNumberOfLines(0);
  message->setText(message_);
  message->setOutletName("lblMessage");
  double inner = kPanelWidth - 2 * kPadding;
  Size ts = title->sizeThatFits({inner, 0}), ms = message->sizeThatFits({inner, 0});

  std::vector<AlertAction> order = buttonOrder();
  // Just two buttons share a row, each (248 - 8) / 2 = 120 wide; any other number is stacked at
  // the full inner width of 248.
  bool sideBySide = order.size() == 2;
  std::size_t rows = order.empty() ? 0 : sideBySide ? 1 : order.size();
  constexpr double kFieldHeight = 32;
  // A message too long for the screen is set smaller, and at the smallest size cut, so the
  // buttons always stay on screen.
  const double fixedHeight = 2 * kPadding + (title->text().empty() ? 0 : ts.height + 6) +
                             (textField_ ? kFieldHeight + 10 : 0) + rows * (kButtonHeight + 8) +
                             (rows ? kPadding - 8 : 0);
  // With one button row and neither title nor field, fixedHeight is 32 + 48 + 8 = 88, so a screen
  // 480 high leaves 480 - 16 - 88 = 376 for the message.
  const double roomForMessage = std::max(0.0, screen.height() - 2 * kScreenMargin - fixedHeight);
  for (double size = 13; ms.height > roomForMessage && size >= kSmallestMessageSize; --size) {
    message->setFont(Font::system(size));
    ms = message->sizeThatFits({inner, 0});
  }
  ms.height = std::min(ms.height, roomForMessage);
  double textHeight = (title->text().empty() ? 0 : ts.height + 6) + (message_.empty() ? 0 : ms.height) +
                      (textField_ ? kFieldHeight + 10 : 0);
  // Each row counts 8 for the gap below it, so the last row needs only kPadding - 8 more to leave
  // a full padding at the bottom.
  double height = kPadding + textHeight + kPadding + rows * (kButtonHeight + 8) + (rows ? kPadding - 8 : 0);
  Rect panelFrame(screen.midX() - kPanelWidth / 2, screen.midY() - height / 2, kPanelWidth, height);

  std::shared_ptr<View> panel;
  if (auto frame = Image::named("ui_alert_frame")) {
    auto iv = View::make<ImageView>(frame->resizable({24, 24, 24, 24}));
    // The field and the buttons are children of this image view, so it has to let touches through
    // to them.
    iv->setUserInteractionEnabled(true);
    panel = iv;
  } else {
    panel = View::make();
    panel->setBackgroundColor(Color::rgba(0.13f, 0.16f, 0.24f, 0.97f));
    panel->setCornerRadius(12);
  }
  panel->setFrame(panelFrame);
  panel->setOutletName("viewPanel");
  root->addSubview(panel);

  double y = kPadding;
  if (!title->text().empty()) {
    title->setFrame(Rect(kPadding, y, inner, ts.height));
    panel->addSubview(title);
    y += ts.height + 6;
  }
  if (!message_.empty()) {
    message->setFrame(Rect(kPadding, y, inner, ms.height));
    // The frame may be lower than the text when even the smallest size did not fit; clipping keeps
    // the rest off the buttons.
    message->setClipsToBounds(true);
    panel->addSubview(message);
    y += ms.height;
  }
  if (textField_) {
    y += 10;
    textField_->setFrame(Rect(kPadding, y, inner, kFieldHeight));
    textField_->setBackgroundColor(Color::rgba(0.08f, 0.09f, 0.13f, 0.9f));
    textField_->textColor = Color::white();
    textField_->setCornerRadius(4);
    panel->addSubview(textField_);
    y += kFieldHeight;
  }
  y += kPadding;
  auto normal = Image::named("ui_button");
  auto highlighted = Image::named("ui_button_pressed");
  // Emptied first, so that loading again does not leave old buttons in front and break the match
  // with the order.
  buttons_.clear();
  for (std::size_t i = 0; i < order.size(); ++i) {
    auto b = View::make<Button>();
    double w = sideBySide ? (inner - 8) / 2 : inner;
    double x = kPadding + (sideBySide ? i * (w + 8) : 0);
    double by = y + (sideBySide ? 0 : i * (kButtonHeight + 8));
    b->setFrame(Rect(x, by, w, kButtonHeight));
    b->setTitle(order[i].title);
    b->titleLabel().setFont(Font::game(16));
    b->titleLabel().setAdjustsFontSizeToFitWidth(true);
    b->titleLabel().setMinimumScaleFactor(0.6);
    if (normal) b->setBackgroundImage(normal->resizable({12, 12, 12, 12}));
    else {
      b->setBackgroundColor(order[i].style == AlertAction::Style::Cancel ? Color::rgba(0.35f, 0.38f, 0.45f, 1)
                                                                         : Color::rgba(0.95f, 0.55f, 0.1f, 1));
      b->setCornerRadius(8);
    }
    if (highlighted) b->setBackgroundImage(highlighted->resizable({12, 12, 12, 12}), ControlStateHighlighted);
    b->addTarget([this, i](Control&) { pressed(i); }, ControlEventTouchUpInside, order[i].title);
    panel->addSubview(b);
    buttons_.push_back(b);
  }
  // Tests run once on the field's initial text, so a button whose test fails starts out disabled.
  updateEnabledButtons();
  setView(root);
}

void AlertController::pressed(std::size_t index) {
  // Further presses are ignored once one has been taken, so at most one handler runs per alert.
  if (closing_) return;
  closing_ = true;
  // The window keeps no pointer to a field that goes with the alert.
  if (textField_) textField_->resignFirstResponder();
  std::vector<AlertAction> order = buttonOrder();
  auto handler = index < order.size() ? order[index].handler : nullptr;
  // The completion holds the controller, so it outlives the dismissal and the handler can still
  // read the typed text from it.
  auto keep = shared_from_this();
  dismissViewController(false, [handler, keep] {
    if (handler) handler();
  });
}

}  // namespace velkor::platform::ui

// The multiplayer text popup: the field's 100-character limit (a paste included), a line break as
// the return key, and OK and Cancel answering the delegate once and closing the popup.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../platform/ui/UITestSupport.hpp"
#include "multiplayer/flow/EnterTextPopUpDelegate.hpp"
#include "multiplayer/screens/EnterTextPopUpViewController.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"

namespace velkor {
namespace {

// Shows the popup in a test window, types into its field and records what the delegate hears. The
// popup holds itself while it is open, and the helper keeps only a weak pointer, so an expired
// pointer proves that closing released it. OK, Cancel and a line break each answer the delegate
// and then close the popup.
struct Answers final : EnterTextPopUpDelegate {
  std::vector<std::optional<std::string>> texts;
  int cancels = 0;
  void handleText(const std::optional<std::string>& text) override { texts.push_back(text); }
  void handleCancelPressed() override { ++cancels; }
};

struct Shown {
  test::UITest ui;
  std::shared_ptr<platform::ui::ViewController> front = std::make_shared<platform::ui::ViewController>();
  std::weak_ptr<EnterTextPopUpViewController> popup;
  Answers answers;

  explicit Shown(const std::string& title) {
    ui.window->setRootViewController(front);
    auto made = std::make_shared<EnterTextPopUpViewController>("EnterTextPopUpViewController", title, &answers);
    // The local pointer ends with this constructor; without this call the popup would rely on
    // others to keep it alive.
    made->retainUntilClosed();
    made->beginAppearanceTransition(true, false);
    front->view().addSubview(made->view().shared_from_this());
    made->endAppearanceTransition();
    popup = made;
  }
  // Only valid while the popup is open: once it has closed, the lock gives null and must not be
  // dereferenced.
  EnterTextPopUpViewController& get() { return *popup.lock(); }
  // A shown popup keeps itself until it is closed.
  ~Shown() {
    // A test that ends with the popup open would otherwise leave it holding itself. The delegate
    // is still alive here, since members are destroyed after this body, so the cancel can reach
    // it.
    if (auto open = popup.lock()) open->cancelPressed();
  }
};

TEST(EnterTextPopUp, TheFieldNeverHoldsMoreThan100Characters) {
  Shown s("Write your friend a comment (Limit 100 characters)");
  auto& field = *s.get().popUpTextField;
  EXPECT_TRUE(field.isEditing()) << "the field takes the keyboard at once";
  EXPECT_EQ(s.get().lblTitle->text(), "Write your friend a comment (Limit 100 characters)");
  field.insertText(std::string(150, 'a'));
  EXPECT_EQ(field.text(), "") << "a 150-character paste is refused whole";
  // The limit counts characters, not bytes: 99 plus the two-byte "é" is 100 characters in 101
  // bytes, and is accepted. The "c" would be the 101st character and is refused.
  field.insertText(std::string(99, 'b'));
  field.insertText("é");
  EXPECT_EQ(field.text().size(), 101u) << "100 characters, one of them two bytes";
  field.insertText("c");
  EXPECT_EQ(field.text(), std::string(99, 'b') + "é");
}

TEST(EnterTextPopUp, ALineBreakOrOkAnswersTheTextOnceAndClosesThePopup) {
  for (const bool viaLineBreak : {true, false}) {
    Shown s("");
    EXPECT_EQ(s.get().lblTitle->text(), "Enter the value");
    // The pointer is taken before typing, because a line break closes the popup while insertText
    // is still running.
    auto field = s.get().popUpTextField;
    if (viaLineBreak) {
      field->insertText("good race\nand more");
    } else {
      field->insertText("good race");
      s.get().okPressed();
    }
    // Both ways must give the same single answer; what follows the line break is dropped.
    EXPECT_EQ(s.answers.texts, (std::vector<std::optional<std::string>>{"good race"})) << viaLineBreak;
    EXPECT_TRUE(s.front->view().subviews().empty()) << "the popup left its parent";
    EXPECT_TRUE(s.popup.expired()) << "and let itself go";
  }
}

TEST(EnterTextPopUp, CancelAnswersOnlyTheCancel) {
  Shown s("Enter user name:");
  s.get().popUpTextField->insertText("Ana");
  s.get().cancelPressed();
  // The typed "Ana" is not sent along with the cancel. The popup is already gone, so the helper's
  // destructor finds nothing to close and adds no second cancel.
  EXPECT_EQ(s.answers.cancels, 1);
  EXPECT_TRUE(s.answers.texts.empty());
  EXPECT_TRUE(s.popup.expired());
}

}  // namespace
}  // namespace velkor

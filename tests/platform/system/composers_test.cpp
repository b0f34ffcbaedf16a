/*
 * Takes mails and text messages from composer to outbox, with a scripted sheet in place of the
 * user. Composers holds the sheet, the outbox and the clock; make() gives a composer only once a
 * sheet is set. present() shows the message to the sheet, stores it if the answer is send, and
 * then tells the delegate the result. The outbox is a file, which lets the tests check it through
 * a second object or by its raw bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "platform/system/Composers.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

struct Recorder : MailComposeDelegate, MessageComposeDelegate {
  std::optional<MailComposeResult> mail;
  std::optional<MessageComposeResult> text;
  std::optional<Error> error;
  // Can be the last owner of the composer that is calling back, so the composer has to survive
  // losing it in the middle of present().
  std::shared_ptr<MailComposer> held;
  void mailComposeControllerDidFinish(MailComposer&, MailComposeResult result, const std::optional<Error>& e) override {
    mail = result;
    error = e;
    held.reset();  // the owner lets go inside the call
  }
  void messageComposeViewControllerDidFinish(MessageComposer&, MessageComposeResult result) override { text = result; }
};

struct Fixture {
  test::TempDir dir;
  // Stands still at 1000.0, which makes the stored sending time exact.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1000.0);
  // Built from dir and clock, so it has to be declared after both.
  Composers composers{Outbox::fileUnder(dir.path()), clock};
  std::vector<ComposedMessage> shown;
  void answer(bool send) {
    // The sheet captures this, so the fixture must not be copied or moved once answer() has been
    // called. It replies before returning, so the result is ready when present() ends. Calling
    // answer() again replaces the reply.
    composers.setSheet([this, send](const ComposedMessage& m, std::function<void(bool)> done) {
      shown.push_back(m);
      done(send);
    });
  }
};

TEST(Composers, WithoutASheetNothingCanBeComposed) {
  Fixture f;
  EXPECT_FALSE(MailComposer::canSendMail(f.composers));
  EXPECT_FALSE(MessageComposer::canSendText(f.composers));
  // Without a sheet make() returns null, so callers have to check the pointer before they set
  // anything.
  EXPECT_EQ(MailComposer::make(f.composers), nullptr);
  EXPECT_EQ(MessageComposer::make(f.composers), nullptr);
}

TEST(Composers, SendKeepsTheMailInTheOutboxAndCancelKeepsNothing) {
  Fixture f;
  f.answer(false);
  Recorder r;
  auto cancelled = MailComposer::make(f.composers);
  ASSERT_TRUE(cancelled);
  cancelled->setSubject("Let's play");
  cancelled->setMailComposeDelegate(&r);
  cancelled->present();
  EXPECT_EQ(r.mail, MailComposeResult::Cancelled);
  // Cancelling doesn't even create the file.
  EXPECT_FALSE(std::filesystem::exists(f.composers.outbox().file()));

  f.answer(true);
  r.held = MailComposer::make(f.composers);
  r.held->setSubject("Let's play");
  r.held->setToRecipients({"friend@example.org"});
  r.held->setMessageBody("Hey, <br/><a href=\"velkor://newgame\">link</a>", true);
  r.held->setMailComposeDelegate(&r);
  r.held->present();
  EXPECT_EQ(r.mail, MailComposeResult::Sent);
  // Pins the numeric value, so reordering the enum would fail here.
  EXPECT_EQ(static_cast<int>(*r.mail), 2);
  EXPECT_EQ(r.held, nullptr);
  // The cancelled mail was shown as well, which puts the sent one at index 1.
  ASSERT_EQ(f.shown.size(), 2u);
  EXPECT_EQ(f.shown[1].recipients, std::vector<std::string>{"friend@example.org"});

  // A new Outbox on the same path reads what reached the disk, not what the first one may
  // remember.
  const auto kept = Outbox(Outbox::fileUnder(f.dir.path())).messages();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].kind, ComposedMessage::Kind::Mail);
  EXPECT_EQ(kept[0].subject, "Let's play");
  EXPECT_TRUE(kept[0].html);
  EXPECT_EQ(kept[0].body, "Hey, <br/><a href=\"velkor://newgame\">link</a>");
  EXPECT_DOUBLE_EQ(kept[0].sentAt, 1000.0);
}

TEST(Composers, TextMessagesAreSentAsOneAndAddAfterEarlierMessages) {
  Fixture f;
  f.answer(true);
  Recorder r;
  for (const char* body : {"first", "second"}) {
    auto sms = MessageComposer::make(f.composers);
    ASSERT_TRUE(sms);
    sms->setBody(body);
    sms->setMessageComposeDelegate(&r);
    sms->present();
    sms->present();  // a second presentation shows nothing more
    EXPECT_EQ(r.text, MessageComposeResult::Sent);
    EXPECT_EQ(static_cast<int>(*r.text), 1);
  }
  const auto kept = f.composers.outbox().messages();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].body, "first");
  EXPECT_EQ(kept[1].body, "second");
  EXPECT_EQ(kept[1].kind, ComposedMessage::Kind::Text);
  // present() was called four times in all, but each composer reached the sheet once.
  EXPECT_EQ(f.shown.size(), 2u);
}

TEST(Composers, AnUnreadableOutboxFailsTheMailAndIsLeftAsItWas) {
  Fixture f;
  f.answer(true);
  const auto file = f.composers.outbox().file();
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "not a property list";
  Recorder r;
  auto mail = MailComposer::make(f.composers);
  mail->setMailComposeDelegate(&r);
  mail->present();
  // The user said send, but the message couldn't be added to a file that doesn't parse, so the
  // delegate gets Failed together with an error.
  EXPECT_EQ(r.mail, MailComposeResult::Failed);
  EXPECT_TRUE(r.error);
  std::ifstream in(file);
  // Compares the raw bytes: writing a new outbox over the unreadable one would destroy whatever it
  // held.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a property list");
}

}  // namespace
}  // namespace velkor::platform

/*
 * Carries a message from a composer to the installed sheet and, on Send, into the outbox. Both
 * composers go through the same compose step, whose pair of sent flag and optional error they
 * translate into their own result for the delegate. The mutex guards only the sheet.
 */
#include "platform/system/Composers.hpp"

#include "platform/foundation/Paths.hpp"

namespace velkor::platform {

Composers::Composers(std::filesystem::path outboxFile, std::shared_ptr<Clock> clock)
    : outbox_(std::move(outboxFile)), clock_(std::move(clock)) {}

Composers& Composers::shared() {
  // Never deleted, so references to it stay valid while other statics are destroyed at exit.
  static Composers* composers = new Composers(Outbox::fileUnder(Paths::shared().root()), Clock::sharedPointer());
  return *composers;
}

void Composers::setSheet(Sheet sheet) {
  std::lock_guard lock(mutex_);
  sheet_ = std::move(sheet);
}

bool Composers::canSendMail() const {
  std::lock_guard lock(mutex_);
  return static_cast<bool>(sheet_);
}

bool Composers::canSendText() const { return canSendMail(); }

void Composers::compose(ComposedMessage message, std::function<void(bool, std::optional<Error>)> done) {
  Sheet sheet;
  {
    std::lock_guard lock(mutex_);
    // The sheet is copied and called outside the lock, since it may answer at once or call
    // setSheet, which takes the same non-recursive mutex.
    sheet = sheet_;
  }
  if (!sheet) {
    done(false, Error{"compose", "no way to send messages on this machine"});
    return;
  }
  // The answer may come after this call has returned, so the message lives in a shared copy. The
  // callback also uses this object, which must outlive the open sheet.
  auto shown = std::make_shared<ComposedMessage>(std::move(message));
  sheet(*shown, [this, shown, done](bool send) {
    if (!send) {
      done(false, std::nullopt);
      return;
    }
    // The time is set before keeping, so the stored message carries it.
    shown->sentAt = clock_->now();
    auto kept = outbox_.keep(*shown);
    if (!kept) {
      done(false, kept.error());
      return;
    }
    done(true, std::nullopt);
  });
}

MailComposer::MailComposer(Composers& composers) : composers_(composers) { message_.kind = ComposedMessage::Kind::Mail; }

std::shared_ptr<MailComposer> MailComposer::make(Composers& composers) {
  // Checked only at making: if the sheet is removed before present, compose answers with an error
  // and the result is Failed.
  if (!composers.canSendMail()) return nullptr;
  return std::make_shared<MailComposer>(composers);
}

void MailComposer::present() {
  if (presented_) return;
  presented_ = true;
  // Keeps the composer alive until the sheet has answered, even if the caller drops its own
  // pointer.
  auto self = shared_from_this();
  composers_.compose(message_, [self](bool sent, std::optional<Error> error) {
    // Not sent without an error means the player cancelled; not sent with one means Failed.
    const auto result = sent ? MailComposeResult::Sent : error ? MailComposeResult::Failed : MailComposeResult::Cancelled;
    if (self->delegate_) self->delegate_->mailComposeControllerDidFinish(*self, result, error);
  });
}

MessageComposer::MessageComposer(Composers& composers) : composers_(composers) { message_.kind = ComposedMessage::Kind::Text; }

std::shared_ptr<MessageComposer> MessageComposer::make(Composers& composers) {
  if (!composers.canSendText()) return nullptr;
  return std::make_shared<MessageComposer>(composers);
}

void MessageComposer::present() {
  if (presented_) return;
  presented_ = true;
  auto self = shared_from_this();
  composers_.compose(message_, [self](bool sent, std::optional<Error> error) {
    // The text delegate hears only the result, so the error's details end here.
    const auto result = sent ? MessageComposeResult::Sent : error ? MessageComposeResult::Failed : MessageComposeResult::Cancelled;
    if (self->delegate_) self->delegate_->messageComposeViewControllerDidFinish(*self, result);
  });
}

}  // namespace velkor::platform

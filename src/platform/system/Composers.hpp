// Mail and text-message composers of our own: the desktop has neither a mail account nor a phone
// line, so a composer shows the player what would be sent (recipients, subject, body) on a sheet
// with Send and Cancel, and Send keeps the message in the Outbox instead of sending it. The sheet
// is whatever the application installs (an alert over the front screen; a scripted answer in
// tests); without one nothing can be composed, as on a device without mail or SMS.
//
// A composer is made, filled, given its delegate and presented once; the delegate hears one result
// on the thread that answers the sheet (the main thread). The caller may drop its composer in
// that call.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Result.hpp"
#include "platform/system/Outbox.hpp"

namespace velkor::platform {

class Composers {
 public:
  /// Shows what is about to be sent and answers once (true: Send).
  using Sheet = std::function<void(const ComposedMessage& message, std::function<void(bool send)> answer)>;

  /// Sent messages go to the Outbox in `outboxFile`.
  Composers(std::filesystem::path outboxFile, std::shared_ptr<Clock> clock);
  /// The user's composers: the Outbox under the data root, the process clock.
  static Composers& shared();

  /// The sheet every composer shows from now on (none: nothing can be composed).
  void setSheet(Sheet sheet);
  bool canSendMail() const;
  bool canSendText() const;

  Outbox& outbox() { return outbox_; }

  /// Shows the message and, on Send, keeps it: answers (sent, error) once.
  void compose(ComposedMessage message, std::function<void(bool sent, std::optional<Error> error)> done);

 private:
  Outbox outbox_;
  std::shared_ptr<Clock> clock_;
  mutable std::mutex mutex_;
  Sheet sheet_;
};

class MailComposer;
class MessageComposer;

enum class MailComposeResult { Cancelled = 0, Saved = 1, Sent = 2, Failed = 3 };
enum class MessageComposeResult { Cancelled = 0, Sent = 1, Failed = 2 };

class MailComposeDelegate {
 public:
  virtual ~MailComposeDelegate() = default;
  virtual void mailComposeControllerDidFinish(MailComposer& composer, MailComposeResult result,
                                              const std::optional<Error>& error) = 0;
};

class MessageComposeDelegate {
 public:
  virtual ~MessageComposeDelegate() = default;
  virtual void messageComposeViewControllerDidFinish(MessageComposer& composer, MessageComposeResult result) = 0;
};

class MailComposer : public std::enable_shared_from_this<MailComposer> {
 public:
  static bool canSendMail(const Composers& composers = Composers::shared()) { return composers.canSendMail(); }
  /// None when no mail can be sent.
  static std::shared_ptr<MailComposer> make(Composers& composers = Composers::shared());

  void setSubject(std::string subject) { message_.subject = std::move(subject); }
  void setToRecipients(std::vector<std::string> recipients) { message_.recipients = std::move(recipients); }
  void setMessageBody(std::string body, bool isHTML) {
    message_.body = std::move(body);
    message_.html = isHTML;
  }
  void setMailComposeDelegate(MailComposeDelegate* delegate) { delegate_ = delegate; }
  const ComposedMessage& message() const { return message_; }

  /// Shows the sheet; a second call does nothing.
  void present();

  explicit MailComposer(Composers& composers);

 private:
  Composers& composers_;
  ComposedMessage message_;
  MailComposeDelegate* delegate_ = nullptr;
  bool presented_ = false;
};

class MessageComposer : public std::enable_shared_from_this<MessageComposer> {
 public:
  static bool canSendText(const Composers& composers = Composers::shared()) { return composers.canSendText(); }
  /// None when no message can be sent.
  static std::shared_ptr<MessageComposer> make(Composers& composers = Composers::shared());

  void setBody(std::string body) { message_.body = std::move(body); }
  void setRecipients(std::vector<std::string> recipients) { message_.recipients = std::move(recipients); }
  void setMessageComposeDelegate(MessageComposeDelegate* delegate) { delegate_ = delegate; }
  const ComposedMessage& message() const { return message_; }

  /// Shows the sheet; a second call does nothing.
  void present();

  explicit MessageComposer(Composers& composers);

 private:
  Composers& composers_;
  ComposedMessage message_;
  MessageComposeDelegate* delegate_ = nullptr;
  bool presented_ = false;
};

}  // namespace velkor::platform

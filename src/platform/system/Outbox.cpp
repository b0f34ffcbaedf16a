/*
 * Converts composed messages to and from property-list dictionaries and keeps them as one array in
 * a file. keep loads the whole array, appends one entry and writes it all back; messages loads it
 * and converts each entry. Both hold the mutex throughout, so two calls to keep on the same object
 * cannot lose each other's entry.
 */
#include "platform/system/Outbox.hpp"

#include <system_error>

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"

namespace velkor::platform {

namespace {

// The keys and the "mail" and "sms" texts must match fromPlist. The date is the sentAt the caller
// filled in.
PlistValue toPlist(const ComposedMessage& m) {
  PlistValue::Array recipients;
  for (const auto& r : m.recipients) recipients.emplace_back(r);
  PlistValue::Dictionary d{
      {"kind", PlistValue(m.kind == ComposedMessage::Kind::Mail ? "mail" : "sms")},
      {"recipients", PlistValue(std::move(recipients))},
      {"body", PlistValue(m.body)},
      {"date", PlistValue(PlistValue::Date{m.sentAt})},
  };
  if (m.kind == ComposedMessage::Kind::Mail) {
    d["subject"] = PlistValue(m.subject);
    d["html"] = PlistValue(m.html);
  }
  return PlistValue(std::move(d));
}

ComposedMessage fromPlist(const PlistValue& v) {
  ComposedMessage m;
  // Only "sms" gives a text message; another or unknown kind is read as mail.
  m.kind = v["kind"].stringValue() == "sms" ? ComposedMessage::Kind::Text : ComposedMessage::Kind::Mail;
  for (const auto& r : v["recipients"].arrayValue()) m.recipients.push_back(r.stringValue());
  m.subject = v["subject"].stringValue();
  m.body = v["body"].stringValue();
  m.html = v["html"].boolValue();
  m.sentAt = v["date"].dateValue().seconds;
  return m;
}

}  // namespace

Outbox::Outbox(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path Outbox::fileUnder(const std::filesystem::path& dataRoot) {
  return dataRoot / "Library" / "Outbox.plist";
}

Result<void> Outbox::keep(const ComposedMessage& message) {
  std::lock_guard lock(mutex_);
  PlistValue::Array entries;
  std::error_code ec;
  // A missing file means nothing has been kept yet, so the array starts empty. A file that exists
  // must parse as an array, or keep stops before writing.
  if (std::filesystem::exists(file_, ec)) {
    auto read = PropertyList::readFile(file_);
    if (!read || !read->is(PlistValue::Type::Array)) {
      return Error{file_.string(), "the outbox cannot be read; nothing was added"};
    }
    entries = read->arrayValue();
  }
  entries.push_back(toPlist(message));
  std::filesystem::create_directories(file_.parent_path(), ec);
  return PropertyList::writeFile(file_, PlistValue(std::move(entries)), PropertyList::Format::Xml);
}

std::vector<ComposedMessage> Outbox::messages() const {
  std::lock_guard lock(mutex_);
  std::vector<ComposedMessage> out;
  auto read = PropertyList::readFile(file_);
  if (!read) return out;
  for (const auto& entry : read->arrayValue()) out.push_back(fromPlist(entry));
  return out;
}

}  // namespace velkor::platform

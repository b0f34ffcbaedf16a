/*
 * Shows the player what is about to be posted and, after a yes, posts it through the client and
 * builds a result address from the answer. present checks the service and the session, then queues
 * the sheet on the client's loop; the sheet's answer decides between a quiet cancel and a Graph
 * request. The sheet function is one process-wide slot guarded by a mutex.
 */
#include "platform/facebook/FacebookDialog.hpp"

#include <cctype>
#include <mutex>

#include "platform/facebook/FacebookClient.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::platform {

namespace {

// The mutex and the slot live inside functions so that each is built on first use, which makes
// setSheet usable even during static initialisation.
std::mutex& sheetMutex() {
  static std::mutex m;
  return m;
}
FacebookDialog::Sheet& sheetSlot() {
  static FacebookDialog::Sheet sheet;
  return sheet;
}

// Without a root screen there is nowhere to show the alert, so it answers as if the player had
// cancelled. Otherwise it goes on top of the last presented screen, since one that already
// presents another can't present the alert too.
void showAlert(const std::string& title, const std::string& text, std::function<void(bool)> answer) {
  auto* root = ui::Application::shared().keyWindow().rootViewController();
  if (!root) {
    answer(false);
    return;
  }
  ui::ViewController* top = root;
  while (top->presentedViewController()) top = top->presentedViewController();
  auto alert = ui::AlertController::make(title, text);
  alert->addAction({"Cancel", ui::AlertAction::Style::Cancel, [answer] { answer(false); }});
  alert->addAction({"Send", ui::AlertAction::Style::Default, [answer] { answer(true); }});
  top->presentViewController(alert, true);
}

std::string get(const FacebookDialog::Parameters& p, const std::string& key) {
  const auto found = p.find(key);
  return found == p.end() ? std::string() : found->second;
}

// Works byte by byte, so "a b" becomes "a%20b" and each byte of a UTF-8 character gets its own
// escape. The unsigned type matters: a negative char would be invalid for isalnum and index
// outside the hex table.
std::string queryEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

void FacebookDialog::setSheet(Sheet sheet) {
  std::lock_guard lock(sheetMutex());
  sheetSlot() = std::move(sheet);
}

std::string FacebookDialog::describe(Kind kind, const Parameters& p) {
  std::string text;
  // Skips empty values and puts the line break before later ones, so a missing description leaves
  // no blank line between caption and link.
  auto line = [&](const std::string& value) {
    if (value.empty()) return;
    if (!text.empty()) text += "\n";
    text += value;
  };
  if (kind == Kind::Feed) {
    line(get(p, "caption"));
    line(get(p, "description"));
    line(get(p, "link"));
  } else {
    line(get(p, "message"));
  }
  return text;
}

void FacebookDialog::present(FacebookClient& client, Kind kind, const Parameters& parameters, Handler handler) {
  auto& loop = client.loop();
  if (!client.isServiceOn()) {
    loop.queue().async([handler] { handler(false, std::nullopt, FacebookError::layer(FacebookError::kServiceOff, "The social host is off")); });
    return;
  }
  if (!client.activeSession()->isOpen()) {
    loop.queue().async([handler] { handler(false, std::nullopt, FacebookError::layer(FacebookError::kSessionNotOpen, "Session is not opened")); });
    return;
  }
  Sheet sheet;
  {
    std::lock_guard lock(sheetMutex());
    // Copied so the lock is released before the sheet runs; a sheet may then call setSheet without
    // deadlock, and a later change doesn't touch this dialog.
    sheet = sheetSlot();
  }
  if (!sheet) sheet = showAlert;
  const std::string title = kind == Kind::Feed ? get(parameters, "name") : "Send a request";
  // The queued steps keep this plain pointer until the player answers, so the client must live at
  // least that long.
  FacebookClient* c = &client;
  loop.queue().async([c, kind, parameters, handler, sheet, title] {
    sheet(title, describe(kind, parameters), [c, kind, parameters, handler](bool send) {
      if (!send) {
        handler(false, std::nullopt, std::nullopt);
        return;
      }
      const std::string to = get(parameters, "to");
      // With "to" as 42 a feed post goes to "42/feed" and a request to "42/apprequests"; a request
      // without "to" goes to "me/apprequests".
      const std::string path = kind == Kind::Feed ? to + "/feed" : (to.empty() ? "me" : to) + "/apprequests";
      c->startGraphRequest(path, parameters, "POST", [kind, handler](const Json& result, const std::optional<FacebookError>& error) {
        if (error) {
          handler(false, std::nullopt, error);
          return;
        }
        std::string query;
        if (kind == Kind::Feed) {
          query = "post_id=" + queryEncode(result["id"].stringValue());
        } else {
          query = "request=" + queryEncode(result["request"].stringValue());
          int i = 0;
          for (const auto& recipient : result["to"].elements()) {
            // %5B and %5D are the encoded square brackets. The index moves on for text entries
            // alone, so the numbering has no gaps: "7", a number, then "9" give to[0]=7 and
            // to[1]=9.
            if (recipient.isString()) query += "&to%5B" + std::to_string(i++) + "%5D=" + queryEncode(recipient.stringValue());
          }
        }
        handler(true, "fbconnect://success?" + query, std::nullopt);
      });
    });
  });
}

}  // namespace velkor::platform

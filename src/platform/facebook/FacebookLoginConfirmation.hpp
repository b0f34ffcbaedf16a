// How the local login asks the player before a token is fetched: once per login or permission
// request, answered later, once. `AlertLoginConfirmation` asks with an alert over the screen in
// front; `AnswerLoginConfirmation` answers by itself (tools, tests) and counts the questions.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace velkor::platform {

class FacebookLoginConfirmation {
 public:
  virtual ~FacebookLoginConfirmation() = default;
  /// `account`: the configured account ("" for the Graph host's own player).
  virtual void confirm(const std::string& account, const std::vector<std::string>& permissions,
                       std::function<void(bool confirmed)> answer) = 0;

  static std::string title() { return "Facebook"; }
  static std::string message(const std::string& account, const std::vector<std::string>& permissions);
  static std::string confirmButton() { return "Log In"; }
  static std::string cancelButton() { return "Cancel"; }
};

class AlertLoginConfirmation final : public FacebookLoginConfirmation {
 public:
  /// Without a screen to show the alert on, the login is declined.
  void confirm(const std::string& account, const std::vector<std::string>& permissions,
               std::function<void(bool)> answer) override;
};

class AnswerLoginConfirmation final : public FacebookLoginConfirmation {
 public:
  explicit AnswerLoginConfirmation(bool answer) : answer_(answer) {}
  void confirm(const std::string&, const std::vector<std::string>&, std::function<void(bool)> answer) override {
    ++asked_;
    answer(answer_.load());
  }
  void setAnswer(bool answer) { answer_ = answer; }
  int asked() const { return asked_.load(); }

 private:
  std::atomic<bool> answer_;
  std::atomic<int> asked_{0};
};

}  // namespace velkor::platform

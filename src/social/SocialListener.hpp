// The base of the social layer's listeners. Screens hand themselves to the Facebook manager by
// reference and may be gone before a late answer arrives; each listener carries a token that
// expires with it, and the manager checks that token on the queue the answer is delivered on
// (the listener's own, the main one for screens) before calling it.
#pragma once

#include <memory>

namespace velkor {

class SocialListener {
 public:
  SocialListener() = default;
  // A copy is another listener, with a token of its own.
  SocialListener(const SocialListener&) {}
  SocialListener& operator=(const SocialListener&) { return *this; }
  virtual ~SocialListener() = default;

  std::weak_ptr<const int> listenerLifetime() const { return alive_; }

 private:
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace velkor

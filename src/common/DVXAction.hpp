// One button of an alert: its title and what it does besides closing the alert (may be empty).
#pragma once

#include <functional>
#include <string>

namespace velkor {

struct DVXAction {
  std::string title;
  std::function<void()> handler;

  static DVXAction actionWithTitle(std::string title, std::function<void()> handler = {}) {
    return DVXAction{std::move(title), std::move(handler)};
  }
};

}  // namespace velkor

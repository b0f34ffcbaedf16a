// What a two-button popup tells the screen that opened it: which button (its tag) was pressed,
// with the parameters the screen handed in.
#pragma once

#include <map>
#include <string>

namespace velkor {

class GenericPopUpViewController;

class CustomPopUpDelegate {
 public:
  using Parameters = std::map<std::string, std::string>;
  virtual ~CustomPopUpDelegate() = default;
  virtual void customPopUp(GenericPopUpViewController& popup, int buttonIndex, const Parameters& parameters) = 0;
};

}  // namespace velkor

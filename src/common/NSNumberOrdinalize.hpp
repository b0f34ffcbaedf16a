// English ordinals of whole numbers: 1st, 2nd, 3rd, 4th, 11th, 21st, 111th.
#pragma once

#include <string>

namespace velkor {

class NSNumberOrdinalize {
 public:
  static std::string ordinalize(unsigned long number);
};

}  // namespace velkor

// An object that can be written into a keyed archive and read back from one.
#pragma once

#include <string>

namespace velkor::platform {

class KeyedArchiver;
class KeyedUnarchiver;

class Archivable {
 public:
  virtual ~Archivable() = default;
  /// The name the archive records for this object's class; decoding looks it up among the
  /// classes the caller allows.
  virtual std::string archiveClassName() const = 0;
  virtual void encode(KeyedArchiver& archiver) const = 0;
  /// Fills a freshly made instance; answering false refuses the archive.
  virtual bool decode(KeyedUnarchiver& unarchiver) = 0;
};

}  // namespace velkor::platform

// A garage item, bike or part, as screens and the tournament model treat them alike. Items are
// shared (`std::shared_ptr`): catalogues, lists and screens refer to one object.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace velkor {

class ItemProtocol {
 public:
  virtual ~ItemProtocol() = default;
  /// The owned item's id ("item_id"); none for an item shown from the catalogue.
  virtual const std::optional<std::string>& uid() const = 0;
  virtual std::string imageName() const = 0;
  virtual std::string bikeType() const = 0;
  /// The star category of the item's bike type, at least 1.
  virtual int category() const = 0;
  virtual const std::string& type() const = 0;
  virtual void setType(std::string type) = 0;

  /// Same class and both ids present and equal: two items without an id are never equal.
  virtual bool isEqual(const ItemProtocol& other) const = 0;
  std::size_t hash() const;

  /// The star category of a bike type: its first character as a digit (a letter reads 0), at
  /// least 1; 1 for an empty type.
  static int categoryOfBikeType(const std::string& bikeType);
};

}  // namespace velkor

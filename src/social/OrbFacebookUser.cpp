/*
 * Compares two users by name through successively finer tests, each reached only when the earlier
 * ones tie.
 */
#include "social/OrbFacebookUser.hpp"

#include <algorithm>
#include <cctype>

namespace velkor {

int OrbFacebookUser::compareByName(const OrbFacebookUser* other) const {
  const bool named = !name.empty();
  if (!other) return named ? -1 : 0;
  const bool otherNamed = !other->name.empty();
  if (named != otherNamed) return named ? -1 : 1;
  if (!named) return 0;
  // Letters first without case, so "ann" and "Bob" sort as a reader expects; then exactly.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  // Finds the first letters that differ without case: "Anna" and "anne" part at a and e, giving
  // -1.
  const auto mismatch = std::mismatch(name.begin(), name.end(), other->name.begin(), other->name.end(),
                                      [&](char a, char b) { return lower(a) == lower(b); });
  if (mismatch.first != name.end() && mismatch.second != other->name.end()) {
    return lower(*mismatch.first) < lower(*mismatch.second) ? -1 : 1;
  }
  // The shorter name is now a prefix of the longer, so "Ann" precedes "anna".
  if (name.size() != other->name.size()) return name.size() < other->name.size() ? -1 : 1;
  // Only case can differ here: "Ann" precedes "ann", and identical names give 0.
  return name.compare(other->name) < 0 ? -1 : (name == other->name ? 0 : 1);
}

}  // namespace velkor

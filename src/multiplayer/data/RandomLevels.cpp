/*
 * Picks a level index from a shuffled deck that the caller owns and that is changed in place.
 * `pick` asks `next` for cards and weighs each against the avoid list and the pass-over counts;
 * `next` has `populate` rebuild a deck that does not suit the limit. `levelLimit` stands apart and
 * supplies the limit from wins, stars and version.
 */
#include "multiplayer/data/RandomLevels.hpp"

#include <algorithm>
#include <deque>


namespace velkor {

namespace {

// A stored index or count; none for text that is no whole decimal number.
std::optional<long long> numberOf(const std::string& text) {
  // At most 18 characters, so the value cannot overflow a `long long` while it is built up.
  if (text.empty() || text.size() > 18) return std::nullopt;
  long long value = 0;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return text[0] == '-' ? -value : value;
}

}  // namespace

int RandomLevels::levelLimit(int stars, int myWins, int otherWins, int lowestVersion) {
  // The ladder compares in single precision, as the stored counts always were.
  const float s = static_cast<float>(stars);
  const float a = static_cast<float>(myWins);
  const float b = static_cast<float>(otherWins);
  const float floor = s < 35.0f ? 9.0f : s < 70.0f ? 24.0f : 50.0f;
  // Stars lift only the player's own wins, and the other player's wins still cap the result. With
  // 80 stars, 12 own wins and 30 of the other, this is min(max(12, 50), 30) = 30, past both early
  // returns; with 8 of the other it is 8, so the limit is 6.
  const float w = std::min(std::max(a, floor), b);
  if (w <= 10.0f) return 6;
  if (w <= 25.0f) return 17;
  // The upper rungs use the wins without the lift from stars, and are tested from the highest
  // down.
  const float m = std::min(a, b);
  if (m >= 2000.0f && s > 240.0f && lowestVersion > 6) return 151;
  if (m >= 800.0f && s >= 204.0f && lowestVersion > 6) return 79;
  if (lowestVersion > 5) return 63;
  return lowestVersion == 5 ? 55 : 47;
}

void RandomLevels::populate(RandomLevelDeck& deck, int n, platform::RandomSource& random) {
  const int count = std::max(n, 0) + 1;
  std::vector<bool> taken(static_cast<std::size_t>(count), false);
  std::vector<std::string> list;
  list.reserve(taken.size());
  for (int drawn = 0; drawn < count; ++drawn) {
    // A taken index moves on to the next free one, wrapping at the end: of 4 with 2 and 3 taken, a
    // draw of 2 lands on 0. A free one is always left, as each draw takes exactly one of `count`.
    std::size_t index = random32(random) % static_cast<std::uint32_t>(count);
    while (taken[index]) index = (index + 1) % taken.size();
    taken[index] = true;
    list.push_back(std::to_string(index));
  }
  deck.randomGameList = std::move(list);
}

std::optional<std::string> RandomLevels::next(RandomLevelDeck& deck, int limit, platform::RandomSource& random) {
  if (!deck.randomGameList) deck.randomGameList.emplace();
  std::vector<std::string>* list = &*deck.randomGameList;
  // A raised limit makes the old deck too short and forces a new shuffle. After a lowered limit
  // the longer deck stays, and its high cards are skipped below.
  if (list->size() < static_cast<std::size_t>(std::max(limit, 0)) || list->size() >= kMaxDeckSize || list->empty()) {
    populate(deck, limit, random);
    list = &*deck.randomGameList;
  }
  std::deque<std::string> cards(list->begin(), list->end());
  const std::size_t k = cards.size();
  std::string entry = std::move(cards.front());
  cards.pop_front();
  std::size_t tries = 1;
  const auto aboveLimit = [limit](const std::string& text) {
    const auto value = numberOf(text);
    // Unreadable text counts as too high, so a returned card always parses; `pick` relies on that
    // when it dereferences `numberOf`.
    return !value || *value > limit;
  };
  while (aboveLimit(entry) && tries < k && k >= 2) {
    ++tries;
    cards.push_back(std::move(entry));
    entry = std::move(cards.front());
    cards.pop_front();
  }
  cards.push_back(entry);
  list->assign(cards.begin(), cards.end());
  if (tries == k) return std::nullopt;
  return entry;
}

int RandomLevels::pick(RandomLevelDeck& deck, const std::vector<std::string>& avoid, int limit,
                       platform::RandomSource& random) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const auto candidate = next(deck, limit, random);
    if (!candidate) break;
    bool accepted = std::find(avoid.begin(), avoid.end(), *candidate) == avoid.end();
    if (!accepted) {
      auto count = deck.removedFromRandomGameList.find(*candidate);
      if (count == deck.removedFromRandomGameList.end()) {
        deck.removedFromRandomGameList[*candidate] = "1";
      } else {
        const long long times = numberOf(count->second).value_or(0);
        // An avoided card is passed over at counts none, 1 and 2, and accepted once its count
        // stands at 3. Accepting any card sets its count back to 0.
        if (times <= 2) {
          count->second = std::to_string(std::max(times, 0LL) + 1);
        } else {
          accepted = true;
        }
      }
    }
    if (accepted) {
      if (attempt == kAttempts - 1) break;
      deck.removedFromRandomGameList[*candidate] = "0";
      return static_cast<int>(*numberOf(*candidate));
    }
  }
  // The fallback looks at neither the avoid list nor the counts. The remainder is taken unsigned,
  // so the index lies in 0 to `limit`.
  return static_cast<int>(random32(random) % static_cast<std::uint32_t>(std::max(limit, 0) + 1));
}

}  // namespace velkor

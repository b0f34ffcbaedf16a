/*
 * Counts progress towards a target and passes the news on. setNumber() does the work: it stores
 * the count, reports a percentage, marks and announces completion, then asks the mediator to save.
 * The mediator is optional; without one the numbers still change but nothing is reported,
 * announced or saved. The archive holds neither the mediator nor the game-service key, so both
 * have to be set again after decode().
 */
#include "progress/Achievement.hpp"

#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"
#include "platform/foundation/LocalizedStrings.hpp"

namespace velkor {

// isCompleted is taken as given, not worked out from the two counts, and constructing an
// achievement reports and announces nothing.
Achievement::Achievement(bool isCompleted, std::string achievementId, int necessaryToComplete,
                         int numberGotSoFar, AchievementMediator* mediator, std::string description,
                         std::string partialDescription, bool showWhenCompleted)
    : achievementId_(std::move(achievementId)),
      isAchievementCompleted_(isCompleted),
      desc_(std::move(description)),
      partialDescription_(std::move(partialDescription)),
      shouldShowWhenCompleted_(showWhenCompleted),
      mediator_(mediator),
      numberNecessaryToComplete_(necessaryToComplete),
      numberGotSoFar_(numberGotSoFar) {}

void Achievement::setNumber(int number) {
  if (number < 0) return;
  numberGotSoFar_ = number;
  // The best value outlives a lower count: after 7 and then 3, getMax() still gives 7.
  if (number > maxValueAchieved_) maxValueAchieved_ = number;
  if (numberGotSoFar_ < numberNecessaryToComplete_) {
    // 3 of 8 reports 37.5. The target cannot be zero here, because a count of zero or more is
    // below it.
    sendGCAchievementCompleted(static_cast<float>(numberGotSoFar_ * 100.0f / numberNecessaryToComplete_));
  } else {
    sendGCAchievementCompleted(100.0f);
    // Set before the mediator is told, so it sees the achievement as completed. A lower number
    // later does not clear it.
    isAchievementCompleted_ = true;
    if (shouldShowWhenCompleted_ && mediator_) mediator_->hasFinishedAchievement(*this);
  }
  // Saving comes last so that it can include a completion reached in this call.
  if (mediator_) mediator_->save();
}

// With 5 and 10, "%d/%d, 50%%" becomes "5/10, 50%". A third "%d", any other letter after "%" or a
// lone "%" at the end is copied as it stands.
std::string Achievement::formatDescription(const std::string& format, int first, int second) {
  const int numbers[2] = {first, second};
  int used = 0;
  std::string out;
  out.reserve(format.size() + 8);
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == '%') {
        out.push_back('%');
        ++i;
        continue;
      }
      if (format[i + 1] == 'd' && used < 2) {
        out += std::to_string(numbers[used++]);
        ++i;
        continue;
      }
    }
    out.push_back(format[i]);
  }
  return out;
}

std::string Achievement::getDescription() const {
  return formatDescription(platform::localized(desc_, desc_), numberNecessaryToComplete_, numberGotSoFar_);
}

std::string Achievement::getPartialDescription() const {
  // The numbers are swapped compared with getDescription(): 2 of 5 fills the text as 2, then 5.
  return formatDescription(platform::localized(partialDescription_, partialDescription_),
                           numberGotSoFar_, numberNecessaryToComplete_);
}

void Achievement::setGameCenterAchievementKey(const std::string& key) {
  gameCenterAchievementKey_ = key;
  // Makes up for a completion reached before the key was known, when the report was dropped for
  // want of one.
  if (isAchievementCompleted_) sendGCAchievementCompleted(100.0f);
}

void Achievement::sendGCAchievementCompleted(float percent) {
  if (gameCenterAchievementKey_.empty() || !mediator_) return;
  mediator_->reportAchievementIdentifier(gameCenterAchievementKey_, percent);
}

void Achievement::encode(platform::KeyedArchiver& archiver) const {
  archiver.encode("achievementId", achievementId_);
  archiver.encode("isAchievementCompleted", isAchievementCompleted_);
  archiver.encode("desc", desc_);
  archiver.encode("partialDescription", partialDescription_);
  archiver.encode("numberNecessaryToComplete", numberNecessaryToComplete_);
  archiver.encode("numberGotSoFar", numberGotSoFar_);
  archiver.encode("maxValueAchieved", maxValueAchieved_);
  archiver.encode("shouldShowWhenCompleted", shouldShowWhenCompleted_);
}

bool Achievement::decode(platform::KeyedUnarchiver& unarchiver) {
  using platform::PlistValue;
  const PlistValue id = unarchiver.decode("achievementId");
  // The id decides whether the archive is usable, and it is checked before any field changes.
  if (!id.is(PlistValue::Type::String)) return false;
  achievementId_ = id.stringValue();
  isAchievementCompleted_ = unarchiver.decodeBool("isAchievementCompleted");
  desc_ = unarchiver.decodeString("desc");
  partialDescription_ = unarchiver.decodeString("partialDescription");
  numberNecessaryToComplete_ = static_cast<int>(unarchiver.decodeInt("numberNecessaryToComplete"));
  numberGotSoFar_ = static_cast<int>(unarchiver.decodeInt("numberGotSoFar"));
  maxValueAchieved_ = static_cast<int>(unarchiver.decodeInt("maxValueAchieved"));
  shouldShowWhenCompleted_ = unarchiver.decodeBool("shouldShowWhenCompleted");
  return true;
}

}  // namespace velkor

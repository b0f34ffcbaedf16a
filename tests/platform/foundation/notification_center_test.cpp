/*
 * Exercises a registry that runs observer blocks inside post, on the posting thread and in the
 * order they were added. A post reaches an observer when both its name and its sender filter
 * match, and it may carry typed values that blocks read through info. Observers leave by token, by
 * owner, or by owner and name, and a removal made by a running block already counts for the rest
 * of that same post.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/foundation/NotificationCenter.hpp"

namespace velkor::platform {
namespace {

TEST(NotificationCenter, DeliversByNameAndSenderInOrderOnThePostingThread) {
  NotificationCenter center;
  int sender = 0, other = 0;
  std::vector<std::string> log;
  center.addObserver(nullptr, "WC_NOTIFICATION_SOFT_CHANGED", nullptr,
                     [&](const Notification& n) { log.push_back("any-sender:" + n.name); });
  center.addObserver(nullptr, "WC_NOTIFICATION_SOFT_CHANGED", &sender,
                     [&](const Notification&) { log.push_back("from-sender"); });
  // This observer sees all three posts below, including NTP_TIME_UPDATED, which neither of the
  // others matches.
  center.addObserver(nullptr, "", nullptr, [&](const Notification& n) { log.push_back("all:" + n.name); });

  center.post("WC_NOTIFICATION_SOFT_CHANGED", &sender, {{"amount", 25}});
  center.post("WC_NOTIFICATION_SOFT_CHANGED", &other);
  center.post("NTP_TIME_UPDATED");
  EXPECT_EQ(log, (std::vector<std::string>{
                     "any-sender:WC_NOTIFICATION_SOFT_CHANGED", "from-sender",
                     "all:WC_NOTIFICATION_SOFT_CHANGED", "any-sender:WC_NOTIFICATION_SOFT_CHANGED",
                     "all:WC_NOTIFICATION_SOFT_CHANGED", "all:NTP_TIME_UPDATED"}));

  // These plain variables are written on the other thread and read here only after join, which is
  // what makes the writes visible without a lock.
  std::thread::id deliveredOn;
  int amount = 0;
  center.addObserver(nullptr, "threaded", nullptr, [&](const Notification& n) {
    deliveredOn = std::this_thread::get_id();
    if (const int* a = n.info<int>("amount")) amount = *a;
    EXPECT_EQ(n.info<std::string>("amount"), nullptr) << "wrong type answers nothing";
  });
  std::thread::id poster;
  std::thread t([&] {
    poster = std::this_thread::get_id();
    center.post("threaded", nullptr, {{"amount", 7}});
  });
  t.join();
  EXPECT_EQ(deliveredOn, poster);
  EXPECT_EQ(amount, 7);
}

TEST(NotificationCenter, RemovalByTokenOrOwnerTakesEffectEvenMidDelivery) {
  NotificationCenter center;
  int owner = 0;
  int first = 0, second = 0, third = 0;
  NotificationCenter::Token secondToken = 0;
  // The block captures secondToken by reference because the token is assigned only after this
  // registration; by the time of the post it holds the real value.
  center.addObserver(nullptr, "n", nullptr, [&](const Notification&) {
    ++first;
    center.removeObserver(secondToken);  // removed before its turn in this very post
  });
  secondToken = center.addObserver(nullptr, "n", nullptr, [&](const Notification&) { ++second; });
  center.addObserver(&owner, "n", nullptr, [&](const Notification&) { ++third; });
  center.addObserver(&owner, "m", nullptr, [&](const Notification&) { ++third; });
  center.post("n");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 1);

  center.removeObserver(&owner, "m");
  // Four observers were added: the second is gone by token and the owner's "m" just now, which
  // leaves the first block and the owner's "n".
  EXPECT_EQ(center.observerCount(), 2u);
  center.removeObserver(&owner);
  // The first block runs again here and removes secondToken a second time; a token already gone
  // must not disturb the remaining count of 1.
  center.post("n");
  center.post("m");
  EXPECT_EQ(third, 1);
  EXPECT_EQ(center.observerCount(), 1u);
}

}  // namespace
}  // namespace velkor::platform

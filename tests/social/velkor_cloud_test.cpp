// The cloud store of earned items: kept on the device across runs, synced only for a logged-in
// player, and what a download brings back reaches every subscriber.
#include <gtest/gtest.h>

#include "social/VelkorCloud.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

struct Subscriber : CloudProtocol {
  std::vector<std::tuple<std::vector<std::string>, std::string, bool>> calls;
  void acquiredItems(const std::vector<std::string>& items, const std::string& collection, bool recovered) override {
    calls.emplace_back(items, collection, recovered);
  }
};

struct Record {
  std::string user;
  std::map<std::string, VelkorCloud::Collections> byUser;
  bool downloadFails = false;
  bool uploadFails = false;
  int uploads = 0;

  VelkorCloud::Context context(const std::filesystem::path& file) {
    VelkorCloud::Context c;
    c.file = file;
    c.loggedInUser = [this] { return user; };
    c.remote.download = [this](const std::string& id) -> std::optional<VelkorCloud::Collections> {
      if (downloadFails) return std::nullopt;
      return byUser[id];
    };
    c.remote.upload = [this](const std::string& id, const VelkorCloud::Collections& items) {
      ++uploads;
      if (uploadFails) return false;
      byUser[id] = items;
      return true;
    };
    return c;
  }
};

TEST(VelkorCloud, EarnedItemsOutliveTheRunAndWaitForALogin) {
  TempDir dir;
  Record record;
  Subscriber subscriber;
  {
    VelkorCloud cloud(record.context(dir / "cloud.plist"));
    cloud.initWithSubscribers({&subscriber});
    cloud.earnedItem("ninja", "bikes");
    cloud.safeIncludeItems({"retro", "ninja"}, "bikes");
    cloud.sync();
    EXPECT_TRUE(subscriber.calls.empty()) << "nobody logged in: nothing downloaded, nobody told";
    EXPECT_EQ(record.uploads, 0);
  }
  VelkorCloud again(record.context(dir / "cloud.plist"));
  again.restore();
  EXPECT_EQ(again.items("bikes"), (std::set<std::string>{"ninja", "retro"}));
  EXPECT_FALSE(again.isUploaded("ninja", "bikes"));
}

TEST(VelkorCloud, ASyncRecoversTheRecordUploadsWhatItLacksAndTellsEverySubscriber) {
  TempDir dir;
  Record record;
  record.user = "fb-1";
  record.byUser["fb-1"]["bikes"] = {"hog", "wc_brazil"};
  Subscriber first, second;
  VelkorCloud cloud(record.context(dir / "cloud.plist"));
  cloud.initWithSubscribers({&first, &second});
  cloud.earnedItem("ninja", "bikes");
  cloud.sync();
  ASSERT_EQ(first.calls.size(), 1u);
  EXPECT_EQ(first.calls[0], std::make_tuple(std::vector<std::string>{"hog", "ninja", "wc_brazil"}, std::string("bikes"), true));
  EXPECT_EQ(second.calls, first.calls);
  EXPECT_EQ(record.byUser["fb-1"]["bikes"], (std::set<std::string>{"hog", "ninja", "wc_brazil"}));
  EXPECT_TRUE(cloud.isUploaded("ninja", "bikes"));

  // A second sync finds nothing new: not recovered, and nothing left to upload.
  cloud.sync();
  ASSERT_EQ(first.calls.size(), 2u);
  EXPECT_FALSE(std::get<2>(first.calls[1]));
  EXPECT_EQ(record.uploads, 1);
}

TEST(VelkorCloud, AFailedTransferKeepsTheItemsToSendAgain) {
  TempDir dir;
  Record record;
  record.user = "fb-1";
  Subscriber subscriber;
  VelkorCloud cloud(record.context(dir / "cloud.plist"));
  cloud.initWithSubscribers({&subscriber});
  cloud.earnedItem("gold", "bikes");

  record.downloadFails = true;
  cloud.sync();
  EXPECT_TRUE(subscriber.calls.empty());
  EXPECT_EQ(record.uploads, 0) << "a record that could not be read is never overwritten";

  record.downloadFails = false;
  record.uploadFails = true;
  cloud.sync();
  EXPECT_FALSE(cloud.isUploaded("gold", "bikes"));
  record.uploadFails = false;
  cloud.sync();
  EXPECT_TRUE(cloud.isUploaded("gold", "bikes"));
  EXPECT_EQ(record.byUser["fb-1"]["bikes"], std::set<std::string>{"gold"});
}

TEST(VelkorCloud, ALoginSyncsOnlyOnceRegistered) {
  Record record;
  record.user = "fb-1";
  VelkorCloud cloud(record.context({}));
  cloud.facebookLoginFinished(true);
  EXPECT_EQ(cloud.syncCount(), 0);
  cloud.registerForFacebookLogin();
  cloud.facebookLoginFinished(false);
  EXPECT_EQ(cloud.syncCount(), 0);
  cloud.facebookLoginFinished(true);
  EXPECT_EQ(cloud.syncCount(), 1);
}

TEST(VelkorCloud, ADamagedFileIsIgnored) {
  TempDir dir;
  std::filesystem::create_directories(dir.path());
  { std::FILE* f = std::fopen((dir / "cloud.plist").c_str(), "wb"); std::fputs("not a list", f); std::fclose(f); }
  Record record;
  VelkorCloud cloud(record.context(dir / "cloud.plist"));
  cloud.restore();
  EXPECT_TRUE(cloud.items("bikes").empty());
  cloud.earnedItem("girl", "bikes");
  VelkorCloud again(record.context(dir / "cloud.plist"));
  again.restore();
  EXPECT_EQ(again.items("bikes"), std::set<std::string>{"girl"});
}

}  // namespace
}  // namespace velkor::test

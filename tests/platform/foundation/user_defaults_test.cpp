/*
 * Checks a store of typed settings that lives in memory and is saved to a property list file.
 * Values set by the program lie over registered defaults, and only the set values reach the file.
 * Saving happens on synchronize, on destruction, or in the background when AutoSave is on; a
 * second store opened on the same path shows what was really written. Load and save failures are
 * reported while the store stays usable.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/foundation/PropertyList.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

TEST(UserDefaults, TypedValuesPersistAfterSynchronize) {
  test::TempDir dir;
  // The Preferences folder does not exist yet, so the first synchronize has to create it.
  const auto file = dir / "Preferences" / "velkor.plist";
  {
    UserDefaults defaults(file);
    defaults.set("FBUserLoggedId", "100001");
    defaults.set("plays", 12);
    defaults.set("volume", 0.75);
    defaults.set("music", true);
    defaults.set("recent_bikes", PlistValue::Array{3, 7});
    defaults.set("blob", Bytes{9, 8});
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before synchronize";
    ASSERT_TRUE(defaults.synchronize().ok());
    EXPECT_TRUE(std::filesystem::exists(file));
    defaults.set("plays", 13);  // written by the destructor
  }
  UserDefaults again(file);
  EXPECT_FALSE(again.loadError());
  EXPECT_EQ(again.string("FBUserLoggedId"), "100001");
  // The value was stored as text; reading it as a number converts it, just as "plays" below is
  // read as text from a number.
  EXPECT_EQ(again.integer("FBUserLoggedId"), 100001);
  EXPECT_EQ(again.integer("plays"), 13);
  EXPECT_DOUBLE_EQ(again.real("volume"), 0.75);
  EXPECT_TRUE(again.boolean("music"));
  EXPECT_EQ(again.array("recent_bikes"), (PlistValue::Array{3, 7}));
  EXPECT_EQ(again.data("blob"), (Bytes{9, 8}));
  EXPECT_EQ(again.integer("missing"), 0);
  EXPECT_EQ(again.string("plays"), "13");
  EXPECT_TRUE(PropertyList::readFile(file).ok());
}

TEST(UserDefaults, AutoSaveWritesChangesWithoutASynchronize) {
  test::TempDir dir;
  const auto file = dir / "auto.plist";
  UserDefaults defaults(file, UserDefaults::AutoSave::On);
  // Only the last value is checked, so the saves may merge several changes into one write, but the
  // final one must not be lost.
  for (int i = 1; i <= 50; ++i) defaults.set("counter", i);
  defaults.waitForPendingSaves();
  // A separate store reads the file afresh, so this cannot be answered from the first store's
  // memory.
  EXPECT_EQ(UserDefaults(file).integer("counter"), 50);
  defaults.remove("counter");
  defaults.waitForPendingSaves();
  EXPECT_FALSE(UserDefaults(file).contains("counter"));
}

TEST(UserDefaults, RegisteredDefaultsAnswerUntilSetAndAreNotSaved) {
  test::TempDir dir;
  const auto file = dir / "d.plist";
  UserDefaults defaults(file);
  // Registered values form a lower layer: setting playMusic to false hides the registered true,
  // and removing it uncovers the true again.
  defaults.registerDefaults({{"playMusic", true}, {"volume", 0.5}});
  EXPECT_TRUE(defaults.boolean("playMusic"));
  defaults.set("playMusic", false);
  EXPECT_FALSE(defaults.boolean("playMusic"));
  defaults.remove("playMusic");
  EXPECT_TRUE(defaults.boolean("playMusic"));
  defaults.set("volume", PlistValue());  // a none value removes
  defaults.set("x", 1);
  ASSERT_TRUE(defaults.synchronize().ok());
  UserDefaults reloaded(file);
  // A store without the registration finds nothing, which shows that the registered true was never
  // written to the file.
  EXPECT_FALSE(reloaded.contains("playMusic"));
  EXPECT_EQ(reloaded.integer("x"), 1);
}

TEST(UserDefaults, ADamagedFileIsReportedAndReplaced) {
  test::TempDir dir;
  const auto file = dir / "d.plist";
  std::ofstream(file) << "bplist00 definitely broken";
  UserDefaults defaults(file);
  ASSERT_TRUE(defaults.loadError());
  EXPECT_NE(defaults.loadError()->describe().find("d.plist"), std::string::npos);
  EXPECT_EQ(defaults.integer("anything"), 0);
  defaults.set("fresh", 1);
  // After a failed load the store starts out empty, and this save replaces the damaged file with a
  // readable one.
  ASSERT_TRUE(defaults.synchronize().ok());
  EXPECT_EQ(UserDefaults(file).integer("fresh"), 1);

  // A file in the way of the folder: the error comes back, the values stay in memory.
  std::ofstream(dir / "blocker") << "x";
  // The parent of this path is a regular file, so the folder cannot be created and the save has to
  // fail.
  UserDefaults blocked(dir / "blocker" / "d.plist");
  blocked.set("k", 2);
  EXPECT_FALSE(blocked.synchronize().ok());
  EXPECT_EQ(blocked.integer("k"), 2);
}

TEST(UserDefaults, AValueTheFileCannotHoldLeavesTheRestSaved) {
  test::TempDir dir;
  const auto file = dir / "d.plist";
  PlistValue deep(PlistValue::Array{});
  // One empty array wrapped kMaxDepth times is kMaxDepth + 1 levels deep, one more than the file
  // format code accepts.
  for (int i = 0; i < PropertyList::kMaxDepth; ++i) deep = PlistValue(PlistValue::Array{deep});
  {
    UserDefaults defaults(file);
    defaults.set("launches", 3);
    // Set between two ordinary values, so the checks after reloading show that leaving this one
    // out does not cost its neighbours.
    defaults.set("deep", deep);
    defaults.set("event sent", true);
    // Succeeds although "deep" is left out of the file, so a good result here does not mean that
    // each value was saved.
    ASSERT_TRUE(defaults.synchronize().ok());
    EXPECT_TRUE(defaults.object("deep").is(PlistValue::Type::Array)) << "still readable this run";
  }
  UserDefaults reread(file);
  EXPECT_FALSE(reread.loadError());
  EXPECT_EQ(reread.integer("launches"), 3);
  EXPECT_TRUE(reread.boolean("event sent"));
  EXPECT_FALSE(reread.contains("deep"));
}

}  // namespace
}  // namespace velkor::platform

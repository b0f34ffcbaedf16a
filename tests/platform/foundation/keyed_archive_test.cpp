/*
 * Sends a small object graph through KeyedArchiver and back through KeyedUnarchiver. Objects sit
 * in one list inside the archive and are referred to by index, so an object reached by several
 * paths, or through a cycle, comes back as one object. The caller names the classes that may be
 * created, and decoding fails as a whole on any other class, on a malformed archive or when an
 * object refuses its data. Each type pairs encode with decode through the same keys.
 */
#include <gtest/gtest.h>

#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"
#include "platform/foundation/PropertyList.hpp"

namespace velkor::platform {
namespace {

// A recorded race in miniature: values of each kind plus a shared bike object.
struct Bike : Archivable {
  int type = 0;
  std::string archiveClassName() const override { return "Bike"; }
  void encode(KeyedArchiver& a) const override { a.encode("type", type); }
  // Returning false refuses the data and makes the whole unarchive call fail, as the bike of type
  // -1 shows below.
  bool decode(KeyedUnarchiver& u) override {
    type = static_cast<int>(u.decodeInt("type"));
    return type >= 0;
  }
};

// Holds plain values, a dictionary, single objects and a list of objects. A key changed in encode
// must change in decode too, or the field is lost on the way back.
struct Race : Archivable {
  float time = 0;
  std::vector<float> frames;
  PlistValue::Dictionary extra;
  std::shared_ptr<Bike> bike, sameBike;
  std::vector<std::shared_ptr<Bike>> garage;
  std::shared_ptr<Race> next;  // a cycle in one test; broken by hand
  std::string archiveClassName() const override { return "Race"; }
  void encode(KeyedArchiver& a) const override {
    a.encode("race_time", time);
    PlistValue::Array f;
    for (float x : frames) f.push_back(x);
    a.encode("ghost_frames", f);
    a.encode("extra", extra);
    a.encodeObject("bike", bike);
    a.encodeObject("same", sameBike);
    a.encodeObjects("garage", garage);
    a.encodeObject("next", next);
  }
  bool decode(KeyedUnarchiver& u) override {
    time = u.decodeFloat("race_time");
    // Appends, and so relies on frames being empty when decode starts.
    for (const auto& x : u.decode("ghost_frames").arrayValue()) frames.push_back(x.floatValue());
    extra = u.decode("extra").dictionaryValue();
    bike = u.decodeObject<Bike>("bike");
    sameBike = u.decodeObject<Bike>("same");
    garage = u.decodeObjects<Bike>("garage");
    next = u.decodeObject<Race>("next");
    // Wrong data can still fail the call after this: a garage stored as the number 3 is refused
    // below, although decode itself returns true.
    return true;
  }
};

// Ties each class name found in an archive to the type to create, so the names must equal what
// archiveClassName returns.
const KeyedUnarchiver::AllowedClasses kRaceClasses = {
    KeyedUnarchiver::allow<Race>("Race"), KeyedUnarchiver::allow<Bike>("Bike")};

std::shared_ptr<Race> sampleRace() {
  auto race = std::make_shared<Race>();
  race->time = 12.34f;
  race->frames = {0.01f, -3.5f, 1e-7f};
  // The key "$ref" is also the archive's own mark for a reference, so this checks that a caller's
  // dictionary using it is not mistaken for one.
  race->extra = {{"$ref", "not a reference"}, {"nested", PlistValue::Dictionary{{"k", 1}}}};
  race->bike = std::make_shared<Bike>();
  race->bike->type = 21;
  // One bike is now reachable three ways: as bike, as sameBike and as the first entry of garage.
  race->sameBike = race->bike;
  auto other = std::make_shared<Bike>();
  other->type = 3;
  race->garage = {race->bike, other};
  return race;
}

TEST(KeyedArchive, ObjectsAndValuesComeBackWithSharedIdentity) {
  auto bytes = KeyedArchiver::archivedData(sampleRace());
  ASSERT_TRUE(bytes.ok()) << bytes.error().describe();
  auto back = KeyedUnarchiver::unarchive<Race>(*bytes, kRaceClasses);
  ASSERT_TRUE(back.ok()) << back.error().describe();
  const Race& r = **back;
  EXPECT_EQ(r.time, 12.34f);
  EXPECT_EQ(r.frames, sampleRace()->frames);
  EXPECT_EQ(PlistValue(r.extra), PlistValue(sampleRace()->extra));
  ASSERT_TRUE(r.bike);
  EXPECT_EQ(r.bike->type, 21);
  // Compares pointers, not contents: two equal copies would fail here.
  EXPECT_EQ(r.bike, r.sameBike);
  ASSERT_EQ(r.garage.size(), 2u);
  EXPECT_EQ(r.garage[0], r.bike);
  EXPECT_EQ(r.garage[1]->type, 3);
  EXPECT_EQ(r.next, nullptr);
}

TEST(KeyedArchive, ACycleComesBackAsTheSameObjects) {
  auto a = sampleRace();
  auto b = std::make_shared<Race>();
  a->next = b;
  b->next = a;
  auto bytes = KeyedArchiver::archivedData(a);
  // Two shared pointers that hold each other would never be freed. The archive must be made first,
  // while the cycle is still whole.
  a->next.reset();  // break the cycle we made
  ASSERT_TRUE(bytes.ok());
  auto back = KeyedUnarchiver::unarchive<Race>(*bytes, kRaceClasses);
  ASSERT_TRUE(back.ok());
  auto first = *back;
  ASSERT_TRUE(first->next);
  // For this to work the unarchiver must know the first race before its decode has finished;
  // otherwise following next would decode the pair without end.
  EXPECT_EQ(first->next->next, first);
  // The decoded pair forms a cycle of its own, which has to be broken as well.
  first->next->next.reset();
}

TEST(KeyedArchive, ClassesTheCallerDidNotAllowAreRefused) {
  auto bytes = KeyedArchiver::archivedData(sampleRace()).value();
  const KeyedUnarchiver::AllowedClasses onlyRace = {KeyedUnarchiver::allow<Race>("Race")};
  // The root is an allowed Race, but the Bike inside it is not, and that alone refuses the whole
  // archive.
  auto refused = KeyedUnarchiver::unarchive<Race>(bytes, onlyRace);
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().message.find("'Bike' is not allowed"), std::string::npos);
  // Asking for the wrong root class is refused too.
  EXPECT_FALSE(KeyedUnarchiver::unarchive<Bike>(bytes, kRaceClasses).ok());
  // A decoder may refuse its data.
  auto bad = std::make_shared<Bike>();
  bad->type = -1;
  EXPECT_FALSE(KeyedUnarchiver::unarchive<Bike>(KeyedArchiver::archivedData(bad).value(), kRaceClasses).ok());
}

TEST(KeyedArchive, PlainValuesAndMalformedArchives) {
  const PlistValue value = PlistValue::Dictionary{{"coins", 10}, {"list", PlistValue::Array{"a", 2.5}}};
  // A plain value creates no objects, so no list of allowed classes is passed.
  auto back = KeyedUnarchiver::unarchiveValue(KeyedArchiver::archivedValue(value).value());
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(*back, value);

  // Builds an archive with a valid header around the given parts, so a case made with it fails
  // because of its top or objects and not because of the header.
  auto archive = [](PlistValue top, PlistValue objects) {
    return PropertyList::serialize(PlistValue::Dictionary{{"$archiver", "VelkorKeyedArchive"},
                                                          {"$version", 1},
                                                          {"$top", std::move(top)},
                                                          {"$objects", std::move(objects)}},
                                   PropertyList::Format::Binary)
        .value();
  };
  using D = PlistValue::Dictionary;
  using A = PlistValue::Array;
  // References count from 0: index 5 into an empty list is out of range, while index 0 finds the
  // single object, which then fails for its own contents.
  const Bytes cases[] = {
      bytesOf("garbage"),
      PropertyList::serialize(D{{"$archiver", "Other"}}, PropertyList::Format::Binary).value(),
      archive(D{{"root", D{{"$ref", 5}}}}, A{}),                            // reference out of range
      archive(D{{"root", D{{"$ref", 0}}}}, A{D{{"$class", "Race"}}}),      // object without values
      archive(D{{"root", D{{"$ref", "zero"}}}}, A{}),                      // reference of wrong type
      archive(D{{"root", D{{"weird", 1}}}}, A{}),                          // dictionary of no known form
      archive(D{{"root", D{{"$ref", 0}}}}, A{D{{"$class", "Race"}, {"$values", D{{"garage", 3}}}}}),
  };
  for (const auto& bytes : cases) {
    auto r = KeyedUnarchiver::unarchive<Race>(bytes, kRaceClasses);
    EXPECT_FALSE(r.ok());
    if (!r.ok()) {
      EXPECT_FALSE(r.error().message.empty());
    }
  }
  // The same unknown dictionary is refused when plain values are read too, instead of being handed
  // back as data.
  auto weirdValue = KeyedUnarchiver::unarchiveValue(archive(D{{"root", D{{"weird", 1}}}}, A{}));
  EXPECT_FALSE(weirdValue.ok());
}

}  // namespace
}  // namespace velkor::platform

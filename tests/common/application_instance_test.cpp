// The class accessors answer the application's own managers while it runs; before it starts, a
// stand-in whose state the first application keeps.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "common/ApplicationInstance.hpp"

namespace velkor {
namespace {

// One type per test: the accessor's slots are shared by the whole test program.
template <int>
struct Manager {
  Manager() { ++made; }
  int value = 0;
  static inline int made = 0;
};

TEST(ApplicationInstance, TheFirstApplicationKeepsTheStandInAndALaterOneStartsAfresh) {
  using Instance = ApplicationInstance<Manager<1>>;
  Instance::get().value = 7;
  Manager<1>* standIn = &Instance::get();
  {
    Instance::Owned first;
    EXPECT_EQ(first.get(), standIn) << "what was done before the application started is kept";
    EXPECT_EQ(&Instance::get(), first.get());
    {
      Instance::Owned nested;
      EXPECT_NE(nested.get(), first.get());
      EXPECT_EQ(nested->value, 0);
      EXPECT_EQ(&Instance::get(), nested.get());
    }
    EXPECT_EQ(&Instance::get(), first.get()) << "the nested application puts the first one back";
    EXPECT_EQ(Instance::get().value, 7);
  }
  EXPECT_EQ(Instance::get().value, 0) << "once the application is gone a fresh stand-in answers";
}

TEST(ApplicationInstance, AnApplicationWithoutAStandInMakesItsOwnOnFirstUse) {
  using Instance = ApplicationInstance<Manager<2>>;
  std::optional<Instance::Owned> app;
  app.emplace();
  EXPECT_EQ(Manager<2>::made, 0) << "made when first asked for, not when the application starts";
  Instance::get().value = 3;
  EXPECT_EQ(Manager<2>::made, 1);
  EXPECT_EQ((*app)->value, 3);
  app.reset();
  EXPECT_EQ(Instance::get().value, 0);
}

// A kind without a default construction is made the way it names.
struct Configured {
  explicit Configured(int v) : value(v) {}
  static std::unique_ptr<Configured> makeDefault() { return std::make_unique<Configured>(42); }
  int value;
};

TEST(ApplicationInstance, AKindMayNameHowItIsMade) {
  EXPECT_EQ(ApplicationInstance<Configured>::get().value, 42);
  ApplicationInstance<Configured>::Owned app;
  EXPECT_EQ(app->value, 42);
}

}  // namespace
}  // namespace velkor

// The five-day gem bonus over the World Tour screen, offered when a bonus is due: days already
// collected on green, today's collect button on yellow, the days to come on blue (day 5 on square
// backgrounds). It can only be left by collecting while due, and closes itself 4 s after collecting.
#pragma once

#include <array>
#include <memory>

#include "platform/foundation/Timer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "worldcup/screens/WorldCupBaseViewController.hpp"

namespace velkor {

class DailyCardView : public platform::ui::View {
 public:
  std::string className() const override { return "DailyCardView"; }
  /// Card of day `day` while `dayToCollect` is today's; `collected`: today's bonus is taken.
  void updateWithDay(int day, int dayToCollect, bool collected);

  std::shared_ptr<platform::ui::ImageView> imageBackground;
  std::shared_ptr<platform::ui::Label> labelCurrentDay, labelInformationText;
  std::shared_ptr<platform::ui::Button> buttonToCollect;
};

class WCDailyBonusToCollectViewController : public WorldCupBaseViewController {
 public:
  static constexpr double kSelfCloseSeconds = 4.0;

  /// Puts a new popup over `controller` when a bonus is due; answers whether it did.
  static bool addDailyBonusViewIfNecessaryOnTopOfController(platform::ui::ViewController& controller,
                                                            const WorldCupScreenContext& context);

  ~WCDailyBonusToCollectViewController() override;
  std::string className() const override { return "WCDailyBonusToCollectViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void updateScreen();
  void pressedCollect(platform::ui::View& sender);
  void pressedClose(platform::ui::View& sender);
  void close();
  bool closeScheduled() const { return closeTimer_ != nullptr; }

  std::shared_ptr<platform::ui::Button> btnClose;
  std::array<std::shared_ptr<DailyCardView>, 5> viewForDay;

 private:
  void scheduleClose();
  struct CardParts {
    std::shared_ptr<platform::ui::ImageView> background;
    std::shared_ptr<platform::ui::Label> day, information;
    std::shared_ptr<platform::ui::Button> collect;
  };
  std::array<CardParts, 5> parts_;
  std::shared_ptr<platform::Timer> closeTimer_;
};

}  // namespace velkor

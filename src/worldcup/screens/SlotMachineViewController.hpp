// The wheel of one part machine: a strip of part cards seen through a window of three, a SPIN/STOP
// button, the price, the machine's rarity range and the promotion line. Its delegate (the machine
// canvas) charges the spin and draws the part; the wheel then runs one 0.1 s step at a time,
// chained on the animations' completions, and stops the second time the drawn part reaches the
// centre (or a few steps after STOP). An empty pool leaves the wheel empty and SPIN disabled.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "worldcup/BikePart.hpp"
#include "worldcup/screens/WorldCupBaseViewController.hpp"

namespace velkor {

class MachinesPromotionManager;

class SlotMachineProtocol {
 public:
  virtual ~SlotMachineProtocol() = default;
  virtual void spinPressed() = 0;
  virtual void animationStarted() = 0;
  virtual void animationFinished() = 0;
  virtual int minRarity() = 0;
  virtual int maxRarity() = 0;
};

class SlotMachineViewController : public WorldCupBaseViewController {
 public:
  static constexpr const char* kCommon = "CommonSlotMachineViewController";
  static constexpr const char* kRare = "RareSlotMachineViewController";
  static constexpr double kStepSeconds = 0.1;
  static constexpr double kEndSeconds = 0.5;

  explicit SlotMachineViewController(std::string nibName = kCommon) : WorldCupBaseViewController(std::move(nibName)) {}
  ~SlotMachineViewController() override;
  std::string className() const override { return "SlotMachineViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  void setParts(const std::vector<std::shared_ptr<BikePart>>& parts) { parts_ = parts; }
  const std::vector<std::shared_ptr<BikePart>>& parts() const { return parts_; }
  void setDelegate(SlotMachineProtocol* delegate) { delegate_ = delegate; }
  void setPromotionManager(std::shared_ptr<MachinesPromotionManager> manager) { promotionManager_ = std::move(manager); }

  void spinForPart(const std::shared_ptr<BikePart>& part, std::function<void()> completion);
  void spin(platform::ui::View& sender);
  void updatePromotion();
  void updateRarityStars();
  void setupBikes();
  void restorePartIndex();
  void persistLastPartSeen();
  void persistLastPartSeenWithPart(const BikePart& part);
  std::string partKey() const;
  std::string indexKey() const;
  bool isRareMachine() const;
  std::shared_ptr<BikePart> partAbove() const;
  std::shared_ptr<BikePart> partCenter() const;
  std::shared_ptr<BikePart> partBelow() const;
  void rearrangePartPicked();
  static unsigned sanitizeIndex(std::int32_t index, std::size_t count);

  unsigned partIndex() const { return partIndex_; }
  bool isSpinning() const { return spinning_; }
  const std::vector<std::shared_ptr<platform::ui::View>>& slots() const { return slots_; }
  platform::ui::View* viewWithPart(const BikePart& part) const;

  std::shared_ptr<platform::ui::Label> labelTitle, labelCountry, labelPart, labelSpin, labelPrice, label2xChance,
      label2xChanceCountdown, label2xChanceCountry;
  std::shared_ptr<platform::ui::View> viewPart, viewSlot, viewWithSlotPrice, view2xChance, imgFromRarity, imgToRarity;
  std::shared_ptr<platform::ui::ImageView> imageFlag, imagePart, imageBackground, image2xChanceCountry;
  std::shared_ptr<platform::ui::Button> buttonSpin;

 private:
  platform::ui::Rect center() const;
  platform::ui::Rect upperEdge() const;
  platform::ui::Rect bottom() const;
  platform::ui::Rect aboveFrame(const platform::ui::Rect& g) const;
  platform::ui::Rect belowFrame(const platform::ui::Rect& g) const;
  std::shared_ptr<platform::ui::View> makeCard(BikePart& part);
  void moveSlots(double duration, unsigned curve, const platform::ui::Rect& middle, std::function<void(bool)> done);
  void startedSpinning();
  void animateWheelForPart(std::function<void()> completion);
  void addNextFrame();
  void animateTillEndForPart(std::function<void()> completion);
  void animationSlowingDown();
  void finishedAnimation();

  std::vector<std::shared_ptr<BikePart>> parts_;
  unsigned partIndex_ = 0;
  std::map<const BikePart*, std::shared_ptr<platform::ui::View>> views_;
  std::vector<std::shared_ptr<platform::ui::View>> slots_;
  BikePart* partPicked_ = nullptr;
  bool partSeen_ = false;
  bool spinning_ = false;
  std::shared_ptr<MachinesPromotionManager> promotionManager_;
  SlotMachineProtocol* delegate_ = nullptr;
};

}  // namespace velkor

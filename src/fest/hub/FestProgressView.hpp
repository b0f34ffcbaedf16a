// A horizontal bar filled from the left to a fraction of its width (the hub's gas bar).
#pragma once

#include <memory>

#include "platform/ui/View.hpp"

namespace velkor {

class FestProgressView : public platform::ui::View {
 public:
  using View::View;
  std::string className() const override { return "FestProgressView"; }
  double progress() const { return progress_; }
  void setProgress(double progress);
  const std::shared_ptr<platform::ui::View>& viewProgress() const { return viewProgress_; }
  void layoutSubviews() override;

 private:
  void redrawFill();

  double progress_ = 0;
  std::shared_ptr<platform::ui::View> viewProgress_;
};

}  // namespace velkor

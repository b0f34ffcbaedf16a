// The World Tour's small helpers: remaining-time texts (every non-zero unit, or the two largest),
// the rarity of a part's likelihood by the rarity groups of the remote settings, and fitting an
// image view to an image's proportions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velkor {

namespace platform::ui {
class Image;
class ImageView;
}  // namespace platform::ui

class WorldCupUtils {
 public:
  /// [minimum, maximum] likelihoods of each rarity, rarity 1 first.
  using RarityGroups = std::vector<std::pair<std::int64_t, std::int64_t>>;

  /// "1d 1h 1m 1s" with the zero units left out; a time under a day begins with a blank, 0 is "".
  static std::string formatTimeAsPrettyString(double seconds);
  /// The largest non-zero unit and the next one: "1d 1h", "2h", "59s"; "0s" when nothing is left.
  static std::string formatTimeAsPrettyStringWith2MostSignificative(double seconds);

  /// 1 (common) to 5 (rarest) by the remote settings' groups.
  static int getRarityBasedOnLikelihood(std::uint32_t likelihood);
  static int getRarityBasedOnLikelihood(std::uint32_t likelihood, const RarityGroups& groups);
  /// The groups of the remote setting "wcrgroups" (pairs that are not two numbers are skipped).
  static RarityGroups rarityGroups();

  /// The view keeps its height and centre and takes the width that shows the image unstretched.
  static void setImageWithRightProportionToImageView(const std::shared_ptr<platform::ui::Image>& image,
                                                     platform::ui::ImageView& view);
};

}  // namespace velkor

// The tournament standings and one track's ranking, each a table shown inside a container of
// another screen, and their two kinds of row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fest/TournamentStanding.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/TableViewCell.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

/// What both rows share: a medal for the first three places over their own background, otherwise
/// the place (or "--") as text over the plain background.
class RankingCellBase : public platform::ui::TableViewCell {
 public:
  using TableViewCell::TableViewCell;
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void setupPosition(std::int64_t position);
  void setupStandardCellWithString(const std::string& text);

  std::shared_ptr<platform::ui::ImageView> imagePosition, imageBG;
  std::shared_ptr<platform::ui::Label> labelPosition, labelName, labelNameOutlined, labelPoints;

 protected:
  /// The background for places 1 to 3 (index 0 to 2) and for every other place (index 3).
  virtual const char* backgroundName(int index) const = 0;
  void setupName(const std::string& name, bool highlighted);
};

class TournamentRankingCell final : public RankingCellBase {
 public:
  static constexpr const char* kIdentifier = "TournamentRankingCell";
  TournamentRankingCell() : RankingCellBase(kIdentifier) {}
  std::string className() const override { return kIdentifier; }
  static std::shared_ptr<TournamentRankingCell> make();
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void setupWithPosition(std::int64_t position, const std::string& name, std::int64_t points, bool highlighted,
                         bool elegible, std::int32_t xp);

  std::shared_ptr<platform::ui::Label> labelXP;
  platform::ui::Rect originalScoreFrame;

 private:
  const char* backgroundName(int index) const override;
};

class TrackRankCell final : public RankingCellBase {
 public:
  static constexpr const char* kIdentifier = "TrackRankCell";
  TrackRankCell() : RankingCellBase(kIdentifier) {}
  std::string className() const override { return kIdentifier; }
  static std::shared_ptr<TrackRankCell> make();
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void setupWithPosition(std::int64_t position, const std::string& name, std::int64_t points, double time,
                         bool highlighted, bool hasEverRaced);

  std::shared_ptr<platform::ui::Label> labelTime;

 private:
  const char* backgroundName(int index) const override;
};

/// Takes its container's size once shown.
class RankingTableBase : public platform::ui::ViewController, public platform::ui::TableViewDataSource {
 public:
  void loadView() override;
  void viewDidAppear(bool animated) override;
  platform::ui::TableView& tableView();
};

class RankingTableViewController final : public RankingTableBase {
 public:
  RankingTableViewController(std::vector<TournamentStanding> standings, std::string playerId, bool showXP);
  std::string className() const override { return "RankingTableViewController"; }

  /// The player's place; 1 when the player has no standing.
  std::int64_t playerPosition() const;
  std::uint64_t participants() const { return standings_.size(); }
  /// Whether a standing's row shows the summed time: its points tie with another eligible member.
  bool isTimeRow(std::size_t index) const;

  int numberOfRows(platform::ui::TableView& tableView, int section) override;
  std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& tableView,
                                                          platform::ui::IndexPath indexPath) override;

 private:
  std::vector<TournamentStanding> standings_;
  std::string playerId_;
  bool showXP_;
};

/// A new standings table filling `container` (in place of the one `old` held, whose view goes).
std::shared_ptr<RankingTableViewController> replaceRankingTable(const std::shared_ptr<RankingTableViewController>& old,
                                                                platform::ui::View* container,
                                                                std::vector<TournamentStanding> standings,
                                                                std::string playerId, bool showXP);

class TrackRankingViewController final : public RankingTableBase {
 public:
  TrackRankingViewController(std::vector<TrackRank> standings, std::string playerId);
  std::string className() const override { return "TrackRankingViewController"; }

  int numberOfRows(platform::ui::TableView& tableView, int section) override;
  std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& tableView,
                                                          platform::ui::IndexPath indexPath) override;

 private:
  std::vector<TrackRank> standings_;
  std::string playerId_;
};

}  // namespace velkor

/*
 * Fills the rows of two ranking tables and puts a standings table into a container of another
 * screen. The table controller is its table's data source: loadView registers a factory for both
 * row kinds, and cellForRow dequeues one and hands it a record's values. Standings rows come in
 * two kinds, chosen by whether the points are tied, while the track ranking uses the timed kind
 * alone. Rows are reused, so a setup call has to undo what an earlier record left hidden, shown or
 * moved. Outlets are tested before use, so a label or image that was not bound is skipped.
 */
#include "fest/screens/RankingTables.hpp"

#include <cstdio>

#include "fest/screens/FestTournamentScreens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceReader.hpp"

namespace velkor {

using namespace platform::ui;

namespace {

template <class Cell>
std::shared_ptr<Cell> loadCell(const char* name) {
  // Registration runs before each load, so a caller need not have done it earlier.
  registerFestScreens();
  auto cell = std::dynamic_pointer_cast<Cell>(InterfaceLoader::loadSelfOwned(name));
  // The cast gives null both for a missing root and for a root of another class, so either case
  // throws here and callers get a usable cell.
  if (!cell) throw InterfaceError(std::string(name) + ": the root view is not its cell");
  return cell;
}

std::string decimal(long long value) { return std::to_string(value); }

}  // namespace

void RankingCellBase::bindInterface(InterfaceBindings& b) {
  b.outlet("imagePosition", imagePosition);
  b.outlet("imageBG", imageBG);
  b.outlet("labelPosition", labelPosition);
  b.outlet("labelName", labelName);
  b.outlet("labelNameOutlined", labelNameOutlined);
  b.outlet("labelPoints", labelPoints);
}

// Place 2 gives index 1, hence "2nd.png" and the second background; place 4, but also 0 or a
// negative one, goes to the text form.
void RankingCellBase::setupPosition(std::int64_t position) {
  if (position < 1 || position > 3) {
    setupStandardCellWithString(decimal(position));
    return;
  }
  static const char* const kMedals[] = {"1st.png", "2nd.png", "3rd.png"};
  const auto index = static_cast<int>(position - 1);
  if (labelPosition) labelPosition->setHidden(true);
  if (imagePosition) {
    imagePosition->setImage(Image::named(kMedals[index]));
    imagePosition->setHidden(false);
  }
  if (imageBG) imageBG->setImage(Image::named(backgroundName(index)));
}

// Mirrors the medal branch of setupPosition: each shows what the other hides, so a reused row
// never keeps both medal and text.
void RankingCellBase::setupStandardCellWithString(const std::string& text) {
  if (labelPosition) {
    labelPosition->setText(text);
    labelPosition->setHidden(false);
  }
  if (imagePosition) imagePosition->setHidden(true);
  if (imageBG) imageBG->setImage(Image::named(backgroundName(3)));
}

// Two labels stand for the two styles of a name. The unused one is only hidden and may still hold
// an earlier row's text.
void RankingCellBase::setupName(const std::string& name, bool highlighted) {
  Label* shown = highlighted ? labelNameOutlined.get() : labelName.get();
  Label* other = highlighted ? labelName.get() : labelNameOutlined.get();
  if (shown) {
    shown->setText(name);
    shown->setHidden(false);
  }
  if (other) other->setHidden(true);
}

std::shared_ptr<TournamentRankingCell> TournamentRankingCell::make() {
  auto cell = loadCell<TournamentRankingCell>(kIdentifier);
  // Taken before any setup can move the points label, because a row reused with XP after one
  // without needs the loaded frame back.
  if (cell->labelPoints) cell->originalScoreFrame = cell->labelPoints->frame();
  return cell;
}

void TournamentRankingCell::bindInterface(InterfaceBindings& b) {
  RankingCellBase::bindInterface(b);
  b.outlet("labelXP", labelXP);
}

const char* TournamentRankingCell::backgroundName(int index) const {
  static const char* const kNames[] = {"cell_ranking_1st.png", "cell_ranking_2nd.png", "cell_ranking_3rd.png",
                                       "cell_ranking_4th.png"};
  // The index is not checked; setupPosition passes 0 to 2 and the text form passes 3.
  return kNames[index];
}

void TournamentRankingCell::setupWithPosition(std::int64_t position, const std::string& name, std::int64_t points,
                                              bool highlighted, bool elegible, std::int32_t xp) {
  if (elegible) {
    setupPosition(position);
  } else {
    setupStandardCellWithString("--");
  }
  setupName(name, highlighted);
  if (labelPoints) labelPoints->setText(decimal(points));
  setBackgroundColor(Color::clear());
  if (labelXP) {
    labelXP->setHidden(xp == 0);
    // An xp of 25 reads "+ 25 XP"; at 0 the label is hidden and its old text stays.
    if (xp != 0) labelXP->setText("+ " + decimal(xp) + " XP");
  }
  if (!labelPoints) return;
  if (xp != 0) {
    labelPoints->setFrame(originalScoreFrame);
  } else if (labelName) {
    // Without XP the points share the name's line.
    Rect f = labelPoints->frame();
    // Only the vertical place and the height follow the name; x and width stay as they were.
    f.origin.y = labelName->frame().origin.y;
    f.size.height = labelName->frame().height();
    labelPoints->setFrame(f);
  }
}

std::shared_ptr<TrackRankCell> TrackRankCell::make() { return loadCell<TrackRankCell>(kIdentifier); }

void TrackRankCell::bindInterface(InterfaceBindings& b) {
  RankingCellBase::bindInterface(b);
  b.outlet("labelTime", labelTime);
}

const char* TrackRankCell::backgroundName(int index) const {
  static const char* const kNames[] = {"cell_ranking_time_1st.png", "cell_ranking_time_2nd.png",
                                       "cell_ranking_time_3rd.png", "cell_ranking_time_4th.png"};
  return kNames[index];
}

void TrackRankCell::setupWithPosition(std::int64_t position, const std::string& name, std::int64_t points, double time,
                                      bool highlighted, bool hasEverRaced) {
  if (labelPosition) labelPosition->setText(decimal(position));
  setupName(name, highlighted);
  if (labelPoints) labelPoints->setText(decimal(points));
  if (labelTime) {
    char text[48];
    // A time of 83.456 reads "83.46s"; zero or a negative time counts as no time and reads "--".
    if (time > 0) {
      std::snprintf(text, sizeof text, "%.2fs", time);
    } else {
      std::snprintf(text, sizeof text, "--");
    }
    labelTime->setText(text);
  }
  // Comes after the position text set above and decides what is seen: a medal, the number, or "--"
  // for someone who has not raced.
  if (hasEverRaced) {
    setupPosition(position);
  } else {
    setupStandardCellWithString("--");
  }
  setBackgroundColor(Color::clear());
}

void RankingTableBase::loadView() {
  auto table = View::make<TableView>(Screen::main().bounds());
  table->setBackgroundColor(Color::clear());
  // The table gets a plain pointer to this controller, so the controller must live as long as the
  // table asks for rows.
  table->setDataSource(this);
  table->registerCell(TournamentRankingCell::kIdentifier, [] { return TournamentRankingCell::make(); });
  table->registerCell(TrackRankCell::kIdentifier, [] { return TrackRankCell::make(); });
  // Both rows are drawn at one height: the one the standings row's file gives.
  table->rowHeight = TournamentRankingCell::make()->frame().height();
  setView(table);
}

void RankingTableBase::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  View& v = view();
  // Keeps the origin and takes only the size, replacing the screen-sized frame given in loadView.
  if (View* super = v.superview()) v.setFrame(Rect(v.frame().origin, super->bounds().size));
}

// The container receives only the view, while the rows come from the controller, so the caller
// must keep the returned pointer. Without a container the new table is returned unplaced.
std::shared_ptr<RankingTableViewController> replaceRankingTable(const std::shared_ptr<RankingTableViewController>& old,
                                                                View* container, std::vector<TournamentStanding> standings,
                                                                std::string playerId, bool showXP) {
  if (old && old->isViewLoaded()) old->view().removeFromSuperview();
  auto table = std::make_shared<RankingTableViewController>(std::move(standings), std::move(playerId), showXP);
  if (container) {
    View& v = table->view();
    v.setFrame(container->bounds());
    v.setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    container->addSubview(v.shared_from_this());
  }
  return table;
}

// The unchecked cast relies on loadView having set a TableView as the view.
TableView& RankingTableBase::tableView() { return static_cast<TableView&>(view()); }

RankingTableViewController::RankingTableViewController(std::vector<TournamentStanding> standings, std::string playerId,
                                                       bool showXP)
    : standings_(std::move(standings)), playerId_(std::move(playerId)), showXP_(showXP) {}

// The first match wins, and a standing without an id is passed over. A result of 1 does not tell a
// leader from an absent player.
std::int64_t RankingTableViewController::playerPosition() const {
  for (const auto& s : standings_) {
    if (s.playerId && *s.playerId == playerId_) return s.position;
  }
  return 1;
}

bool RankingTableViewController::isTimeRow(std::size_t index) const {
  const auto& s = standings_.at(index);
  if (!s.rewardEligible || s.points <= 0) return false;
  // The count includes the row itself, hence the threshold of 2. With eligible points of 50, 50
  // and 30, the first two rows count 2 and show times, the third counts 1 and does not. Members
  // who are not eligible neither show a time nor make a tie.
  int tied = 0;
  for (const auto& other : standings_) {
    if (other.rewardEligible && other.points == s.points) ++tied;
  }
  return tied >= 2;
}

int RankingTableViewController::numberOfRows(TableView&, int) { return static_cast<int>(standings_.size()); }

std::shared_ptr<TableViewCell> RankingTableViewController::cellForRow(TableView& table, IndexPath path) {
  const auto index = static_cast<std::size_t>(path.row);
  const auto& s = standings_.at(index);
  // A standing without an id is never highlighted, even if the player's own id is empty.
  const bool highlighted = s.playerId && *s.playerId == playerId_;
  const std::string name = s.playerName.value_or("");
  if (isTimeRow(index)) {
    auto cell = std::dynamic_pointer_cast<TrackRankCell>(table.dequeueReusableCell(TrackRankCell::kIdentifier));
    // The last argument is true here, since isTimeRow refuses standings that are not eligible; a
    // tied row therefore shows its place, and no XP.
    cell->setupWithPosition(s.position, name, s.points, s.timeSum, highlighted, s.rewardEligible);
    return cell;
  }
  auto cell =
      std::dynamic_pointer_cast<TournamentRankingCell>(table.dequeueReusableCell(TournamentRankingCell::kIdentifier));
  // Passing 0 when XP is switched off also selects the layout with the points on the name's line.
  cell->setupWithPosition(s.position, name, s.points, highlighted, s.rewardEligible, showXP_ ? s.xp : 0);
  return cell;
}

TrackRankingViewController::TrackRankingViewController(std::vector<TrackRank> standings, std::string playerId)
    : standings_(std::move(standings)), playerId_(std::move(playerId)) {}

int TrackRankingViewController::numberOfRows(TableView&, int) { return static_cast<int>(standings_.size()); }

// The place shown comes from the record, not from the row number, so the list is expected in the
// order it should appear.
std::shared_ptr<TableViewCell> TrackRankingViewController::cellForRow(TableView& table, IndexPath path) {
  const auto& r = standings_.at(static_cast<std::size_t>(path.row));
  auto cell = std::dynamic_pointer_cast<TrackRankCell>(table.dequeueReusableCell(TrackRankCell::kIdentifier));
  cell->setupWithPosition(r.trackPosition, r.playerName.value_or(""), r.trackPoints, r.bestElapsedTime,
                          r.playerId && *r.playerId == playerId_, r.hasEverRaced);
  return cell;
}

}  // namespace velkor

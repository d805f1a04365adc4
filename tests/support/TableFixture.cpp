/*
 * Builds a card table on the headless kit and hands it to the rules. The constructor lays out the
 * data files, starts the game and loads; Deal seats the players and fills supply and decks;
 * SetZone swaps single zones. Sync then writes the table out as match text and reads it back as
 * the board's model, so changes made by hand need a Sync after them.
 */
#include "support/TableFixture.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "platform/TestDriver.h"
#include "rules/MatchFile.h"
#include "system/SystemContext.h"

namespace testsupport {

// Columns: id, kind (0 resource, 1 victory, 2 action), the third 0 throughout, cost, resources,
// victory points, cards, actions, buys. So 7,2,0,3,2,0,0,0,1 is action 7, costing 3, for +2
// resources and +1 buy.
const char* const kTestCards =
    "0,0,0,0,1,0,0,0,0\r\n1,0,0,3,2,0,0,0,0\r\n2,0,0,6,3,0,0,0,0\r\n"
    "3,1,0,2,0,1,0,0,0\r\n4,1,0,5,0,3,0,0,0\r\n5,1,0,8,0,6,0,0,0\r\n"
    "6,2,0,2,0,0,1,2,0\r\n7,2,0,3,2,0,0,0,1\r\n8,2,0,4,0,0,0,0,0\r\n9,2,0,4,0,0,0,0,0\r\n"
    "10,2,0,4,0,0,0,0,0\r\n11,2,0,4,0,0,3,0,0\r\n12,2,0,4,0,0,0,0,0\r\n13,2,0,5,0,0,0,0,0\r\n"
    "14,2,0,5,0,0,2,1,0\r\n15,2,0,6,0,0,0,0,0\r\n";

TableFixture::TableFixture(const std::string& cards, const std::string& ai) {
  EnterTempDataDir();
  // EnterTempDataDir has just made both folders, and a link cannot take a name in use. data/data
  // stays a real folder, so the tables written below land in the test's own.
  std::filesystem::remove_all("data/graphic");
  std::filesystem::remove_all("data/sound");
  std::filesystem::create_directory_symlink(std::string(VELMORA_DATA_DIR) + "/graphic", "data/graphic");
  std::filesystem::create_directory_symlink(std::string(VELMORA_DATA_DIR) + "/sound", "data/sound");
  WriteFile("data/data/cd.csv", cards);
  WriteFile("data/data/ai.csv", ai);
  game = std::make_unique<Game>(MakeIdleScene);
  SystemContext& c = SystemContext::Instance();
  c.graphics.LoadAll();
  c.sounds.LoadAllSE();
  c.cards.Begin();
  c.ai.Begin();
  while (c.StepLoaders() == 1) {
  }
  board = std::make_unique<Kartova_Board>();
  game->Frame();
}

// Seat 0 is the human, then the opponents in order, 150 apart: the second opponent sits at y 300.
// Nothing is cleared first, so deal a board once.
void TableFixture::Deal(const std::vector<std::pair<int, int>>& opponents) {
  board->opponents = opponents;
  board->players.Add(std::make_unique<Kartova_Player>(0, 0));
  for (const auto& [character, level] : opponents) board->players.Add(std::make_unique<Kartova_Player>(character, level));
  for (int k = 0; k < board->players.Count(); ++k) {
    board->players.players[static_cast<size_t>(k)]->position = {500, static_cast<float>(150 * k)};
    board->players.players[static_cast<size_t>(k)]->LayoutCompact();
  }
  for (int id = 0; id < 16; ++id) board->supply.PushBack(std::make_unique<Kartova_Card>(id));
  board->supply.LayoutSupply();
  for (const auto& p : board->players.players) {
    for (int i = 0; i < 10; ++i) {
      auto card = std::make_unique<Kartova_Card>(i < 7 ? 0 : 3);
      card->ShowBack();
      p->deck.PushBack(std::move(card));
    }
    p->cardCount = 10;
    // The three cards of id 3, worth 1 each in kTestCards.
    p->victoryPoints = 3;
    p->actions = 1;
    p->buys = 1;
  }
  Kartova_Player* first = board->players.CurrentPlayer();
  first->showDetail = true;
  first->showZones = true;
}

void TableFixture::SetZone(Kartova_Player& p, const ZoneLayout zone, const std::vector<int>& ids) {
  Kartova_CardList& list = p.Zone(zone);
  list.Clear();
  for (const int id : ids) {
    auto card = std::make_unique<Kartova_Card>(id);
    card->ShowFace();
    list.PushBack(std::move(card));
  }
  list.LayoutZone(zone);
}

// Only cardCount is counted anew; the other counters go in as the players hold them, so a test
// that changes victory cards sets victoryPoints itself. The random line is fixed: equal tables
// give equal text.
void TableFixture::Sync(const Ask ask, const int effectCard) {
  Kartova_Board& b = *board;
  b.cardSet = SystemContext::Instance().cards.Kinds();
  std::ostringstream text;
  text << MatchFile::kHeader << "\nmatch " << b.players.Count() << ' ' << b.players.current << ' ' << b.players.turn << ' '
       << (ask == Ask::kBuy ? 1 : 0) << ' ' << static_cast<int>(ask) << " -1 " << effectCard << "\nrandom 7 11\n";
  for (const auto& p : b.players.players) {
    p->cardCount = p->deck.Count() + p->hand.Count() + p->playArea.Count() + p->discard.Count();
    text << "seat " << p->actions << ' ' << p->buys << ' ' << p->resource << ' ' << p->victoryPoints << ' '
         << p->cardCount << "\ndeck";
    // The rules draw from the deck's end.
    std::vector<int> deck = Ids(p->deck);
    // A deck listed 0, 3, 6 is written 6 3 0, so 0 is still drawn first.
    for (auto it = deck.rbegin(); it != deck.rend(); ++it) text << ' ' << *it;
    for (const auto& [name, zone] : {std::pair{"\nhand", &p->hand}, std::pair{"\nplay", &p->playArea},
                                     std::pair{"\ndiscard", &p->discard}}) {
      text << name;
      for (const int id : Ids(*zone)) text << ' ' << id;
    }
    text << '\n';
  }
  MatchModel m;
  const std::string why = MatchFile::Read(text.str(), b.cardSet, m);
  // An empty answer means the text was read. Throwing here leaves the board's model as it was.
  if (!why.empty()) throw std::runtime_error("the table is no match the rules can play: " + why + "\n" + text.str());
  b.ResetModel(std::move(m));
  for (const auto& p : b.players.players) p->controller->Watch(&b.model);
}

// A phase that reports 1 at its first Update gives 1. The board is drawn before the result is
// tested, so the finishing frame is drawn too.
int RunPhase(TableFixture& t, PhaseBase& phase, const int limit) {
  for (int frame = 1; frame <= limit; ++frame) {
    t.Frame();
    const int r = phase.Update();
    t.board->Draw();
    if (r == 1) return frame;
  }
  return -1;
}

std::vector<int> Ids(const Kartova_CardList& zone) {
  std::vector<int> ids;
  for (const auto& c : zone.Entries()) ids.push_back(c->record.id);
  return ids;
}

}  // namespace testsupport

/*
 * Copies the figures of a match once, in the constructor, and draws a column for each player from
 * that copy, so later changes to the board or the record do not show. The tallies are those the
 * record holds at that moment; a match still to be added is not in them.
 */
#include "match/MatchSummary.h"

#include "match/CharacterName.h"
#include "match/TablePanel.h"
#include "platform/Kit.h"
#include "system/SystemContext.h"

namespace {

constexpr int kX1 = 30, kY1 = 24, kX2 = 770, kY2 = 576;
constexpr int kColumnX = 54, kColumnW = 180, kKindsTop = 206, kLineHeight = 19;

}  // namespace

MatchSummary::MatchSummary(const Kartova_Board& board, const MatchRecord& record) : rounds(board.players.turn) {
  // The winner is taken to be the player whose turn it is, so this must be built before the turn
  // passes on.
  const Kartova_Player* const winner = board.players.CurrentPlayer();
  for (const auto& p : board.players.players) {
    Row row;
    row.characterId = p->characterId;
    row.level = p->level;
    row.winner = p.get() == winner;
    row.points = p->victoryPoints;
    row.cards = p->cardCount;
    // Counts are summed over the four lists: two of a kind in the deck and one in the hand show as
    // 3.
    for (const Kartova_CardList* zone : {&p->deck, &p->hand, &p->playArea, &p->discard})
      for (const auto& card : zone->Entries())
        if (card->record.id >= 0 && card->record.id < kKinds) ++row.counts[static_cast<size_t>(card->record.id)];
    row.wins = record.Wins(p->characterId, p->level);
    row.losses = record.Losses(p->characterId, p->level);
    rows.push_back(row);
  }
}

int MatchSummary::Draw() {
  using namespace table_panel;
  Plate(kX1, kY1, kX2, kY2, 255);
  Text(kX1 + 24, kY1 + 16, Brass(), Font(kLarge), "対戦の結果");
  DrawFormatStringToHandle(kX1 + 170, kY1 + 22, Parchment(), Font(kMedium), "%d巡で決着", rounds);
  SystemContext& context = SystemContext::Instance();
  int x = kColumnX;
  for (const Row& row : rows) {
    int y = kY1 + 66;
    DrawBox(x, y, x + kColumnW - 12, y + 3, CharacterColour(row.characterId), TRUE);
    y += 10;
    Text(x, y, CharacterColour(row.characterId), Font(kLarge), CharacterName(row.characterId));
    if (row.winner) {
      Button(x + 100, y, x + 150, y + 24, true);
      Text(x + 108, y + 4, Brass(), Font(kSmall), "勝ち");
    }
    y += 34;
    DrawFormatStringToHandle(x, y, Parchment(), Font(kMedium), "勝利点　%d", row.points);
    y += 22;
    DrawFormatStringToHandle(x, y, Parchment(), Font(kMedium), "所持札　%d枚", row.cards);
    y += 22;
    // The record has no tallies for character 0, as its rivals count from 1.
    if (row.characterId != 0)
      DrawFormatStringToHandle(x, y, Dim(), Font(kSmall), "%s　あなたの%d勝%d敗", LevelName(row.level), row.wins, row.losses);
    // A fixed start at 236 leaves room for the heading drawn at 214 after the loop.
    y = kKindsTop + 30;
    for (int id = 0; id < kKinds; ++id) {
      const int n = row.counts[static_cast<size_t>(id)];
      // A kind without cards takes no line, as y moves only for those shown.
      if (n == 0) continue;
      Text(x, y, Parchment(), Font(kSmall), context.cards.Name(id).c_str());
      DrawFormatStringToHandle(x + kColumnW - 48, y, Parchment(), Font(kSmall), "×%2d", n);
      y += kLineHeight;
    }
    // Columns start at 54, 234, 414 and 594. The fourth's bar ends at 762, inside the plate's edge
    // at 770; a fifth would start beyond it.
    x += kColumnW;
  }
  Text(kColumnX, kKindsTop + 8, Brass(), Font(kSmall), "最後のデッキ（種類ごと）");
  Text(kX1 + 24, kY2 - 34, Dim(), Font(kSmall), "Ｌ：この対戦の記録");
  // Said beside the figures it concerns, so nobody takes them for kept.
  if (!recordKept) Text(kX1 + 24, kY2 - 56, Brass(), Font(kSmall), "この対戦は記録に残せませんでした（勝敗はこの回だけのものです）");
  return 0;
}

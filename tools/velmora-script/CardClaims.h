// What the scripts and the card texts say about the cards' numbers, held against the card table:
// a rules text that promises a resource, a draw or a cost the table does not give misleads the
// player more than no text at all.
#pragma once

#include <string>

#include "ScriptCheck.h"
#include "ScriptFolder.h"

// Every number quoted for a named card (資源＋N, カード＋N, アクション＋N, 購入＋N, 勝利点N, "X は N 点",
// and "X が N" after 資源 or コスト in the same sentence) that differs from the card table in
// tableSjis (the game's Shift-JIS cd.csv), in the folder's scripts and in the table's own card
// texts. Appends one error per contradiction; tableShown names the table in findings.
void CheckCardClaims(const ScriptFolder& folder, const std::string& tableSjis, const std::string& tableShown,
                     Findings& out);

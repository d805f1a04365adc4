// How long the rivals' card slides and pauses take, by the player's setting. The card game
// scene notes each frame whether a rival's turn runs; slides and pauses ask for their length
// through here, so the human's own turn always keeps its pace.
#pragma once

namespace rivalpace {

// Whether the current player is a rival; set by the card game scene before its phase runs.
void SetRivalTurn(bool rival);
// The length a slide or pause of ms lasts now: shortened by the setting during a rival's turn.
int Scaled(int ms);

}  // namespace rivalpace

#pragma once

// The name a character goes by on the table (Shift-JIS): 0 the player ("あなた"), 1 to 5 the
// rivals; "" for any other id.
const char* CharacterName(int characterId);

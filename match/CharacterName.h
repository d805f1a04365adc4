#pragma once

// The Shift-JIS name a player goes by on the table: "あなた" for the human (0), the five rivals'
// names for 1 to 5, and "？" for anything else.
const char* CharacterName(int characterId);
// The name of a rival's level as the selection screen writes it (初級, 中級, 上級, 達人); "？" otherwise.
const char* LevelName(int level);
// The colour the character's name is written in, from the character's own palette.
unsigned int CharacterColour(int characterId);

#pragma once

// The scenes the frame loop switches between, numbered as the scene table orders them.
enum class SceneId : int {
  Ini = 0,
  Title = 1,
  Prologue = 2,
  Kartova = 3,
  Explanation = 4,
  Album = 5,
  ContinueMatch = 6,  // the card game taking up the match kept when the program last ended
  ContinueStory = 7,  // the story page kept when the program last ended, shown again
  Quit = 8,           // the title's last entry: no scene follows and the program ends
};

// The scenes' names, in id order, as the trace tells them.
inline constexpr const char* kSceneNames[] = {"Ini",   "Title",         "Prologue",      "Kartova", "Explanation",
                                              "Album", "ContinueMatch", "ContinueStory", "Quit"};
constexpr const char* SceneName(const SceneId id) { return kSceneNames[static_cast<int>(id)]; }

// Whether the scene factory builds a scene for id; any other id ends the program.
constexpr bool IsBuiltScene(const SceneId id) { return id >= SceneId::Ini && id <= SceneId::ContinueStory; }

#pragma once

// The scenes the frame loop switches between. Any id above Album ends the program.
enum SceneId : int {
  kSceneIni = 0,
  kSceneTitle = 1,
  kScenePrologue = 2,
  kSceneKartova = 3,
  kSceneExplanation = 4,
  kSceneAlbum = 5,
  kSceneQuit = 6,
};

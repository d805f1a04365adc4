/*
 * Makes scenes by using the id as an index into a table of maker functions, each call handing the
 * caller a new object to own. Story and match scenes serve several ids, differing only in
 * constructor argument.
 */
#include "app/SceneFactory.h"

#include <iterator>

#include "album/Scene_Album.h"
#include "app/SceneId.h"
#include "app/Scene_Ini.h"
#include "app/Scene_Title.h"
#include "match/Scene_Kartova.h"
#include "novel/Scene_Novel.h"

namespace {

// One row per scene id, in id order.
using Maker = std::unique_ptr<SceneBase> (*)();
constexpr Maker kScenes[] = {
    [] { return std::unique_ptr<SceneBase>(new Scene_Ini()); },
    [] { return std::unique_ptr<SceneBase>(new Scene_Title()); },
    [] { return std::unique_ptr<SceneBase>(new Scene_Novel("data/script/prolouge.txt")); },
    [] { return std::unique_ptr<SceneBase>(new Scene_Kartova()); },
    [] { return std::unique_ptr<SceneBase>(new Scene_Novel("data/script/explain.txt")); },
    [] { return std::unique_ptr<SceneBase>(new Scene_Album()); },
    [] { return std::unique_ptr<SceneBase>(new Scene_Kartova(MatchStart::kKept)); },
    [] { return std::unique_ptr<SceneBase>(new Scene_Novel(Scene_Novel::kKeptPage)); },
};
// Checks the row count only; two swapped rows would still compile and open the wrong scene.
static_assert(std::size(kScenes) == static_cast<size_t>(SceneId::ContinueStory) + 1, "one row for each scene id built");

}  // namespace

std::unique_ptr<SceneBase> CreateScene(const SceneId id) {
  // Must precede the lookup: Quit is 8, one past the last row.
  if (!IsBuiltScene(id)) return nullptr;
  return kScenes[static_cast<int>(id)]();
}

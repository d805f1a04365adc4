#include "app/DevOptions.h"

#include <CLI/CLI.hpp>

#include "novel/Scene_Novel.h"
#include "system/SystemContext.h"

namespace {

// The warp still to make. The frame loop takes a plain function as its factory, so the one
// warp a run makes waits here.
WarpTarget pendingWarp;
bool warpPending = false;

std::unique_ptr<SceneBase> CreateSceneOrWarp(const SceneId id) {
  // Start-up has loaded every script by the time the title is due.
  if (id == SceneId::Title && warpPending) {
    warpPending = false;
    return std::make_unique<Scene_Novel>(pendingWarp.path, pendingWarp.label);
  }
  return CreateScene(id);
}

}  // namespace

WarpTarget ParseWarp(const std::string& value) {
  const size_t star = value.find('*');
  std::string file = value.substr(0, star);
  const size_t slash = file.find_last_of('/');
  if (slash != std::string::npos) file.erase(0, slash + 1);
  return {"data/script/" + file, star == std::string::npos ? std::string() : value.substr(star + 1)};
}

void AddDevOptions(CLI::App& app, DevOptions& options) {
  app.add_option("--warp", options.warp,
                 "for script writers: play FILE (a name in data/script) from *LABEL, with fresh message "
                 "windows and the pictures and music the tags before the label set; F5 reads the scripts "
                 "again and plays the page again")
      ->type_name("FILE[*LABEL]");
  app.add_flag("--dev", options.dev,
               "for script writers: F5 reads the scripts again, and a changed script file is read again on its own");
}

SceneFactory ApplyDevOptions(const DevOptions& options) {
  WriterTools& writer = SystemContext::Instance().writer;
  writer.reloadKey = options.dev || !options.warp.empty();
  writer.watchScripts = options.dev;
  if (options.warp.empty()) return CreateScene;
  pendingWarp = ParseWarp(options.warp);
  warpPending = true;
  return CreateSceneOrWarp;
}

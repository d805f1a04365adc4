// mediagen: draws every picture and makes every sound the game names, into one data folder.
//   mediagen DATA_DIR SOURCE_DIR [STAMP_FILE] [--only TEXT]
// The output depends only on the generator and the content files it reads, never on the
// order in which the jobs happen to run, so two runs write the same bytes.
#include "Jobs.h"
#include "Lettering.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// The machine is shared: two workers at most.
constexpr unsigned kMaxWorkers = 2;

void RunJobs(const JobList& jobs, std::vector<std::string>& errors) {
  std::atomic<std::size_t> next{0};
  std::mutex errorsMutex;
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].run();
      } catch (const std::exception& e) {
        const std::lock_guard<std::mutex> lock(errorsMutex);
        errors.push_back(jobs[i].file + ": " + e.what());
      }
    }
  };
  const unsigned count = std::max(1u, std::min(kMaxWorkers, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned i = 1; i < count; ++i) workers.emplace_back(worker);
  worker();
  for (std::thread& t : workers) t.join();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string only;
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--only") {
      only = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  }
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: mediagen DATA_DIR SOURCE_DIR [STAMP_FILE] [--only TEXT]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::string content = args[1] + "/content";
  const Context ctx{args[0], Cast(content + "/characters.csv"), LoadCards(content + "/data/cd.csv"),
                    LoadMediaNames(content + "/media-names.txt")};

  JobList jobs;
  AddCardJobs(ctx, jobs);
  AddPlayerJobs(ctx, jobs);
  AddTableJobs(ctx, jobs);
  AddSelectionJobs(ctx, jobs);
  AddMenuJobs(ctx, jobs);
  AddAlbumJobs(ctx, jobs);
  AddNovelFrameJobs(ctx, jobs);
  AddStoryJobs(ctx, jobs);
  AddSoundJobs(ctx, jobs);
  AddSettingsJobs(ctx, jobs);
  if (!only.empty())
    std::erase_if(jobs, [&](const Job& j) { return j.file.find(only) == std::string::npos; });
  // Heavy jobs first, so neither worker is left with a long one at the end.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });

  // Folders are made up front: two workers racing to create one would be needless trouble.
  for (const char* folder : {"graphic/NOVEL", "graphic/album", "graphic/CG", "graphic/chara", "sound/BGM"})
    std::filesystem::create_directories(ctx.Out(folder));
  // Font configuration is loaded once here, before any worker asks for a layout.
  {
    Picture warm(8, 8);
    lettering::MeasureWidth(warm.Cr(), "あA", {});
  }

  std::vector<std::string> errors;
  RunJobs(jobs, errors);
  std::sort(errors.begin(), errors.end());
  for (const std::string& e : errors) std::fprintf(stderr, "mediagen: %s\n", e.c_str());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("mediagen: %zu files in %.2f s\n", jobs.size(), seconds);
  if (!errors.empty()) return 1;
  if (args.size() >= 3) std::ofstream(args[2]) << jobs.size() << " files\n";
  return 0;
}

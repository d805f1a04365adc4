// Every picture the story scripts name, from the content's media list: backgrounds drawn
// from the words of their description, and the cast's standing pictures on a keyed ground.
#include "Figure.h"
#include "Jobs.h"
#include "Scenery.h"

#include <cctype>

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A sprite's ground is keyed: by the colour its description names, else black, the novel
// engine's default key.
KeyRule SpriteKey(const std::string& description) {
  const std::string d = Lower(description);
  if (d.find("#00ff00") != std::string::npos || d.find("green") != std::string::npos) return GreenKey(palette::kShadow);
  if (d.find("#ff0000") != std::string::npos) return RedKey(palette::kShadow);
  return BlackKey(palette::kShadow);
}

bool IsSprite(const MediaName& m) {
  return m.path.find("/chara/") != std::string::npos || Lower(m.description).find("transparent") != std::string::npos;
}

void Save(const Picture& p, const std::string& path, const KeyRule& rule) {
  const bool bmp = path.size() > 4 && Lower(path.substr(path.size() - 4)) == ".bmp";
  if (bmp) p.SaveBmp(path, rule);
  else p.SavePng(path, rule);
}

void MakeSprite(const Context& ctx, const MediaName& m) {
  const std::string words = Lower(m.path) + " " + m.description;
  const int id = ctx.cast.Find(words);
  Character who = ctx.cast.Get(id < 0 ? 0 : id);
  if (id < 0) who.colour = {120, 110, 130};  // a townsperson: a plain figure in the player's cut
  Picture p(m.width, m.height);
  const double u = std::min(m.width / 4.3, m.height / 7.0);
  DrawFigure(p.Cr(), who, PoseFromText(Lower(m.path) + " " + Lower(m.description)), m.width / 2.0,
             m.height * 0.04 + 1.2 * u, u);
  Save(p, ctx.Out(m.path.substr(5)), SpriteKey(m.description));
}

void MakeBackground(const Context& ctx, const MediaName& m) {
  Picture p(m.width, m.height);
  const std::string stem = m.path.substr(0, m.path.find_last_of('.'));
  DrawScene(p.Cr(), SceneFromText(Lower(m.description), Lower(stem)), m.width, m.height);
  Save(p, ctx.Out(m.path.substr(5)), Opaque(palette::kKeyGreen));
}

}  // namespace

void AddStoryJobs(const Context& ctx, JobList& jobs) {
  for (const MediaName& m : ctx.names) {
    if (m.IsSound() || m.path.rfind("data/graphic/", 0) != 0) continue;
    const int cost = m.width * m.height / 20000;
    if (IsSprite(m)) jobs.push_back({m.path, cost, [&ctx, &m] { MakeSprite(ctx, m); }});
    else jobs.push_back({m.path, cost, [&ctx, &m] { MakeBackground(ctx, m); }});
  }
}

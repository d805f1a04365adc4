/*
 * Reads a tab-separated list line by line, skipping lines it cannot use and keeping the rest in
 * file order.
 */
#include "MediaNames.h"

#include "TextFile.h"

#include <cstdio>

std::vector<MediaName> LoadMediaNames(const std::string& path) {
  std::vector<MediaName> names;
  for (const std::string& line : ReadLines(path)) {
    if (line.empty() || line[0] == '#' || line.rfind("//", 0) == 0) continue;
    const auto fields = Split(line, '\t');
    if (fields.size() < 2) continue;
    MediaName m;
    m.path = Trim(fields[0]);
    if (m.path.rfind("data/", 0) != 0) continue;
    const std::string size = Trim(fields[1]);
    // A size of "-" keeps both at 0, which IsSound() reads as a sound, so a written size must be
    // positive.
    if (size != "-" && std::sscanf(size.c_str(), "%dx%d", &m.width, &m.height) != 2) continue;
    if (size != "-" && (m.width <= 0 || m.height <= 0 || m.width > 4096 || m.height > 4096)) continue;
    for (std::size_t i = 2; i < fields.size(); ++i) m.description += (i > 2 ? " " : "") + fields[i];
    names.push_back(m);
  }
  return names;
}

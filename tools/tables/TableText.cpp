/*
 * Brings a table's bytes to the game's form and cuts them into numbered lines. A failure is told
 * through problem, which callers must look at before using sjis, since that may hold just the
 * lines before the bad one.
 */
#include "TableText.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "SjisConverter.h"

TableText ReadTableText(const std::string& path) {
  TableText table;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    table.problem = "cannot read the file";
    return table;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return TableTextFromBytes(bytes.str());
}

TableText TableTextFromBytes(std::string text) {
  TableText table;
  // Empty text skips the converter, so it gives no problem even where iconv cannot be opened.
  if (text.find("\r\n") != std::string::npos || text.empty()) {
    table.sjis = std::move(text);
    return table;
  }
  const SjisConverter converter;
  const SjisConverter::Result result = converter.Convert(text, table.sjis);
  if (result.failure != SjisConverter::Failure::None) {
    table.problem = SjisConverter::Describe(result.failure);
    table.problemLine = std::max(result.line, 1);
  }
  return table;
}

std::vector<TableLine> SplitTableLines(const std::string& sjis) {
  std::vector<TableLine> lines;
  size_t start = 0;
  for (int number = 1; start < sjis.size(); ++number) {
    size_t end = sjis.find("\r\n", start);
    if (end == std::string::npos) end = sjis.size();
    lines.push_back({number, sjis.substr(start, end - start)});
    // Without a final CR LF this passes the end and stops the loop; with one, no empty line is
    // added.
    start = end + 2;
  }
  return lines;
}

#include "CardClaims.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "SjisText.h"

namespace {

// The numbers of a card a text may quote, by the table's column.
enum class Field { Cost, Resource, Victory, Draw, Actions, Buys };

struct Card {
  std::vector<std::string> name;   // characters, Shift-JIS
  std::vector<std::string> shortName;  // a resource card by its metal alone ("銅"), or empty
  std::string text;
  int line = 0;
  std::array<int, 6> value{};  // by Field
};

// One character of a text with the line it stands on.
struct Char {
  std::string c;
  int line = 1;
};

std::vector<std::string> Characters(const std::string& sjis) {
  std::vector<std::string> out;
  for (size_t i = 0; i < sjis.size();) {
    const size_t n = std::max<size_t>(1, ValidSjisCharacter(sjis, i));
    out.push_back(sjis.substr(i, n));
    i += n;
  }
  return out;
}

std::vector<Card> ReadCards(const std::string& sjis) {
  std::vector<Card> cards;
  int line = 0;
  for (size_t start = 0; start < sjis.size();) {
    size_t end = sjis.find('\n', start);
    if (end == std::string::npos) end = sjis.size();
    std::string row = sjis.substr(start, end - start);
    start = end + 1;
    ++line;
    if (!row.empty() && row.back() == '\r') row.pop_back();
    std::vector<std::string> fields;
    for (size_t f = 0;;) {
      const size_t comma = row.find(',', f);
      fields.push_back(row.substr(f, comma == std::string::npos ? std::string::npos : comma - f));
      if (comma == std::string::npos) break;
      f = comma + 1;
    }
    // Comments, and lines the table check already reports, say nothing to check against.
    if (fields.size() < 10 || fields[9].empty()) continue;
    std::array<int, 9> n{};
    bool numbers = true;
    for (size_t i = 0; i < n.size(); ++i) {
      char* stop = nullptr;
      n[i] = static_cast<int>(std::strtol(fields[i].c_str(), &stop, 10));
      numbers = numbers && !fields[i].empty() && *stop == '\0';
    }
    if (!numbers) continue;
    Card card;
    card.name = Characters(fields[9]);
    card.text = fields.size() > 10 ? fields[10] : "";
    card.line = line;
    card.value = {n[3], n[4], n[5], n[6], n[7], n[8]};
    if (n[1] == 0) {
      for (size_t i = 0; i < card.name.size(); ++i)
        if (card.name[i] == "の") {
          card.shortName.assign(card.name.begin(), card.name.begin() + static_cast<long>(i));
          break;
        }
    }
    cards.push_back(std::move(card));
  }
  return cards;
}

// The digit a character stands for, ASCII or full-width; -1 for none.
int Digit(const std::string& c) {
  static const char* const kWide[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  if (c.size() == 1 && c[0] >= '0' && c[0] <= '9') return c[0] - '0';
  for (int d = 0; d < 10; ++d)
    if (c == kWide[d]) return d;
  return -1;
}

// Whether the characters of word end just before position at.
bool EndsAt(const std::vector<Char>& text, const size_t at, const std::vector<std::string>& word) {
  if (word.empty() || word.size() > at) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (text[at - word.size() + i].c != word[i]) return false;
  return true;
}

bool StartsAt(const std::vector<Char>& text, const size_t at, const std::vector<std::string>& word) {
  if (word.empty() || at + word.size() > text.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (text[at + i].c != word[i]) return false;
  return true;
}

const char* FieldName(const Field f) {
  static const char* const kNames[] = {"cost", "resources", "victory points", "cards drawn", "actions", "buys"};
  return kNames[static_cast<int>(f)];
}

class ClaimReader {
 public:
  ClaimReader(const std::vector<Card>& table, std::string where, Findings& found)
      : cards(table), shown(std::move(where)), out(found) {
    // The words that name a number when ＋ follows them, and the card's column each names.
    const std::pair<const char*, Field> plus[] = {
        {"資源", Field::Resource}, {"カード", Field::Draw}, {"アクション", Field::Actions}, {"購入", Field::Buys}};
    for (const auto& [word, field] : plus) plusWords.push_back({Characters(word), field});
    victoryWord = Characters("勝利点");
    costWord = Characters("コスト");
    resourceWord = Characters("資源");
  }

  // One passage of text: a card named in it is what a later number in it speaks of; own is
  // the card whose text it is (none for a script).
  void Read(const std::vector<Char>& text, const Card* own) {
    const Card* current = own;
    size_t sentence = 0;
    for (size_t i = 0; i < text.size();) {
      const std::string& c = text[i].c;
      if (c == "。" || c == "「" || c == "」" || c == "！" || c == "？") sentence = i + 1;
      if (const Card* named = NameAt(text, i)) {
        current = named;
        i += named->name.size();
        continue;
      }
      if (Digit(c) < 0) {
        ++i;
        continue;
      }
      int number = 0;
      size_t j = i;
      for (; j < text.size() && Digit(text[j].c) >= 0; ++j) number = number * 10 + Digit(text[j].c);
      Claim(text, sentence, i, j, number, current);
      i = j;
    }
  }

 private:
  // The card whose whole name starts at position at (the longest), or none.
  const Card* NameAt(const std::vector<Char>& text, const size_t at) const {
    const Card* best = nullptr;
    for (const Card& card : cards)
      if (StartsAt(text, at, card.name) && (best == nullptr || card.name.size() > best->name.size())) best = &card;
    return best;
  }

  // The card whose name, or a resource card's metal, ends just before at (the longest), or none.
  const Card* NameEndingAt(const std::vector<Char>& text, const size_t at) const {
    const Card* best = nullptr;
    size_t length = 0;
    for (const Card& card : cards)
      for (const std::vector<std::string>* name : {&card.name, &card.shortName})
        if (EndsAt(text, at, *name) && name->size() > length) {
          best = &card;
          length = name->size();
        }
    return best;
  }

  // The number text[from, to) as a claim about a card, when its words make it one.
  void Claim(const std::vector<Char>& text, const size_t sentence, const size_t from, const size_t to,
             const int number, const Card* current) {
    if (from == 0) return;
    const std::string& before = text[from - 1].c;
    if (before == "＋" || before == "+") {
      for (const auto& [word, field] : plusWords)
        if (current != nullptr && EndsAt(text, from - 1, word)) Compare(*current, field, number, text[from].line);
      return;
    }
    if (current != nullptr && EndsAt(text, from, victoryWord)) {
      Compare(*current, Field::Victory, number, text[from].line);
      return;
    }
    if (before != "が" && before != "は") return;
    const Card* const card = NameEndingAt(text, from - 1);
    if (card == nullptr) return;
    if (to < text.size() && text[to].c == "点") {
      Compare(*card, Field::Victory, number, text[from].line);
      return;
    }
    // "コストは、銅が0、銀が3": the last of the two words before the number says which it is.
    for (size_t k = from; k > sentence; --k) {
      if (EndsAt(text, k, costWord)) return Compare(*card, Field::Cost, number, text[from].line);
      if (EndsAt(text, k, resourceWord)) return Compare(*card, Field::Resource, number, text[from].line);
    }
  }

  void Compare(const Card& card, const Field field, const int said, const int line) {
    const int value = card.value[static_cast<size_t>(field)];
    if (value == said) return;
    std::string name;
    for (const std::string& c : card.name) name += c;
    // Appended piece by piece: an optimising GCC takes "x" + a temporary string for an
    // overlapping copy.
    std::string says = "the text says ";
    for (const std::string& piece : {SjisToUtf8(name), std::string(" has "), std::to_string(said), std::string(" "),
                                     std::string(FieldName(field)), std::string("; the card table (line "),
                                     std::to_string(card.line), std::string(") gives "), std::to_string(value)})
      says += piece;
    out.push_back({shown, line, says});
  }

  const std::vector<Card>& cards;
  std::string shown;
  Findings& out;
  std::vector<std::pair<std::vector<std::string>, Field>> plusWords;
  std::vector<std::string> victoryWord, costWord, resourceWord;
};

// The passages of a script: text between "er" tags, labels and the file's ends, without its
// tags, each character with its line.
std::vector<std::vector<Char>> Passages(const std::string& bytes) {
  std::vector<std::vector<Char>> passages(1);
  int line = 1;
  bool lineStart = true;
  for (size_t i = 0; i < bytes.size();) {
    const size_t n = std::max<size_t>(1, ValidSjisCharacter(bytes, i));
    const std::string c = bytes.substr(i, n);
    i += n;
    if (c == "\n") {
      ++line;
      lineStart = true;
      continue;
    }
    if (c == "\r") continue;
    if (lineStart && (c == "*" || c == ";")) {
      // A label or a comment line: a new passage after it.
      while (i < bytes.size() && bytes[i] != '\n') i += std::max<size_t>(1, ValidSjisCharacter(bytes, i));
      passages.emplace_back();
      continue;
    }
    lineStart = false;
    if (c == "[") {
      std::string tag;
      while (i < bytes.size() && bytes[i] != ']' && bytes[i] != '\n') {
        const size_t m = std::max<size_t>(1, ValidSjisCharacter(bytes, i));
        tag += bytes.substr(i, m);
        i += m;
      }
      if (i < bytes.size() && bytes[i] == ']') ++i;
      if (tag == "er" || tag.rfind("er ", 0) == 0 || tag.rfind("jump", 0) == 0) passages.emplace_back();
      continue;
    }
    passages.back().push_back({c, line});
  }
  return passages;
}

}  // namespace

void CheckCardClaims(const ScriptFolder& folder, const std::string& tableSjis, const std::string& tableShown,
                     Findings& out) {
  const std::vector<Card> cards = ReadCards(tableSjis);
  if (cards.empty()) return;
  for (const ScriptFile& file : folder.files) {
    ClaimReader reader(cards, file.shown, out);
    for (const std::vector<Char>& passage : Passages(file.bytes)) reader.Read(passage, nullptr);
  }
  ClaimReader reader(cards, tableShown, out);
  for (const Card& card : cards) {
    std::vector<Char> text;
    for (std::string& c : Characters(card.text)) text.push_back({std::move(c), card.line});
    reader.Read(text, &card);
  }
}

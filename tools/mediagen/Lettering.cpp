/*
 * Sets text with Pango and paints it through cairo, shrinking it until it fits the box it is
 * given. The drawing functions build short-lived Layout objects to measure at a trial size, then
 * hand the final one to Paint. Wrapped text and names are split by the module's own Japanese line
 * rules instead of Pango's. Those two can also note their lines in a shared, mutex-guarded record,
 * which WriteRecord saves and which is complete only after the drawing is done.
 */
#include "Lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace lettering {
namespace {

// Owns one Pango layout for the duration of a call.
class Layout {
 public:
  // Pango keeps its own copy of the font description and the text, and its own reference to the
  // attribute list, so everything made here can be released at once. The text is passed with its
  // length because a string_view need not end in a zero byte.
  Layout(cairo_t* cr, const std::string_view text, const Style& style, const double size)
      : layout_(pango_cairo_create_layout(cr)) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.face);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_, font);
    pango_font_description_free(font);
    if (style.letterSpacing != 0) {
      PangoAttrList* attrs = pango_attr_list_new();
      // The list takes ownership of the attribute, so only the list is released. An attribute with
      // no range set covers the whole text.
      pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(
                                        static_cast<int>(style.letterSpacing * PANGO_SCALE)));
      pango_layout_set_attributes(layout_, attrs);
      pango_attr_list_unref(attrs);
    }
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
  }
  ~Layout() { g_object_unref(layout_); }
  // The destructor drops the only reference held, so a copy would release the same layout twice.
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  PangoLayout* Get() const { return layout_; }
  // Ink-independent logical size in pixels.
  void Size(double& w, double& h) const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    w = logical.width / double(PANGO_SCALE);
    h = logical.height / double(PANGO_SCALE);
  }

 private:
  PangoLayout* layout_;
};

// Paints the current layout at (x, y): shadow, outline, then fill, so the fill stays crisp.
void Paint(cairo_t* cr, const Layout& layout, const double x, const double y, const Style& style) {
  // The shadow is the same lettering shifted right and down, in the outline colour at 0.55
  // opacity. It includes the outline's width when there is one, so it matches the silhouette of
  // the outlined text.
  if (style.shadow > 0) {
    cairo_save(cr);
    cairo_move_to(cr, x + style.shadow, y + style.shadow);
    pango_cairo_layout_path(cr, layout.Get());
    style.outlineColour.Use(cr, 0.55);
    if (style.outline > 0) {
      cairo_set_line_width(cr, style.outline * 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
  }
  if (style.outline > 0) {
    cairo_save(cr);
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout.Get());
    style.outlineColour.Use(cr);
    // The stroke is centred on the glyph's edge, so it is twice the wanted width: an outline of 2
    // strokes 4, of which 2 lie outside. The fill drawn next covers the inner half.
    cairo_set_line_width(cr, style.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_move_to(cr, x, y);
  style.fill.Use(cr);
  pango_cairo_show_layout(cr, layout.Get());
  cairo_restore(cr);
}

// Characters no line may start with: closing brackets and punctuation, the prolonged sound
// mark, the iteration mark and the small kana.
constexpr std::string_view kNoLineStart[] = {
    "、", "。", "，", "．", "・", "：", "；", "？", "！", "）", "」", "』", "】", "〕", "〉", "》", "］",
    "｝", "ー", "々", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ",
    "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "％", ")", ",", ".", ":", ";", "!", "?", "%", "]"};
// Characters no line may end with: opening brackets.
constexpr std::string_view kNoLineEnd[] = {"（", "「", "『", "【", "〔", "〈", "《", "［", "｛", "(", "["};

bool OneOf(const std::string_view c, const auto& set) {
  return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// Plus and minus count as word characters so that a sign stays with its number or word, as in
// "+3".
bool IsAsciiWord(const std::string_view c) {
  return c.size() == 1 && (std::isalnum(static_cast<unsigned char>(c[0])) != 0 || c[0] == '+' || c[0] == '-');
}

// Accepts ASCII digits and the full-width ones, which in UTF-8 are the bytes EF BC 90 to EF BC 99.
bool IsDigit(const std::string_view c) {
  return (c.size() == 1 && std::isdigit(static_cast<unsigned char>(c[0])) != 0) ||
         (c.size() == 3 && c.substr(0, 2) == "\xef\xbc" && static_cast<unsigned char>(c[2]) >= 0x90 &&
          static_cast<unsigned char>(c[2]) <= 0x99);
}

// The UTF-8 code points of text, each as its own bytes.
std::vector<std::string_view> CodePoints(const std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The length comes from the lead byte; the min keeps a character cut off at the end of the
    // text from reading past it.
    out.push_back(text.substr(i, std::min(n, text.size() - i)));
    i += n;
  }
  return out;
}

// Comparing bytes works as a range test because UTF-8 sorts in code point order. The size check
// keeps out longer or shorter sequences that would fall between the two bounds.
bool IsHiragana(const std::string_view c) { return c >= "ぁ" && c <= "ゖ" && c.size() == 3; }
bool IsKanji(const std::string_view c) { return c.size() == 3 && c >= "一" && c <= "鿿"; }

std::mutex recordMutex;
std::set<std::string> record;  // a set: a face drawn twice (the title shows some) records once

// Only lettering set at its own scale is recorded: the same card drawn scaled elsewhere (the
// title, the cut-ins, the gallery) may break a pixel differently and is not the card itself.
void Record(cairo_t* cr, const std::string& what, const double size, const std::vector<std::string>& lines) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // An empty name means the caller wants nothing recorded.
  if (what.empty() || m.xx != 1 || m.yy != 1) return;
  // Jobs may run on different workers, so the shared set is only touched under this lock.
  const std::lock_guard<std::mutex> lock(recordMutex);
  char sizeText[32];
  std::snprintf(sizeText, sizeof sizeText, "%.2f", size);
  for (std::size_t i = 0; i < lines.size(); ++i)
    record.insert(what + "\t" + sizeText + "\t" + std::to_string(i) + "\t" + lines[i]);
}

std::string Join(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

// For a box 200 wide and text 80 wide the offsets are 0, 60 and 120 for left, centre and right.
// Centred text wider than its box sticks out equally on both sides.
double AlignedX(const Box& box, const double width, const Align align) {
  switch (align) {
    case Align::Left: return box.x;
    case Align::Right: return box.x + box.w - width;
    case Align::Centre: break;
  }
  return box.x + (box.w - width) / 2;
}

}  // namespace

// The order of the tests matters: a newline always allows a break, even beside a bracket or a
// digit. After that the forbidden line starts and ends apply, then digits, and finally ASCII words
// are kept whole.
bool MayBreakBetween(const std::string_view before, const std::string_view after) {
  if (before == "\n" || after == "\n") return true;
  if (OneOf(after, kNoLineStart) || OneOf(before, kNoLineEnd)) return false;
  if (IsDigit(before)) return false;  // a number keeps its counter: "4位", "2枚", "30点"
  return !(IsAsciiWord(before) && IsAsciiWord(after));
}

std::vector<std::string> BreakLines(cairo_t* cr, const std::string_view text, const double width, const Style& style) {
  // Unbreakable pieces first, then as many pieces a line as fit.
  const std::vector<std::string_view> points = CodePoints(text);
  std::vector<std::string> pieces;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A break is allowed on both sides of a newline, so a newline always forms a piece of its own
    // and can only be a piece's first character.
    if (i == 0 || MayBreakBetween(points[i - 1], points[i])) pieces.emplace_back();
    pieces.back() += points[i];
  }
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& piece : pieces) {
    const bool forced = piece.front() == '\n';
    const std::string body = forced ? piece.substr(1) : piece;
    // The check for an empty line lets a piece wider than the box stand on a line alone instead of
    // pushing out blank lines. A newline closes the current line even if it is empty, so two in a
    // row between words leave a blank line; one at the very end adds none.
    if (forced || (!line.empty() && MeasureWidth(cr, line + body, style) > width)) {
      lines.push_back(line);
      line.clear();
    }
    line += body;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Lines come out in the set's sorted order, not in the order drawn, so the file does not depend on
// which worker finished first. If the file cannot be opened nothing is written and no error is
// returned.
void WriteRecord(const std::string& path) {
  const std::lock_guard<std::mutex> lock(recordMutex);
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    for (const std::string& line : record) std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

// Measures at the style's full size and leaves out the outline; callers that need it add twice its
// width.
double MeasureWidth(cairo_t* cr, const std::string_view text, const Style& style) {
  const Layout layout(cr, text, style, style.size);
  double w = 0, h = 0;
  layout.Size(w, h);
  return w;
}

void DrawLine(cairo_t* cr, const std::string_view text, const Box box, const Style style) {
  double size = style.size;
  double w = 0, h = 0;
  // Shrinking in small steps keeps the longest card names readable instead of clipped.
  for (;;) {
    const Layout probe(cr, text, style, size);
    probe.Size(w, h);
    if (w + 2 * style.outline <= box.w || size <= 6) break;
    // Jumps straight to the size the overflow suggests, but by at least 3 percent so the loop
    // always advances: text 250 wide in a box of 200 without outline goes from 40 to 32. The
    // outline does not shrink with the text, so more rounds may be needed. At 6 the loop stops
    // even if the text is still too wide.
    size = std::max(6.0, size * std::min(0.97, box.w / (w + 2 * style.outline)));
  }
  const Layout layout(cr, text, style, size);
  layout.Size(w, h);
  Paint(cr, layout, AlignedX(box, w, style.align), box.y + (box.h - h) / 2, style);
}

// Centres the visible ink rather than the logical box, so the blank space a font leaves around its
// glyphs does not push the text off centre. Width is fitted the same way as in DrawLine, but on
// the ink.
void DrawFigure(cairo_t* cr, const std::string_view text, const double cx, const double cy, const double maxWidth,
                Style style) {
  PangoRectangle ink{};
  for (;;) {
    const Layout probe(cr, text, style, style.size);
    pango_layout_get_extents(probe.Get(), &ink, nullptr);
    const double w = ink.width / double(PANGO_SCALE) + 2 * style.outline;
    if (w <= maxWidth || style.size <= 6) break;
    style.size = std::max(6.0, style.size * std::min(0.97, maxWidth / w));
  }
  const Layout layout(cr, text, style, style.size);
  pango_layout_get_extents(layout.Get(), &ink, nullptr);
  double x = cx - (ink.x + ink.width / 2.0) / PANGO_SCALE;
  double y = cy - (ink.y + ink.height / 2.0) / PANGO_SCALE;
  // Rounded where one unit is one pixel: the ink's own left and top edges land on the grid.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0) {
    // The grid is that of the device, so the translation is added before rounding and taken off
    // after: an ink edge at 10.3 under a shift of 0.5 is 10.8, rounds to 11 and becomes 10.5 in
    // user space. Scaled or rotated contexts skip this.
    x = std::round(x + m.x0 + double(ink.x) / PANGO_SCALE) - m.x0 - double(ink.x) / PANGO_SCALE;
    y = std::round(y + m.y0 + double(ink.y) / PANGO_SCALE) - m.y0 - double(ink.y) / PANGO_SCALE;
  }
  Paint(cr, layout, x, y, style);
}

// Breaks the text anew at every trial size, since smaller letters fit more on a line, and shrinks
// by 6 percent until the height fits or the size is 7 or less. Text starts at the top of the box,
// and the returned height is that of the final layout.
double DrawWrapped(cairo_t* cr, const std::string_view text, const Box box, const Style style,
                   const double lineSpacing, const std::string& what) {
  Style sized = style;
  for (;;) {
    const std::vector<std::string> lines = BreakLines(cr, text, box.w, sized);
    Layout layout(cr, Join(lines), sized, sized.size);
    // The lines are set already; the width only aligns them.
    pango_layout_set_width(layout.Get(), static_cast<int>((box.w + 1) * PANGO_SCALE));
    pango_layout_set_wrap(layout.Get(), PANGO_WRAP_WORD_CHAR);
    // Pango's spacing is the gap added between lines, hence the minus one: size 20 with a line
    // spacing of 1.5 adds 10 units.
    pango_layout_set_spacing(layout.Get(), static_cast<int>(sized.size * (lineSpacing - 1) * PANGO_SCALE));
    pango_layout_set_alignment(layout.Get(), style.align == Align::Centre  ? PANGO_ALIGN_CENTER
                                             : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                           : PANGO_ALIGN_LEFT);
    double w = 0, h = 0;
    layout.Size(w, h);
    if (h <= box.h || sized.size <= 7) {
      Paint(cr, layout, box.x, box.y, sized);
      Record(cr, what, sized.size, lines);
      return h;
    }
    sized.size *= 0.94;
  }
}

int DrawName(cairo_t* cr, const std::string_view text, const Box box, const Style style, const double minSize,
             const std::string& what) {
  const double width = MeasureWidth(cr, text, style) + 2 * style.outline;
  // Estimates the width at minSize by scaling: 300 wide at size 40 becomes 180 at size 24, so a
  // box of 200 keeps one line and a box of 170 calls for two.
  if (width * minSize / style.size <= box.w) {
    DrawLine(cr, text, box, style);
    Record(cr, what, std::min(style.size, style.size * box.w / width), {std::string(text)});
    return 1;
  }
  // Two lines: among the allowed breaks, one where kana meet a kanji (a word's likely end) wins,
  // then the one that leaves the longer line shortest.
  const std::vector<std::string_view> points = CodePoints(text);
  std::size_t best = 0;
  double bestScore = 1e9;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (!MayBreakBetween(points[i - 1], points[i])) continue;
    const std::string first(text.substr(0, static_cast<std::size_t>(points[i].data() - text.data())));
    const std::string second(text.substr(first.size()));
    double score = std::max(MeasureWidth(cr, first, style), MeasureWidth(cr, second, style));
    // The bonus outweighs any ordinary difference in width: a kana-to-kanji break whose longer
    // half is 150 scores -850 and beats an even split at 120. Among equal scores the earliest
    // break stays.
    if (IsHiragana(points[i - 1]) && IsKanji(points[i])) score -= 1000;
    if (score < bestScore) bestScore = score, best = i;
  }
  // If no break was allowed, best is still 0, so the whole name becomes the first line and the
  // second is empty.
  const std::string first(text.substr(0, best == 0 ? text.size() : static_cast<std::size_t>(points[best].data() - text.data())));
  const std::string second(text.substr(first.size()));
  const double half = box.h / 2;
  Style line = style;
  // Each line gets half the box, so its size may not exceed that height: a box 60 high limits size
  // 40 to 30. DrawLine then fits each line's width separately.
  line.size = std::min(style.size, half);
  DrawLine(cr, first, {box.x, box.y, box.w, half}, line);
  DrawLine(cr, second, {box.x, box.y + half, box.w, half}, line);
  Record(cr, what, line.size, {first, second});
  return 2;
}

}  // namespace lettering

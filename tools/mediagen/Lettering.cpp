#include "Lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

namespace lettering {
namespace {

// Owns one Pango layout for the duration of a call.
class Layout {
 public:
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
      pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(
                                        static_cast<int>(style.letterSpacing * PANGO_SCALE)));
      pango_layout_set_attributes(layout_, attrs);
      pango_attr_list_unref(attrs);
    }
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
  }
  ~Layout() { g_object_unref(layout_); }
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

double AlignedX(const Box& box, const double width, const Align align) {
  switch (align) {
    case Align::Left: return box.x;
    case Align::Right: return box.x + box.w - width;
    case Align::Centre: break;
  }
  return box.x + (box.w - width) / 2;
}

}  // namespace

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
    size = std::max(6.0, size * std::min(0.97, box.w / (w + 2 * style.outline)));
  }
  const Layout layout(cr, text, style, size);
  layout.Size(w, h);
  Paint(cr, layout, AlignedX(box, w, style.align), box.y + (box.h - h) / 2, style);
}

double DrawWrapped(cairo_t* cr, const std::string_view text, const Box box, const Style style,
                   const double lineSpacing) {
  double size = style.size;
  for (;;) {
    Layout layout(cr, text, style, size);
    pango_layout_set_width(layout.Get(), static_cast<int>(box.w * PANGO_SCALE));
    pango_layout_set_wrap(layout.Get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_spacing(layout.Get(), static_cast<int>(size * (lineSpacing - 1) * PANGO_SCALE));
    pango_layout_set_alignment(layout.Get(), style.align == Align::Centre  ? PANGO_ALIGN_CENTER
                                             : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                           : PANGO_ALIGN_LEFT);
    double w = 0, h = 0;
    layout.Size(w, h);
    if (h <= box.h || size <= 7) {
      Paint(cr, layout, box.x, box.y, style);
      return h;
    }
    size *= 0.94;
  }
}

}  // namespace lettering

#pragma once

#include "CardCatalog.h"
#include "Colour.h"
#include "Emblems.h"

#include <cairo.h>

#include <string>

// The look shared by everything that shows a card: frame colours by kind, the pictogram
// of each card, its cost coin and the line that says what it does.
namespace cardart {

// Frame colour of a kind.
Rgb KindColour(CardKind kind);
// Short Japanese label of a kind, UTF-8.
const char* KindLabel(CardKind kind);
// The pictogram that stands for the card, and how many of it.
emblems::Pictogram PictogramOf(const CardInfo& card, int& count);
// The card's own text, or one made from its numbers when the table gives none.
std::string RulesText(const CardInfo& card);
// A gold coin with the cost lettered in it.
void CostCoin(cairo_t* cr, double cx, double cy, double r, int cost);
// Draws a whole card face scaled to fit (x, y, w, h); the small face and the cut-ins use it.
void DrawFace(cairo_t* cr, const CardInfo& card, double x, double y, double w, double h);
// Draws the large card of the pop-up into (x, y) at 250 x 400 scaled by `scale`.
void DrawLarge(cairo_t* cr, const CardInfo& card, double x, double y, double scale);
// Draws the card back into (x, y, w, h).
void DrawBack(cairo_t* cr, double x, double y, double w, double h);

}  // namespace cardart

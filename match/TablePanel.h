// The look shared by the table's text panels (log, ticker, piles, summary, records): night-blue
// plates with a brass rim, parchment lettering, the colours the table picture is drawn in.
#pragma once

namespace table_panel {

constexpr int kSmall = 14;   // ticker, records, pile lists
constexpr int kMedium = 16;  // log lines, summary
constexpr int kLarge = 22;   // titles

// The antialiased gothic font of the given pixel size, made on first use.
int Font(int size);
// A plate from (x1, y1) to (x2, y2), right and bottom excluded, at the given opacity (0-255).
void Plate(int x1, int y1, int x2, int y2, int alpha = 220);
// A brass-rimmed button face; lit while the cursor is over it.
void Button(int x1, int y1, int x2, int y2, bool lit);
// Shift-JIS text with its top-left at (x, y), in a shadowed colour so it reads on any plate.
void Text(int x, int y, unsigned int colour, int font, const char* text);

unsigned int Parchment();
unsigned int Brass();
unsigned int Dim();

}  // namespace table_panel

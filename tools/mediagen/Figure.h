#pragma once

#include "Cast.h"

#include <cairo.h>

#include <string>

// How a cast member looks in a picture.
enum class Expression { Neutral, Smile, Laugh, Angry, Surprised, Sad, Smug };

enum class Prop { None, Lantern, Book, Jar, FlowerCrown };

struct Pose {
  Expression expression = Expression::Neutral;
  int form = 0;            // 0 everyday clothes, 1 the transformed gown, 2 festival clothes
  Prop prop = Prop::None;
  double tilt = 0;         // head tilt in radians
  bool blush = false;
};

// Reads an expression from words in a description (English or Japanese); Neutral if none.
Expression ExpressionFromText(const std::string& text);
// Reads a whole pose (expression, clothes, what she holds) from a description.
Pose PoseFromText(const std::string& text);

// Draws a character as a bust: head of radius u centred at (cx, cy), shoulders and body
// running down past the bottom of most pictures. The player (id 0) is an anonymous
// silhouette. Only dark tones of each colour outline the shapes, never pure black, so the
// figure survives a black transparent key.
void DrawFigure(cairo_t* cr, const Character& who, const Pose& pose, double cx, double cy, double u);

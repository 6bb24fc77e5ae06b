#pragma once
// The window's faces, mapped to Hebrew fonts installed with the system.
// Sizes are in pixels so the layout does not depend on the screen's density.
#include <QFont>

namespace tov {

enum class Face {
  Display,       // the week's texts (bold unless a caller says otherwise)
  DisplayBlack,  // the month captions
  Letter,        // buttons and panels around the week
  Ui,            // lists, menus and dialogs
  Symbols,       // the arrows and signs of glyph buttons, which the Hebrew faces lack
};

QFont TovFont(Face face, int pixelSize, bool bold = true);
// Lists, menus and dialogs.
QFont UiFont();
// Points at 96 dots per inch as pixels (12 points are 16 pixels).
int PointsToPixels(int points);

}  // namespace tov

#pragma once
// Small right-to-left modal dialogs built at run time: a yes/no question and
// an integer input. Their layout is measured in dialog units of the form's font.
#include <QFont>
#include <QString>

class QWidget;

namespace tov {

struct DialogUnits {
  int x = 0;  // average character width
  int y = 0;  // character height
};

// The average width of "A".."Z" "a".."z" and the line height of the font.
DialogUnits AverageCharSize(const QFont& font);
// n * numerator / denominator, rounded half away from zero.
int MulDiv(int n, int numerator, int denominator);

// True when the user answered "כן".
bool ConfirmDialog(const QString& caption, const QString& question);
// True when the user confirmed; then value holds the number entered (0 for an
// empty or unreadable text). value is left alone otherwise.
bool InputIntegerDialog(const QString& caption, const QString& prompt, int maxLength, int& value);

}  // namespace tov

#pragma once
// Where a label with a second caption draws its two texts, and how big it
// must be to hold them. Pure arithmetic on text extents, so it can be tested
// without a window.

namespace tov {

enum class TAddedPosition { apRight, apLeft, apTop, apBottom };
enum class TLabelAlignment { Left, Right, Center };
enum class TLabelLayout { Top, Center, Bottom };

struct TTextSize {
  int width = 0;
  int height = 0;
};

struct TIntRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const TIntRect&) const = default;
};

struct TLabelExInput {
  TTextSize caption;        // extent of the caption, (0, 0) when it is empty
  TTextSize added;          // extent of the second caption
  bool addedShown = false;  // shown and not empty
  int spacing = 0;          // already clamped to 0 or more
  TAddedPosition position = TAddedPosition::apRight;
  TLabelAlignment alignment = TLabelAlignment::Left;
  TLabelLayout layout = TLabelLayout::Top;
  int clientWidth = 0;
  int clientHeight = 0;
};

struct TLabelExRects {
  TIntRect caption;
  TIntRect added;      // empty when the second caption is not shown
  TIntRect unionRect;  // both rectangles, empty ones left out
  int offsetX = 0;     // added to both rectangles when drawing
  int offsetY = 0;
};

// forMeasure: lay out from (0, 0) and shift the union to start at (0, 0);
// otherwise place the caption by alignment and layout inside the client area
// and shift only what would start left of or above it.
TLabelExRects CalcLabelExRects(const TLabelExInput& in, bool forMeasure);

}  // namespace tov

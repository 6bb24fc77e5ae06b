/*
 * Checks CalcLabelExRects, which lays out a caption and an optional second caption with a gap
 * between them. With its second argument true it measures: the result holds the union of both
 * rectangles and an offset that moves that union to start at (0, 0). With false it places the
 * caption inside the client area by alignment and layout. The offset then moves a rectangle that
 * starts left of or above the client back to its edge.
 */
#include "app/core/label_geometry.h"

#include <gtest/gtest.h>

namespace tov {
namespace {

// Sets only the two text sizes, the second caption's visibility, the gap and its side; client
// size, alignment and layout keep their defaults unless a test sets them.
TLabelExInput Input(TTextSize caption, TTextSize added, bool shown, int spacing,
                    TAddedPosition position) {
  TLabelExInput in;
  in.caption = caption;
  in.added = added;
  in.addedShown = shown;
  in.spacing = spacing;
  in.position = position;
  return in;
}

TEST(LabelGeometry, MeasuredSizeForEachPosition) {
  struct Row {
    const char* name;
    TAddedPosition position;
    bool shown;
    int width, height;
  };
  // Caption 40 x 20, second caption 30 x 12, gap 4.
  const Row rows[] = {
      {"right", TAddedPosition::apRight, true, 74, 20},
      {"left", TAddedPosition::apLeft, true, 74, 20},
      {"top", TAddedPosition::apTop, true, 40, 36},
      {"bottom", TAddedPosition::apBottom, true, 40, 36},
      {"hidden adds no gap", TAddedPosition::apRight, false, 40, 20},
  };
  // Side by side, the width is 40 + 4 + 30 = 74 and the height is the taller 20. Stacked, the
  // width is the wider 40 and the height is 20 + 4 + 12 = 36. A hidden second caption adds neither
  // its size nor the gap.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TLabelExRects r = CalcLabelExRects(Input({40, 20}, {30, 12}, row.shown, 4, row.position), true);
    EXPECT_EQ(r.unionRect.width, row.width);
    EXPECT_EQ(r.unionRect.height, row.height);
    // Measuring always moves the union to start at (0, 0).
    EXPECT_EQ(r.unionRect.left + r.offsetX, 0);
    EXPECT_EQ(r.unionRect.top + r.offsetY, 0);
  }
}

TEST(LabelGeometry, SecondCaptionPlacement) {
  TLabelExRects r = CalcLabelExRects(Input({40, 20}, {30, 12}, true, 4, TAddedPosition::apRight), true);
  // On the right, the second caption starts at 40 + 4 = 44 and is centred vertically at (20 - 12)
  // / 2 = 4. On top, it is centred at (40 - 30) / 2 = 5 and starts at -(12 + 4) = -16, so an
  // offset of 16 brings the union's top to 0. Below, it starts at 20 + 4 = 24.
  EXPECT_EQ(r.added, (TIntRect{44, 4, 30, 12}));
  r = CalcLabelExRects(Input({40, 20}, {30, 12}, true, 4, TAddedPosition::apTop), true);
  EXPECT_EQ(r.added, (TIntRect{5, -16, 30, 12}));
  EXPECT_EQ(r.offsetY, 16);
  r = CalcLabelExRects(Input({40, 20}, {30, 12}, true, 4, TAddedPosition::apBottom), true);
  EXPECT_EQ(r.added, (TIntRect{5, 24, 30, 12}));
}

TEST(LabelGeometry, PaintLeftJustifiedWithSecondCaptionOnTheLeftMovesBothRight) {
  TLabelExInput in = Input({40, 20}, {30, 12}, true, 4, TAddedPosition::apLeft);
  in.clientWidth = 90;
  in.clientHeight = 23;
  in.layout = TLabelLayout::Center;
  const TLabelExRects r = CalcLabelExRects(in, false);
  // Centred in a height of 23, the caption's top is (23 - 20) / 2, truncated to 1. The second
  // caption on the left starts at -(30 + 4) = -34, and an offset of 34 brings it to the client's
  // left edge.
  EXPECT_EQ(r.caption, (TIntRect{0, 1, 40, 20}));
  EXPECT_EQ(r.added.left, -34);
  EXPECT_EQ(r.offsetX, 34);  // AW + S
  EXPECT_EQ(r.offsetY, 0);
  EXPECT_EQ(r.added.left + r.offsetX, 0);
}

TEST(LabelGeometry, PaintAlignmentAndLayout) {
  struct Row {
    const char* name;
    TLabelAlignment alignment;
    TLabelLayout layout;
    int left, top;
  };
  // Client 91 x 24, caption 40 x 11: divisions by two truncate.
  const Row rows[] = {
      {"left top", TLabelAlignment::Left, TLabelLayout::Top, 0, 0},
      {"right bottom", TLabelAlignment::Right, TLabelLayout::Bottom, 51, 13},
      {"centre", TLabelAlignment::Center, TLabelLayout::Center, 25, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TLabelExInput in = Input({40, 11}, {}, false, 4, TAddedPosition::apRight);
    in.clientWidth = 91;
    in.clientHeight = 24;
    in.alignment = row.alignment;
    in.layout = row.layout;
    const TLabelExRects r = CalcLabelExRects(in, false);
    // Right alignment gives 91 - 40 = 51 and bottom layout gives 24 - 11 = 13; centring halves
    // these to 25 and 6.
    EXPECT_EQ(r.caption.left, row.left);
    EXPECT_EQ(r.caption.top, row.top);
    EXPECT_TRUE(r.added.IsEmpty());
  }
  // A caption wider than the client, centred: a negative start is shifted to 0.
  TLabelExInput wide = Input({101, 11}, {}, false, 0, TAddedPosition::apRight);
  wide.clientWidth = 90;
  wide.alignment = TLabelAlignment::Center;
  const TLabelExRects r = CalcLabelExRects(wide, false);
  // (90 - 101) / 2 truncates to -5, and an offset of 5 brings the caption's left edge back to 0.
  EXPECT_EQ(r.caption.left, -5);
  EXPECT_EQ(r.offsetX, 5);
}

TEST(LabelGeometry, EmptyTexts) {
  // Both empty: nothing to hold.
  TLabelExRects r = CalcLabelExRects(Input({0, 0}, {0, 0}, false, 4, TAddedPosition::apRight), true);
  EXPECT_EQ(r.unionRect.width, 0);
  EXPECT_EQ(r.unionRect.height, 0);
  // Only the second caption: the empty caption takes no room in the union.
  r = CalcLabelExRects(Input({0, 0}, {30, 12}, true, 4, TAddedPosition::apLeft), true);
  EXPECT_EQ(r.unionRect.width, 30);
  EXPECT_EQ(r.unionRect.height, 12);
  EXPECT_EQ(r.added.left + r.offsetX, 0);
}

}  // namespace
}  // namespace tov

#include "app/core/label_geometry.h"

#include <algorithm>

namespace tov {
namespace {

// Union that ignores empty rectangles, as the class library's does.
TIntRect Union(const TIntRect& a, const TIntRect& b) {
  if (b.IsEmpty()) return a;
  if (a.IsEmpty()) return b;
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  const int right = std::max(a.Right(), b.Right());
  const int bottom = std::max(a.Bottom(), b.Bottom());
  return {left, top, right - left, bottom - top};
}

}  // namespace

TLabelExRects CalcLabelExRects(const TLabelExInput& in, bool forMeasure) {
  const int tw = in.caption.width, th = in.caption.height;
  const int aw = in.addedShown ? in.added.width : 0;
  const int ah = in.addedShown ? in.added.height : 0;
  const int s = in.addedShown ? std::max(in.spacing, 0) : 0;

  TLabelExRects r;
  r.caption = {0, 0, tw, th};
  if (!forMeasure) {
    // Integer division truncates towards zero, as the layout has always done.
    switch (in.alignment) {
      case TLabelAlignment::Left: r.caption.left = 0; break;
      case TLabelAlignment::Right: r.caption.left = in.clientWidth - tw; break;
      case TLabelAlignment::Center: r.caption.left = (in.clientWidth - tw) / 2; break;
    }
    switch (in.layout) {
      case TLabelLayout::Top: r.caption.top = 0; break;
      case TLabelLayout::Bottom: r.caption.top = in.clientHeight - th; break;
      case TLabelLayout::Center: r.caption.top = (in.clientHeight - th) / 2; break;
    }
  }

  const TIntRect& c = r.caption;
  if (in.addedShown) {
    switch (in.position) {
      case TAddedPosition::apRight: r.added = {c.Right() + s, c.top + (th - ah) / 2, aw, ah}; break;
      case TAddedPosition::apLeft: r.added = {c.left - s - aw, c.top + (th - ah) / 2, aw, ah}; break;
      case TAddedPosition::apTop: r.added = {c.left + (tw - aw) / 2, c.top - s - ah, aw, ah}; break;
      case TAddedPosition::apBottom: r.added = {c.left + (tw - aw) / 2, c.Bottom() + s, aw, ah}; break;
    }
    r.unionRect = Union(c, r.added);
  } else {
    r.added = {};
    r.unionRect = c;
  }

  if (forMeasure) {
    r.offsetX = -r.unionRect.left;
    r.offsetY = -r.unionRect.top;
  } else {
    r.offsetX = r.unionRect.left < 0 ? -r.unionRect.left : 0;
    r.offsetY = r.unionRect.top < 0 ? -r.unionRect.top : 0;
  }
  return r;
}

}  // namespace tov

#pragma once
// A label that draws a second caption (in a font and colour of its own) beside
// its caption; the weekly view's time labels.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "app/core/label_geometry.h"

namespace tov {

class TLabelEx : public QWidget {
  Q_OBJECT

public:
  explicit TLabelEx(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& text);
  QString AddedCaption() const { return addedCaption_; }
  void SetAddedCaption(const QString& text);
  bool AddedVisible() const { return addedVisible_; }
  void SetAddedVisible(bool visible);
  QFont AddedFont() const { return addedFont_; }
  void SetAddedFont(const QFont& font);
  TAddedPosition AddedPosition() const { return addedPosition_; }
  void SetAddedPosition(TAddedPosition position);
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing);  // negative values are stored as 0

  TLabelAlignment Alignment() const { return alignment_; }
  void SetAlignment(TLabelAlignment alignment);
  TLabelLayout Layout() const { return layout_; }
  void SetLayout(TLabelLayout layout);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  QColor FontColor() const { return fontColor_; }
  void SetFontColor(const QColor& color);
  QColor AddedFontColor() const { return addedFontColor_; }
  void SetAddedFontColor(const QColor& color);

  bool AddedShown() const { return addedVisible_ && !addedCaption_.isEmpty(); }
  // The two captions as they are read (":מג"א" and "08:35" read "מג"א: 08:35"):
  // the label's accessible name.
  QString ReadingText() const;
  // The two rectangles as they are drawn now (painting layout, offset applied).
  TLabelExRects PaintRects() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  TLabelExRects CalcRects(bool forMeasure) const;
  void Relayout();
  void UpdateAccessibleName();
  void AdjustBounds();

  QString caption_;
  QString addedCaption_;
  bool addedVisible_ = true;
  QFont addedFont_;
  TAddedPosition addedPosition_ = TAddedPosition::apRight;
  int spacing_ = 4;
  TLabelAlignment alignment_ = TLabelAlignment::Left;
  TLabelLayout layout_ = TLabelLayout::Top;
  bool autoSize_ = true;
  bool transparent_ = false;
  QColor color_;
  QColor fontColor_{Qt::black};
  QColor addedFontColor_{Qt::black};
};

}  // namespace tov

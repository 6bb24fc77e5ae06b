#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QtTest>

#include "app/ui/fonts.h"
#include "app/ui/label_ex.h"

namespace tov {

class LabelExTest : public QObject {
  Q_OBJECT

private:
  static int Width(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
  }

  // Columns of the label's image that hold a pixel of the given colour.
  static QPair<int, int> InkColumns(TLabelEx& label, QColor ink) {
    const QImage image = label.grab().toImage();
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (QColor(image.pixel(x, y)) == ink) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    return {first, last};
  }

private slots:
  void autoSizeHoldsBothCaptions() {
    TLabelEx label;
    const QFont caption = TovFont(Face::Display, 16);
    const QFont added = TovFont(Face::Display, 20);
    label.setFont(caption);
    label.SetAddedFont(added);
    label.SetCaption(QStringLiteral("הנץ החמה"));
    label.SetAddedCaption(QStringLiteral("05:42"));
    label.SetSpacing(4);
    const int tw = Width(caption, label.Caption()), aw = Width(added, label.AddedCaption());
    QCOMPARE(label.width(), tw + 4 + aw);
    QCOMPARE(label.height(), std::max(QFontMetrics(caption).height(), QFontMetrics(added).height()));

    label.SetAddedPosition(TAddedPosition::apTop);
    QCOMPARE(label.width(), std::max(tw, aw));
    QCOMPARE(label.height(), QFontMetrics(caption).height() + 4 + QFontMetrics(added).height());

    // A hidden second caption takes no room and no gap.
    label.SetAddedVisible(false);
    QCOMPARE(label.width(), tw);
    label.SetAddedVisible(true);
    label.SetAddedCaption(QString());
    QCOMPARE(label.width(), tw);
    QCOMPARE(label.height(), QFontMetrics(caption).height());

    // Changing the second caption's font resizes the label again.
    label.SetAddedCaption(QStringLiteral("05:42"));
    label.SetAddedPosition(TAddedPosition::apRight);
    label.SetAddedFont(TovFont(Face::Display, 40));
    QCOMPARE(label.width(), tw + 4 + Width(TovFont(Face::Display, 40), QStringLiteral("05:42")));

    label.SetCaption(QString());
    label.SetAddedCaption(QString());
    QCOMPARE(label.size(), QSize(0, 0));
  }

  void facesAreInstalled() {
    // A missing face would silently become another one.
    for (Face face : {Face::Display, Face::DisplayBlack})
      QCOMPARE(QFontInfo(TovFont(face, 16)).family(), QStringLiteral("Aharoni CLM"));
    QCOMPARE(QFontInfo(TovFont(Face::Display, 16, false)).family(), QStringLiteral("Simple CLM"));
    QCOMPARE(QFontInfo(TovFont(Face::Ui, 16)).family(), QStringLiteral("Simple CLM"));
    QCOMPARE(QFontInfo(TovFont(Face::Letter, 16)).family(), QStringLiteral("Nachlieli CLM"));
    QCOMPARE(PointsToPixels(12), 16);
    QCOMPARE(PointsToPixels(18), 24);
  }

  void negativeSpacingIsStoredAsZero() {
    TLabelEx label;
    label.SetSpacing(-3);
    QCOMPARE(label.Spacing(), 0);
  }

  void paintsSecondCaptionLeftOfALeftJustifiedCaption() {
    TLabelEx label;
    label.SetAutoSize(false);
    label.resize(200, 30);
    label.SetTransparent(false);
    label.SetColor(Qt::white);
    label.setFont(TovFont(Face::Display, 16));
    label.SetAddedFont(TovFont(Face::Display, 16));
    label.SetFontColor(Qt::blue);
    label.SetAddedFontColor(Qt::red);
    label.SetLayout(TLabelLayout::Center);
    label.SetAddedPosition(TAddedPosition::apLeft);
    label.SetCaption(QStringLiteral(":מג\"א"));
    label.SetAddedCaption(QStringLiteral("09:12"));

    const TLabelExRects r = label.PaintRects();
    QCOMPARE(r.added.left, 0);
    QCOMPARE(r.caption.left, r.added.width + 4);

    const auto [redFirst, redLast] = InkColumns(label, Qt::red);
    const auto [blueFirst, blueLast] = InkColumns(label, Qt::blue);
    QVERIFY(redFirst >= 0 && blueFirst >= 0);
    QVERIFY(redFirst < 4);
    QVERIFY(redLast < blueFirst);
    QVERIFY(blueLast <= r.caption.left + r.caption.width);

    // Hidden second caption: nothing red is drawn.
    label.SetAddedVisible(false);
    QCOMPARE(InkColumns(label, Qt::red).first, -1);
  }
};

}  // namespace tov

QTEST_MAIN(tov::LabelExTest)
#include "label_ex_qtest.moc"

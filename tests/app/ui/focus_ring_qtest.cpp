// The focus ring: drawn where the keys go, whatever the control's own style,
// and not where a click put the focus.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "app/ui/focus_ring.h"

namespace tov {

class FocusRingTest : public QObject {
  Q_OBJECT

  // The ring shown now, or none.
  static QFocusFrame* ShownRing() {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* ring = qobject_cast<QFocusFrame*>(w); ring != nullptr && ring->isVisible()) return ring;
    return nullptr;
  }

  // How many pixels of a control differ between two pictures of it.
  static int Changed(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  }

private slots:
  void initTestCase() { InstallFocusRing(*qApp); }

  void keyboardFocusIsRingedClickedFocusIsNot() {
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    // A style sheet like the windows' own, which draws no focus of its own.
    window.setStyleSheet("QToolButton { background: #1E3D4C; color: white; border: 1px solid #A8834A; }");
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QToolButton(&window);
    first->setText("נקה הכל");
    first->setFocusPolicy(Qt::StrongFocus);
    auto* second = new QToolButton(&window);
    second->setText("בחר הכל");
    second->setFocusPolicy(Qt::StrongFocus);
    auto* spin = new QSpinBox(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(spin);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // A window coming to the front shows where the keys go.
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(ShownRing() != nullptr);
    QCOMPARE(ShownRing()->parentWidget(), first);

    // A click gives the focus without a ring.
    second->setFocus(Qt::MouseFocusReason);
    QVERIFY(ShownRing() == nullptr);
    const QImage before = first->grab().toImage();

    // Shift+Tab: the control before shows the ring over all of it, and its picture changes.
    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), first);
    QFocusFrame* ring = ShownRing();
    QVERIFY(ring != nullptr);
    QCOMPARE(ring->parentWidget(), first);
    QCOMPARE(ring->geometry(), first->rect());
    QVERIFY(Changed(before, first->grab().toImage()) > 2 * (first->width() + first->height()));
    // The ring follows the control's size.
    first->setFixedSize(first->width() + 30, first->height() + 6);
    QTRY_COMPARE(ring->geometry(), first->rect());

    // Tab moves it; a spin box is ringed whole, not its text field.
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(ShownRing()->parentWidget(), second);
    QTest::keyClick(second, Qt::Key_Tab);
    QVERIFY(spin->hasFocus());
    QCOMPARE(ShownRing()->parentWidget(), spin);

    // Clicked again, none.
    first->setFocus(Qt::MouseFocusReason);
    QVERIFY(ShownRing() == nullptr);
  }

  void aButtonOfADialogIsRingedAlone() {
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEdit(&dialog);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(edit);
    layout->addWidget(box);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    box->button(QDialogButtonBox::Cancel)->setFocus(Qt::TabFocusReason);
    QVERIFY(ShownRing() != nullptr);
    QCOMPARE(ShownRing()->parentWidget(), box->button(QDialogButtonBox::Cancel));
    edit->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(ShownRing()->parentWidget(), edit);
  }
};

}  // namespace tov

QTEST_MAIN(tov::FocusRingTest)
#include "focus_ring_qtest.moc"

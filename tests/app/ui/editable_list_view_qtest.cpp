#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "app/ui/editable_list_view.h"
#include "platform/file_io.h"

using namespace tov;

namespace {

struct AfterEdit {
  int item, subItem;
  QString oldText, newText;
};

// A right-to-left window with the list and a second control to take the focus.
struct Fixture {
  // Declared first so it outlives the window: a list destroyed with an open
  // editor commits it into the vector.
  std::vector<AfterEdit> edits;
  QWidget window;
  TEditableListView* list;
  QLineEdit* other;

  explicit Fixture(int rows = 3) {
    window.setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(&window);
    list = new TEditableListView(&window);
    other = new QLineEdit(&window);
    layout->addWidget(list);
    layout->addWidget(other);
    list->AddColumn("ראשי", 80);
    list->AddColumn("שם", 120);
    list->AddColumn("ערך", 80);
    list->AddColumn("עוד", 80);
    for (int i = 0; i < rows; ++i)
      list->AddItem(QString("c%1").arg(i), {QString("name%1").arg(i), QString::number(i)});
    list->SetOnAfterEditCell([this](TEditableListView*, int item, int sub, const QString& o,
                                    const QString& n) { edits.push_back({item, sub, o, n}); });
    window.resize(480, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
  }
  QPoint CellCenter(int item, int column) const {
    return list->visualRect(list->Model()->index(item, column)).center();
  }
};

}  // namespace

class EditableListViewTest : public QObject {
  Q_OBJECT
private slots:
  void F2EditsTheCaptionAndEnterCommits() {
    Fixture f;
    f.list->setFocus();
    f.list->setCurrentIndex(f.list->Model()->index(1, 2));
    QTest::keyClick(f.list, Qt::Key_F2);
    QVERIFY(f.list->IsEditing());
    QCOMPARE(f.list->EditItem(), 1);
    QCOMPARE(f.list->EditColumn(), 0);  // F2 always edits the caption
    QCOMPARE(f.list->Editor()->text(), QString("c1"));
    QCOMPARE(f.list->Editor()->selectedText(), QString("c1"));
    f.list->Editor()->insert("חדש");  // replaces the selected text
    QTest::keyClick(f.list->Editor(), Qt::Key_Return);
    QTRY_VERIFY(!f.list->IsEditing());
    QCOMPARE(f.list->CellText(1, 0), QString("חדש"));
    QCOMPARE(f.edits.size(), size_t{1});
    QCOMPARE(f.edits[0].item, 1);
    QCOMPARE(f.edits[0].subItem, 0);
    QCOMPARE(f.edits[0].oldText, QString("c1"));
    QCOMPARE(f.edits[0].newText, QString("חדש"));
    QVERIFY(f.list->hasFocus());
  }

  void F2WithoutSelectionOrTriggerOpensNothing() {
    Fixture f;
    f.list->setFocus();
    QTest::keyClick(f.list, Qt::Key_F2);
    QVERIFY(!f.list->IsEditing());
    f.list->setCurrentIndex(f.list->Model()->index(0, 0));
    f.list->SetCellEditTriggers(etDoubleClick);
    QTest::keyClick(f.list, Qt::Key_F2);
    QVERIFY(!f.list->IsEditing());
  }

  void DoubleClickEditsTheCellAndFocusLossCommits() {
    Fixture f;
    QTest::mouseDClick(f.list->viewport(), Qt::LeftButton, {}, f.CellCenter(2, 1));
    QVERIFY(f.list->IsEditing());
    QCOMPARE(f.list->EditItem(), 2);
    QCOMPARE(f.list->EditColumn(), 1);
    QCOMPARE(f.list->Editor()->text(), QString("name2"));
    QTest::keyClicks(f.list->Editor(), "x");
    f.other->setFocus();
    QTRY_VERIFY(!f.list->IsEditing());
    QCOMPARE(f.list->CellText(2, 1), QString("x"));
    QCOMPARE(f.edits.size(), size_t{1});
    QCOMPARE(f.edits[0].subItem, 1);
  }

  void EscCancelsWithoutAfterEdit() {
    Fixture f;
    f.list->BeginEdit(0, 2);
    QVERIFY(f.list->IsEditing());
    QTest::keyClicks(f.list->Editor(), "99");
    QTest::keyClick(f.list->Editor(), Qt::Key_Escape);
    QTRY_VERIFY(!f.list->IsEditing());
    QCOMPARE(f.list->CellText(0, 2), QString("0"));
    QVERIFY(f.edits.empty());
    // The closed edit stays closed: a later focus change commits nothing.
    f.other->setFocus();
    QApplication::processEvents();
    QVERIFY(f.edits.empty());
  }

  void VetoAndPreparedText() {
    Fixture f;
    f.list->SetOnCanEditCell([](TEditableListView*, int, int sub, bool& can) { can = sub != 2; });
    f.list->SetOnBeforeEditCell([](TEditableListView*, int item, int sub, QString& text) {
      if (sub == 1) text = QString("[%1]").arg(item);
    });
    f.list->BeginEdit(0, 2);
    QVERIFY(!f.list->IsEditing());
    QTest::mouseDClick(f.list->viewport(), Qt::LeftButton, {}, f.CellCenter(0, 2));
    QVERIFY(!f.list->IsEditing());

    f.list->BeginEdit(1, 1);
    QVERIFY(f.list->IsEditing());
    QCOMPARE(f.list->Editor()->text(), QString("[1]"));
    f.list->EndEdit(true);  // unchanged text still commits and reports
    QVERIFY(!f.list->IsEditing());
    QCOMPARE(f.list->CellText(1, 1), QString("[1]"));
    QCOMPARE(f.edits.size(), size_t{1});
    QCOMPARE(f.edits[0].oldText, QString("[1]"));
    QCOMPARE(f.edits[0].newText, QString("[1]"));
  }

  void MissingSubItems() {
    struct Row {
      const char* name;
      bool create;
      int subItemsAfterOpen;
      QString cell3;
    };
    const Row rows[] = {{"created", true, 3, "z"}, {"not created", false, 1, ""}};
    for (const Row& row : rows) {
      Fixture f(0);
      f.list->AddItem("c", {"only"});
      f.list->SetCreateMissingSubItems(row.create);
      f.list->BeginEdit(0, 3);
      QVERIFY2(f.list->IsEditing(), row.name);
      QCOMPARE(f.list->Editor()->text(), QString());
      QCOMPARE(f.list->Model()->Item(0).SubItems.size(), row.subItemsAfterOpen);
      f.list->Editor()->setText("z");
      f.list->EndEdit(true);
      QCOMPARE(f.list->CellText(0, 3), row.cell3);
      QCOMPARE(f.list->Model()->Item(0).SubItems.size(), row.subItemsAfterOpen);
      QCOMPARE(f.edits.size(), size_t{1});  // told even when nothing was written
      QCOMPARE(f.edits[0].newText, QString("z"));
    }
  }

  void ScrollingCommits() {
    Fixture f(200);
    f.list->BeginEdit(1, 2);
    f.list->Editor()->setText("scrolled");
    QVERIFY(f.list->verticalScrollBar()->maximum() > 0);
    f.list->verticalScrollBar()->setValue(20);
    QVERIFY(!f.list->IsEditing());
    QCOMPARE(f.list->CellText(1, 2), QString("scrolled"));
    QCOMPARE(f.edits.size(), size_t{1});
  }

  void SingleClickCommitsTheOpenEditThenOpensTheNext() {
    Fixture f;
    f.list->SetCellEditTriggers(etSingleClick);
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, f.CellCenter(0, 1));
    QVERIFY(f.list->IsEditing());
    QCOMPARE(f.list->EditColumn(), 1);
    f.list->Editor()->setText("first");
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, f.CellCenter(1, 2));
    QCOMPARE(f.list->CellText(0, 1), QString("first"));
    QVERIFY(f.list->IsEditing());
    QCOMPARE(f.list->EditItem(), 1);
    QCOMPARE(f.list->EditColumn(), 2);
    // Without the trigger a click only selects.
    f.list->EndEdit(false);
    f.list->SetCellEditTriggers(etF2 | etDoubleClick);
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, f.CellCenter(2, 2));
    QVERIFY(!f.list->IsEditing());
    QCOMPARE(f.list->SelectedItem(), 2);
  }

  void NoEditorOutsideCellsOrOnAHairlineColumn() {
    Fixture f;
    const QRect last = f.list->visualRect(f.list->Model()->index(0, 3));
    // Right to left: beyond the last column is to its left.
    QTest::mouseDClick(f.list->viewport(), Qt::LeftButton, {}, QPoint(last.left() - 10, last.center().y()));
    QVERIFY(!f.list->IsEditing());
    const QRect bottom = f.list->visualRect(f.list->Model()->index(2, 1));
    QTest::mouseDClick(f.list->viewport(), Qt::LeftButton, {}, QPoint(bottom.center().x(), bottom.bottom() + 20));
    QVERIFY(!f.list->IsEditing());
    f.list->header()->resizeSection(1, 1);
    QVERIFY(f.list->GetCellRect(0, 1).isEmpty());
    f.list->BeginEdit(0, 1);
    QVERIFY(!f.list->IsEditing());
    QVERIFY(f.list->GetCellRect(-1, 0).isNull());
  }

  void EditorSitsInsideItsCell() {
    Fixture f;
    f.list->BeginEdit(1, 1);
    const QRect cell = f.list->visualRect(f.list->Model()->index(1, 1));
    const QRect editor = f.list->Editor()->geometry();
    QCOMPARE(editor.left(), cell.left() + 4);
    QCOMPARE(editor.width(), cell.width() - 8);
    QCOMPARE(editor.center().y(), cell.center().y());
    QVERIFY(editor.height() >= QFontMetrics(f.list->font()).height());
  }

  void NumbersAreLaidOutLeftToRight() {
    Fixture f;
    f.list->AddItem("", {"-10.50", "ירושלים"});
    f.list->BeginEdit(3, 1);
    QCOMPARE(f.list->Editor()->layoutDirection(), Qt::LeftToRight);  // "-10.50", not "10.50-"
    f.list->EndEdit(false);
    f.list->BeginEdit(3, 2);
    QCOMPARE(f.list->Editor()->layoutDirection(), Qt::RightToLeft);
    f.list->EndEdit(false);
  }

  void DeletingRowsCommitsTheOpenEditFirst() {
    Fixture f;
    f.list->BeginEdit(2, 1);
    f.list->Editor()->setText("kept");
    f.list->DeleteItem(0);
    QVERIFY(!f.list->IsEditing());
    QCOMPARE(f.list->ItemCount(), 2);
    QCOMPARE(f.list->CellText(1, 1), QString("kept"));
  }

  void CheckBoxesBelongToTheFirstColumn() {
    Fixture f;
    f.list->SetCheckBoxes(true);
    f.list->AddItem("", {}, true);
    QCOMPARE(f.list->Model()->data(f.list->Model()->index(3, 0), Qt::CheckStateRole).toInt(),
             int(Qt::Checked));
    QVERIFY(!f.list->Model()->data(f.list->Model()->index(3, 1), Qt::CheckStateRole).isValid());
    QVERIFY(f.list->Model()->setData(f.list->Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(f.list->Checked(0));
    // Texts are not written around the edit.
    QVERIFY(!f.list->Model()->setData(f.list->Model()->index(0, 1), "x", Qt::EditRole));
  }

  void HeaderClickReportsTheColumn() {
    Fixture f;
    std::vector<int> clicked;
    f.list->SetOnHeaderClick([&](TEditableListView*, int column) { clicked.push_back(column); });
    auto* header = f.list->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
    QCOMPARE(clicked, std::vector<int>{2});
  }

  void SaveToCSVWritesTheList() {
    Fixture f;
    QTemporaryDir dir;
    const QString file = dir.filePath("רשימה.csv");
    f.list->Model()->EnsureSubItems(0, 6);  // sub-items beyond the columns are not written
    f.list->AddItem("", {"א,ב", "\"q\""});
    f.list->SetCSVSimpleComma(true);
    f.list->SaveToCSV(file, true);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    QCOMPARE(bytes,
             QByteArray("\xF8\xE0\xF9\xE9,\xF9\xED,\xF2\xF8\xEA,\xF2\xE5\xE3\r\n"
                        "c0,name0,0,\r\n"
                        "c1,name1,1,\r\n"
                        "c2,name2,2,\r\n"
                        ",\"\xE0,\xE1\",\"\"\"q\"\"\",\r\n"));
    f.list->SaveToCSV(file, false, ';');
    in.close();
    QVERIFY(in.open(QIODevice::ReadOnly));
    QVERIFY(in.readAll().startsWith("c0;name0;0;\r\n"));
    QVERIFY_THROWS_EXCEPTION(FileCreateError,
                             f.list->SaveToCSV(dir.filePath("none/x.csv"), true));
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  EditableListViewTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "editable_list_view_qtest.moc"

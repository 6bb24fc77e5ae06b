#include "app/ui/csv_options_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>

#include "app/ui/dialog_buttons.h"
#include "app/ui/fonts.h"
#include "platform/csv.h"

namespace tov {

CsvOptionsDialog::CsvOptionsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CsvOptionsDialog"));
  setWindowTitle(QStringLiteral("שמירה כקובץ CSV"));
  setLayoutDirection(Qt::RightToLeft);
  setFont(UiFont());
  setModal(true);

  separator_ = new QComboBox(this);
  separator_->setObjectName(QStringLiteral("separator"));
  separator_->addItem(QStringLiteral("פסיק ( , )"), QChar(','));
  separator_->addItem(QStringLiteral("נקודה-פסיק ( ; )"), QChar(';'));
  separator_->addItem(QStringLiteral("טאב"), QChar('\t'));
  // Where the decimal separator is a comma, spreadsheets split fields at ";".
  const char usual = ListSeparatorFor(QLocale::system().decimalPoint().toStdString());
  separator_->setCurrentIndex(usual == ';' ? 1 : 0);

  encoding_ = new QComboBox(this);
  encoding_->setObjectName(QStringLiteral("encoding"));
  encoding_->addItem(QStringLiteral("UTF-8 (עם סימן BOM)"), static_cast<int>(CsvEncoding::Utf8Bom));
  encoding_->addItem(QStringLiteral("עברית חלונות (1255)"), static_cast<int>(CsvEncoding::Cp1255));

  lineEnd_ = new QComboBox(this);
  lineEnd_->setObjectName(QStringLiteral("lineEnd"));
  lineEnd_->addItem(QStringLiteral("חלונות (CR LF)"), true);
  lineEnd_->addItem(QStringLiteral("לינוקס (LF)"), false);

  QDialogButtonBox* buttons = DialogButtons(this, QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Save)->setDefault(true);

  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("מפריד שדות:"), separator_);
  form->addRow(QStringLiteral("קידוד:"), encoding_);
  form->addRow(QStringLiteral("סוף שורה:"), lineEnd_);
  form->addRow(buttons);
}

CsvOptions CsvOptionsDialog::Options() const {
  CsvOptions o;
  o.Separator = static_cast<char>(separator_->currentData().toChar().unicode());
  o.Encoding = static_cast<CsvEncoding>(encoding_->currentData().toInt());
  o.CrLf = lineEnd_->currentData().toBool();
  return o;
}

bool CsvOptionsDialog::Ask(CsvOptions& options) {
  // A busy export shows the wait cursor; the questions take the plain one.
  QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = exec();
  QGuiApplication::restoreOverrideCursor();
  if (answer != QDialog::Accepted) return false;
  options = Options();
  return true;
}

}  // namespace tov

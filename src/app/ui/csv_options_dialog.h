#pragma once
// The questions asked before a table is written as a CSV file: the field
// separator, the encoding and the line end. The answers stay for the next
// file of the session.
#include <QDialog>

#include "platform/sheet/save.h"

class QComboBox;

namespace tov {

class CsvOptionsDialog : public QDialog, public CsvOptionsAsker {
  Q_OBJECT

public:
  explicit CsvOptionsDialog(QWidget* parent = nullptr);

  // Shows the dialog modally; false when the user cancels, `options` then as it was.
  bool Ask(CsvOptions& options) override;
  // The options as the dialog shows them now.
  CsvOptions Options() const;

private:
  QComboBox* separator_ = nullptr;
  QComboBox* encoding_ = nullptr;
  QComboBox* lineEnd_ = nullptr;
};

}  // namespace tov

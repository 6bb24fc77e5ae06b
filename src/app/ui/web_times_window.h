#pragma once
// The window of a year of day times from the outside day-times service. It
// lives from start-up to exit; closing it only hides it, so what it holds
// stays between showings, and a fetch goes on while it is hidden: what the
// fetch has to tell then waits for the window's next showing.
//
// The two pages are fetched on a worker thread so the window stays usable; the
// year's day records are built and the rows merged on the interface thread.
#include <QString>
#include <QWidget>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "calendar/hebrew_year.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tov {

class TEditableListView;
struct WebTimesPages;

class WebTimesWindow : public QWidget {
  Q_OBJECT

public:
  static constexpr int kDesignWidth = 1617;
  static constexpr int kDesignHeight = 823;

  explicit WebTimesWindow(QWidget* parent = nullptr);
  ~WebTimesWindow() override;

  TEditableListView* List() const { return list_; }
  // The service's base address in use; "" when none is set.
  const std::string& ServiceAddress() const { return address_; }
  bool IsFetching() const { return worker_.joinable(); }
  // The status line under the list: what the last fetch could not show, or why it
  // failed; "" when there is nothing to tell.
  QString StatusText() const;

  // "ייצא לאקסל" to the file of that name (as the save dialog gives it).
  void ExportCsv(const QString& fileName);

signals:
  // A fetch ended: rows shown, an error reported, or cancelled.
  void fetchEnded();

private slots:
  // "בצע": asks for the address when none is set, then starts the fetch.
  void fetchYear();
  // Stops the running fetch; the list keeps what it showed.
  void cancelFetch();
  // "ייצא לאקסל": asks for the file, then ExportCsv.
  void exportCsvAs();
  // Enter in the address box: checks and keeps the address.
  void applyAddressText();
  void openHomePage();

protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  struct FetchResult;

  // Checks the address, writes it to the program folder and shows it. Throws
  // WebTimesError or FileCreateError; the address in use then stays.
  void SetServiceAddress(const std::string& text);
  // The address from the box, asked for when the box is empty; false when the
  // user gave none.
  bool AddressForFetch();
  void ShowAddress();
  void SetFetching(bool on);
  void FetchDone(const std::shared_ptr<FetchResult>& result);
  // Fills the list; the notes of what it lacks. Throws WebTimesError when the
  // pages hold no day of the year (the list then keeps what it showed).
  QStringList ShowRows(const WebTimesPages& pages);
  // A failure: in the status line, and in a message box now, or when the window
  // is next shown if it is hidden.
  void TellFailure(const QString& text);
  void SetStatus(const QString& text);

  QLabel* homeLink_;
  QLineEdit* addressEdit_;
  QComboBox* yearBox_;
  QComboBox* cityBox_;
  QComboBox* methodBox_;
  QPushButton* fetchButton_;
  QPushButton* exportButton_;
  QWidget* progressLine_;
  QLabel* progressText_;
  QProgressBar* progressBar_;
  QPushButton* cancelButton_;
  TEditableListView* list_;
  QLabel* statusLine_;

  std::string address_;
  // Problems found while the window was hidden (the saved address, a failed
  // fetch), told when it is next shown.
  QStringList pendingNotices_;
  bool placed_ = false;

  // The running fetch: its thread, its stop flag and the year it was asked for.
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  THDateArray fetchDays_;
};

}  // namespace tov

#include "app/ui/web_times_window.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "app/ui/close_on_escape.h"
#include "app/ui/editable_list_view.h"
#include "app/ui/error_box.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/focus_ring.h"
#include "app/ui/fonts.h"
#include "app/ui/main_window_style.h"
#include "app/ui/screen_fit.h"
#include "platform/http/http_get.h"
#include "platform/program_files.h"
#include "platform/text.h"
#include "webtimes/city_refs.h"
#include "webtimes/service_address.h"
#include "webtimes/service_client.h"
#include "webtimes/web_times_error.h"
#include "webtimes/web_times_list.h"

namespace tov {
namespace {

const QString kCaption = QStringLiteral(" זמנים מהאינטרנט");
const QString kCourtesy = QStringLiteral(" באדיבות ");  // only with an address after it
const QString kHomeLinkCaption = QStringLiteral("לאתר הבית: ");
// Columns the list gives no width of their own.
constexpr int kDefaultColumnWidth = 50;

QString FromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A field with its caption above it, which also names it to a screen reader.
QVBoxLayout* Captioned(const QString& caption, QWidget* field, QWidget* parent) {
  auto* box = new QVBoxLayout;
  box->setSpacing(2);
  auto* label = new QLabel(caption, parent);
  label->setBuddy(field);
  box->addWidget(label);
  box->addWidget(field);
  return box;
}

// Only a list that holds a fetched year is written.
void RequireYearToExport(TEditableListView* list) {
  list->EndEdit(true);  // what is being edited is exported too
  if (static_cast<size_t>(list->ItemCount()) <= kWebTimesExportMinRows)
    throw WebTimesError("אין ברשימה שנה לייצוא: יש להציג שנה בלחיצה על \"בצע\"");
}

// Addresses are read left to right inside the right-to-left window.
QString IsolatedText(const std::string& s) { return FromUtf8(Isolated(s)); }

const QString kUnexpected = QStringLiteral("אירעה שגיאה לא צפויה בקריאה מהאתר. נסה שוב.");

}  // namespace

// What the worker hands back: the pages, or what went wrong.
struct WebTimesWindow::FetchResult {
  std::optional<WebTimesPages> Pages;
  QString Error;           // for the user; empty when the pages came or the user stopped
  bool Cancelled = false;  // stopped by the user: nothing to tell
};

WebTimesWindow::WebTimesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setStyleSheet(QString::fromUtf8(kPopupStyleSheet));
  setObjectName(QStringLiteral("Form3"));
  setLayoutDirection(Qt::RightToLeft);
  setFont(UiFont());
  resize(kDesignWidth, kDesignHeight);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("sPanel1"));
  panel->setFixedHeight(89);

  yearBox_ = new QComboBox(panel);
  yearBox_->setObjectName(QStringLiteral("NYear"));
  yearBox_->setMaxVisibleItems(40);
  for (const std::string& year : WebTimesYearItems()) yearBox_->addItem(FromUtf8(year));
  yearBox_->setCurrentIndex(0);

  cityBox_ = new QComboBox(panel);
  cityBox_->setObjectName(QStringLiteral("NCity"));
  cityBox_->setMaxVisibleItems(40);
  for (const TCityRef& city : CityRefList) cityBox_->addItem(FromUtf8(city.Name));
  cityBox_->setCurrentIndex(kDefaultCityIndex);

  methodBox_ = new QComboBox(panel);
  methodBox_->setObjectName(QStringLiteral("NMethod"));
  for (std::string_view method : kWebTimesMethods) methodBox_->addItem(FromUtf8(method));
  methodBox_->setCurrentIndex(0);

  fetchButton_ = new QPushButton(QStringLiteral("בצע"), panel);
  fetchButton_->setObjectName(QStringLiteral("sButton1"));
  exportButton_ = new QPushButton(QStringLiteral("ייצא לאקסל"), panel);
  exportButton_->setObjectName(QStringLiteral("sButton3"));

  progressLine_ = new QWidget(this);
  progressLine_->setObjectName(QStringLiteral("FetchProgress"));
  progressText_ = new QLabel(progressLine_);
  progressBar_ = new QProgressBar(progressLine_);
  progressBar_->setRange(0, 0);  // how long the service takes is not known
  progressBar_->setTextVisible(false);
  progressBar_->setFixedWidth(160);
  cancelButton_ = new QPushButton(QStringLiteral("בטל"), progressLine_);
  cancelButton_->setObjectName(QStringLiteral("CancelFetch"));
  // Enter presses the focused button, as in a dialog.
  for (QPushButton* b : {fetchButton_, exportButton_, cancelButton_}) b->setAutoDefault(true);
  auto* progressLayout = new QHBoxLayout(progressLine_);
  progressLayout->setContentsMargins(8, 4, 8, 4);
  progressLayout->addWidget(progressText_);
  progressLayout->addWidget(progressBar_);
  progressLayout->addWidget(cancelButton_);
  progressLayout->addStretch(1);
  progressLine_->hide();

  addressEdit_ = new QLineEdit(panel);
  addressEdit_->setObjectName(QStringLiteral("ServiceAddress"));
  addressEdit_->setLayoutDirection(Qt::LeftToRight);
  addressEdit_->setPlaceholderText(QStringLiteral("https://"));
  addressEdit_->setMinimumWidth(320);
  homeLink_ = new QLabel(panel);
  homeLink_->setObjectName(QStringLiteral("sWebLabel1"));
  homeLink_->setTextFormat(Qt::RichText);
  homeLink_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // The focus ring is drawn over the label's edges: the text keeps clear of it.
  homeLink_->setContentsMargins(kFocusRingWidth + 2, kFocusRingWidth, kFocusRingWidth + 2, kFocusRingWidth);
  auto* addressBox = Captioned(QStringLiteral("כתובת האתר"), addressEdit_, panel);
  addressBox->addWidget(homeLink_);

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(4);
  buttons->addWidget(fetchButton_);
  buttons->addWidget(exportButton_);

  auto* top = new QHBoxLayout(panel);
  top->setContentsMargins(8, 4, 8, 4);
  top->setSpacing(12);
  top->addLayout(Captioned(QStringLiteral("בחר שנה"), yearBox_, panel));
  top->addLayout(Captioned(QStringLiteral("בחר עיר"), cityBox_, panel));
  top->addLayout(Captioned(QStringLiteral("בחר שיטה"), methodBox_, panel));
  top->addLayout(buttons);
  top->addStretch(1);
  top->addLayout(addressBox);
  yearBox_->setMinimumWidth(110);
  cityBox_->setMinimumWidth(230);
  methodBox_->setMinimumWidth(150);

  list_ = new TEditableListView(this);
  list_->setObjectName(QStringLiteral("ToNet"));
  list_->setAccessibleName(QStringLiteral("זמני השנה מהאתר"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The widths are a floor: a caption in the window's font may need more.
  const QFontMetrics captions(list_->header()->font());
  for (const WebTimesColumn& column : WebTimesColumns) {
    const QString caption = FromUtf8(column.Caption);
    const int width = column.Width > 0 ? column.Width : kDefaultColumnWidth;
    list_->AddColumn(caption, std::max(width, captions.horizontalAdvance(caption) + 16));
  }
  // The first column is the empty row caption: kept one pixel wide.
  list_->header()->resizeSection(0, 1);
  list_->header()->setSectionResizeMode(0, QHeaderView::Fixed);

  statusLine_ = new QLabel(this);
  statusLine_->setObjectName(QStringLiteral("FetchStatus"));
  statusLine_->setWordWrap(true);
  statusLine_->setTextFormat(Qt::PlainText);
  statusLine_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  statusLine_->setContentsMargins(8, 4, 8, 4);
  // Set apart from the list: it says what the list lacks.
  statusLine_->setStyleSheet(QStringLiteral(
      "QLabel#FetchStatus { background: #fff4ce; color: #3b2f00; border-top: 1px solid #d6b656; }"));
  statusLine_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(panel);
  // A line of its own under the panel, so that a fetch does not widen the window.
  layout->addWidget(progressLine_);
  layout->addWidget(list_, 1);
  layout->addWidget(statusLine_);

  connect(fetchButton_, &QPushButton::clicked, this, &WebTimesWindow::fetchYear);
  connect(exportButton_, &QPushButton::clicked, this, &WebTimesWindow::exportCsvAs);
  connect(cancelButton_, &QPushButton::clicked, this, &WebTimesWindow::cancelFetch);
  connect(addressEdit_, &QLineEdit::returnPressed, this, &WebTimesWindow::applyAddressText);
  connect(homeLink_, &QLabel::linkActivated, this, &WebTimesWindow::openHomePage);
  CloseOnEscape(this);

  ServiceAddressLoad saved = ReadServiceAddress(ProgramFolder());
  address_ = std::move(saved.Address);
  if (!saved.Message.empty()) pendingNotices_.append(FromUtf8(saved.Message));
  ShowAddress();
}

WebTimesWindow::~WebTimesWindow() {
  if (cancel_) cancel_->store(true);
  if (worker_.joinable()) worker_.join();
}

void WebTimesWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!pendingNotices_.isEmpty()) {
    const QString notice = pendingNotices_.join(QStringLiteral("\n\n"));
    pendingNotices_.clear();
    QTimer::singleShot(0, this, [this, notice] { ShowErrorBox(this, notice); });
  }
  if (placed_ || event->spontaneous()) return;
  placed_ = true;
  // Centred on the desktop the first time, and never larger than it, frame
  // included; later showings keep where the user put it.
  const QSize wanted = size();
  const auto place = [this, wanted] {
    if (const QScreen* s = screen()) {
      const QRect area = s->availableGeometry();
      setGeometry(PlaceWindow(wanted, area, area, ExpectedFrame(this)));
    }
  };
  place();
  PlaceAgainWhenFramed(this, place);
}

void WebTimesWindow::ShowAddress() {
  const QString address = FromUtf8(address_);
  // Without an address there is no one to thank and no home page to link.
  setWindowTitle(address.isEmpty() ? kCaption : kCaption + kCourtesy + IsolatedText(address_));
  homeLink_->setVisible(!address.isEmpty());
  homeLink_->setText(address.isEmpty() ? QString()
                                       : kHomeLinkCaption.toHtmlEscaped() + "<a href=\"home\">" +
                                             IsolatedText(address_).toHtmlEscaped() + "</a>");
  addressEdit_->setText(address);
}

void WebTimesWindow::SetServiceAddress(const std::string& text) {
  const std::string checked = CheckServiceAddress(text);
  if (checked != address_) WriteServiceAddress(ProgramFolder(), checked);
  address_ = checked;
  ShowAddress();
}

void WebTimesWindow::applyAddressText() {
  RunCommand(this, [&] { SetServiceAddress(addressEdit_->text().toStdString()); });
}

void WebTimesWindow::openHomePage() {
  // The address passed CheckServiceAddress: https, or http to this machine.
  if (!address_.empty()) QDesktopServices::openUrl(QUrl(QString::fromStdString(address_)));
}

bool WebTimesWindow::AddressForFetch() {
  QString text = addressEdit_->text().trimmed();
  if (text.isEmpty()) {
    QInputDialog ask(this);
    ask.setInputMode(QInputDialog::TextInput);
    ask.setLayoutDirection(Qt::RightToLeft);
    ask.setWindowTitle(kCaption.trimmed());
    ask.setLabelText(QStringLiteral("לא נקבעה כתובת לאתר הזמנים. הקלד את כתובת האתר:"));
    ask.setOkButtonText(QStringLiteral("אישור"));
    ask.setCancelButtonText(QStringLiteral("ביטול"));
    if (auto* edit = ask.findChild<QLineEdit*>()) {
      edit->setLayoutDirection(Qt::LeftToRight);
      edit->setPlaceholderText(QStringLiteral("https://"));
    }
    ask.resize(480, ask.sizeHint().height());
    if (ask.exec() != QDialog::Accepted) return false;
    text = ask.textValue().trimmed();
    if (text.isEmpty()) return false;
  }
  SetServiceAddress(text.toStdString());
  return !address_.empty();
}

void WebTimesWindow::SetFetching(bool on) {
  // The keyboard moves with the one button that can be pressed.
  const QWidget* focused = focusWidget();
  const bool moveFocus = focused == fetchButton_ || focused == cancelButton_;
  for (QWidget* w : {static_cast<QWidget*>(fetchButton_), static_cast<QWidget*>(exportButton_),
                     static_cast<QWidget*>(yearBox_), static_cast<QWidget*>(cityBox_),
                     static_cast<QWidget*>(methodBox_), static_cast<QWidget*>(addressEdit_)})
    w->setEnabled(!on);
  progressText_->setText(QStringLiteral("מוריד את זמני השנה מהאתר..."));
  cancelButton_->setEnabled(on);
  progressLine_->setVisible(on);
  if (moveFocus) (on ? cancelButton_ : fetchButton_)->setFocus();
}

void WebTimesWindow::fetchYear() {
  if (IsFetching()) return;
  RunCommand(this, [&] {
    list_->EndEdit(true);
    if (!AddressForFetch()) return;
    const int yearIndex = yearBox_->currentIndex();
    const int methodIndex = methodBox_->currentIndex();
    if (yearIndex < 0 || methodIndex < 0 || cityBox_->currentIndex() < 0)
      throw WebTimesError("יש לבחור שנה, עיר ושיטה");
    const auto year = static_cast<uint16_t>(kFirstWebTimesYear + yearIndex);
    const auto method = static_cast<uint8_t>(methodIndex);
    const std::string place = cityBox_->currentText().toStdString();
    // A request that cannot be made is refused here, before any thread starts.
    AnnualTimesUrl(address_, year, method, place);

    THDateArray days;
    BuildHebrewYear(year, days);  // shares the calendar's tables: interface thread only
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    worker_ = std::thread([this, address = address_, year, method, place, cancel] {
      auto result = std::make_shared<FetchResult>();
      HttpOptions options;
      options.Cancelled = [cancel] { return cancel->load(); };
      try {
        result->Pages = FetchWebTimesYear(address, year, method, place, options);
      } catch (const HttpError& e) {
        if (e.Failure() == HttpFailure::Cancelled)
          result->Cancelled = true;
        else
          result->Error = QString::fromUtf8(e.what());
      } catch (const std::exception& e) {
        result->Error = QString::fromUtf8(e.what());
      } catch (...) {
        result->Error = kUnexpected;
      }
      // The window joins this thread before it goes, so it is still there.
      QMetaObject::invokeMethod(this, [this, result] { FetchDone(result); }, Qt::QueuedConnection);
    });
    cancel_ = std::move(cancel);
    fetchDays_ = std::move(days);
    SetStatus({});
    SetFetching(true);
  });
}

void WebTimesWindow::cancelFetch() {
  if (!cancel_) return;
  cancel_->store(true);
  cancelButton_->setEnabled(false);
  progressText_->setText(QStringLiteral("מפסיק..."));
}

void WebTimesWindow::FetchDone(const std::shared_ptr<FetchResult>& result) {
  if (worker_.joinable()) worker_.join();
  // Pages that arrived after the user pressed cancel are dropped too.
  const bool cancelled = result->Cancelled || (cancel_ && cancel_->load());
  cancel_.reset();
  SetFetching(false);
  if (!cancelled) {
    if (!result->Pages) {
      TellFailure(result->Error.isEmpty() ? kUnexpected : result->Error);
    } else {
      try {
        SetStatus(ShowRows(*result->Pages).join('\n'));
      } catch (const std::exception& e) {
        TellFailure(QString::fromUtf8(e.what()));
      }
    }
  }
  fetchDays_.clear();
  emit fetchEnded();
}

QStringList WebTimesWindow::ShowRows(const WebTimesPages& pages) {
  const WebTimesList merged = MergeWebTimes(fetchDays_, pages);
  // The list keeps what it showed rather than turn empty over a page of other dates.
  if (merged.Rows.empty())
    throw WebTimesError("בדף הזמנים שהתקבל מהאתר אין אף יום של השנה " +
                        yearBox_->currentText().toStdString() +
                        ". בדוק שהכתובת היא של אתר הזמנים, או נסה שוב מאוחר יותר.");
  list_->ClearItems();
  list_->setUpdatesEnabled(false);
  for (const WebTimesRow& row : merged.Rows) {
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(row.size()) - 1);
    for (size_t k = 1; k < row.size(); ++k) cells.append(QString::fromStdString(row[k]));
    list_->AddItem(QString::fromStdString(row[0]), cells);
  }
  list_->setUpdatesEnabled(true);
  list_->scrollToTop();
  QStringList notes;
  for (const std::string& note : merged.Notes) notes.append(FromUtf8(note));
  return notes;
}

void WebTimesWindow::TellFailure(const QString& text) {
  SetStatus(text);
  if (isVisible())
    ShowErrorBox(this, text);
  else
    pendingNotices_.append(text);
}

void WebTimesWindow::SetStatus(const QString& text) {
  statusLine_->setText(text);
  statusLine_->setVisible(!text.isEmpty());
}

QString WebTimesWindow::StatusText() const { return statusLine_->text(); }

void WebTimesWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes the window, as it closes the dialogs; an open cell editor or list
  // takes its own Esc first.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void WebTimesWindow::exportCsvAs() {
  RunCommand(this, [&] {
    RequireYearToExport(list_);
    const QString chosen = AskSaveFileName(this, exportButton_->text(), QString(), QStringLiteral(".CSV"));
    if (!chosen.isEmpty()) ExportCsv(chosen);
  });
}

void WebTimesWindow::ExportCsv(const QString& fileName) {
  RunCommand(this, [&] {
    RequireYearToExport(list_);
    // A failure says why in the words every save uses.
    list_->SaveToCSV(fileName, true);
  });
}

}  // namespace tov

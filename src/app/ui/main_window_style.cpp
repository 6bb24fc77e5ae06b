#include "app/ui/main_window_style.h"

namespace tov {

#define TOV_HINT_LOOK                                                                                    \
  "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F4FAFF, stop:1 #D6E9FA);"               \
  " color: #12324F; border: 1px solid #6F9CC8; border-radius: 4px; padding: 4px 6px;"

const char* const kPopupStyleSheet = R"(
QMenu { background: #FBF5EA; color: #1E2A30; border: 1px solid #A8834A; }
QMenu::item { padding: 4px 24px 4px 24px; }
QMenu::item:selected { background: #2B5363; color: white; }
QMenu::item:disabled { color: #A89A8A; }
QMenu::separator { height: 1px; background: #D9C4A3; margin: 3px 6px; }
QToolTip { )" TOV_HINT_LOOK R"( }
)";

const char* const kDayHintStyleSheet = "#DayHint { " TOV_HINT_LOOK " }";

#undef TOV_HINT_LOOK

const char* const kTopPanelStyleSheet = R"(
#sPanel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2B5363, stop:1 #1E3D4C);
           border-bottom: 2px solid #A8834A; }
#sPanel1 QGroupBox { color: #F2E6D3; border: 1px solid #A8834A; border-radius: 5px; margin-top: 8px; }
#sPanel1 QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top right; padding: 0 4px; right: 8px; }
#sPanel1 QComboBox { background: #FBF5EA; color: #1E2A30; border: 1px solid #A8834A; border-radius: 3px; padding: 0 6px;
                     combobox-popup: 0; }
#sPanel1 QComboBox QAbstractItemView { background: #FBF5EA; color: #1E2A30; selection-background-color: #2B5363; selection-color: white; }
#sPanel1 QToolButton { background: transparent; color: #F2E6D3; border: 1px solid #A8834A; border-radius: 4px; }
#sPanel1 #ZoomNote { color: #F2E6D3; }
#sPanel1 #sSpeedButton4 { color: #7E97A0; border: 1px solid #5E7C86; border-radius: 4px; }
#sPanel1 QToolButton:disabled { color: #7E97A0; border-color: #5E7C86; }
)";

const char* const kWeekButtonStyleSheet = R"(
QToolButton { background: transparent; border: none; color: #94612A; }
QToolButton:hover { color: #1E3D4C; }
)";

QString WithPopupStyle(const char* own) { return QString::fromUtf8(kPopupStyleSheet) + QString::fromUtf8(own); }

}  // namespace tov

#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include <QColor>
#include <QString>

#include "main/data/Statistics.h"
#include "main/export/ExportCommon.h"

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zalvero {

class MainContext;

// The pieces the HTML and the CSV export window share, so both read the main window and keep
// their own range the same way. A namespace of their own, apart from the window kit's pieces
// they are built from.
namespace export_parts {

inline constexpr const char* kRangeNote =
    "Der Zeitraum kann im Hauptformular eingestellt werden...";

// The buttons of both dialogs share one width, so short captions line up with long ones.
QPushButton* MakeExportButton(QWidget* parent, const QString& name, const QString& caption);
// Wide enough for the long names the dialogs propose.
QLineEdit* MakeExportNameBox(QWidget* parent, const QString& name);
QFrame* MakeVerticalLine(QWidget* parent);

// The body of both dialogs: the statistics frame above the draws frame.
QLayout* StackFrames(QWidget* statistic_frame, QWidget* draws_frame);

// The main window's start and end date in bold, with the note that the range is chosen there.
QFrame* MakeMainRangeBox(QWidget* parent, const MainContext& main, QLabel*& lblJahr1,
                         QLabel*& lblJahr2, const QColor& border);

// The statistic list as the main window's, with nothing selected yet.
QComboBox* MakeStatisticList(QWidget* parent);

// A date list over the main window's draws, with nothing selected yet.
QComboBox* MakeDateList(QWidget* parent, const QString& name, MainContext& main);

// "von:" and "bis:" before the window's own date lists, side by side.
QHBoxLayout* DateRangeRow(QWidget* parent, QComboBox* cboDatum1, QComboBox* cboDatum2);

// The range rules of a window's own date lists: an end before the start exchanges the two
// selections; `changed` runs after every selection, by the user or by code.
void KeepRangeInOrder(QComboBox* cboDatum1, QComboBox* cboDatum2, QWidget* context,
                      const std::function<void()>& changed);

// The draw lines from the start to the end selection of a window's own lists; empty without both.
std::span<const std::string> SelectedLines(const MainContext& main, const QComboBox* cboDatum1,
                                           const QComboBox* cboDatum2);

// The proposed names, for the statistic and for the selected range of a window's own lists.
QString ProposedStatisticName(const MainContext& main, int statistic, ExportKind kind);
QString ProposedDrawsName(const MainContext& main, std::span<const std::string> lines,
                          ExportKind kind);

// A bonus export of a range without any Zusatzzahl (the first 36 Saturday draws, the draws since
// 04.05.2013) is refused with the chart's message. True when refused.
bool RefuseEmptyBonusChart(MainContext& main, QWidget* owner, int statistic);

// The first ten characters of the draw line at `index` of the main window; empty without one.
std::string DateAt(const MainContext& main, int index);

}  // namespace export_parts
}  // namespace zalvero

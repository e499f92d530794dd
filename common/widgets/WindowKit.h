#pragma once

#include "common/widgets/Accessibility.h"

#include <QString>
#include <Qt>

class QColor;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListView;
class QMainWindow;
class QPushButton;
class QWidget;

namespace zalvero {

class IconStrip;

// The small pieces every window of the suite is built from, so that a control looks and behaves
// the same wherever it appears. Every factory takes (parent, objectName, caption or text, …) in
// this order; an empty name is for a caption nothing reads back.

// Not auto-default: Enter in a name box must not run a button. A dialog whose Enter is meant to
// press a button sets that button default itself.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption);

// Vertically centred; `align` places the text across.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text,
                  Qt::Alignment align = Qt::AlignLeft);

// A frame with a caption, around controls that belong together ("fraTippliste").
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption);

// The box a file name is typed into before "Speichern"; starts empty.
QLineEdit* MakeFileNameBox(QWidget* parent, const QString& name);
// lblZaehler of every tip list: sunken, centred, a little taller than its text.
QLabel* MakeCounterLabel(QWidget* parent, const QString& text);

// A box with a thin border in `colour`, around whatever the caller lays into it; the border is
// drawn for the box alone, so the controls inside keep their own look.
QFrame* MakeBorderBox(QWidget* parent, const QString& name, const QColor& colour);

// A black horizontal line, two pixels high, across whatever the layout gives it.
QFrame* MakeRule(QWidget* parent, const QString& name);

// How a long combo box takes its width.
enum class ListWidth {
  kFixed,    // exactly the width given
  kAtLeast,  // the width given, or more where the layout stretches it
};

// A drop-down list over thousands of entries (draws, dates): one row height for all and a size
// that never measures the entries, so filling and opening it stay instant. `width` in pixels;
// twenty entries show at once. The caller sets the model or adds the items.
QComboBox* MakeLongComboBox(QWidget* parent, const QString& name, int width,
                            ListWidth grows = ListWidth::kFixed);

// A read-only list over a model of thousands of lines, one row height for all.
QListView* MakeLongListView(QWidget* parent, const QString& name);

// A secondary dialog around its controls, once they are laid out in `body` (a layout without a
// parent): name, caption and flags (title and close button, a border that does not resize),
// modal, the icon strip down the left edge with `body` beside it, the size fixed to what the
// layout needs, centred on `owner` (on the screen without one). Call it last in the constructor.
// Returns the strip, for a window that watches the pointer over it.
IconStrip* FrameDialog(QDialog* dialog, const QString& name, const QString& caption, QLayout* body,
                       QWidget* owner);

// The keyboard's ways into a finished window: each button gets an underlined letter (Alt+letter)
// that no other control or menu of the window has, the word's first letter where it is free;
// Ctrl+S presses the window's one "Speichern" while it is enabled. FrameDialog and
// FinishToolWindow call it; a window with a menu bar calls it after building its menus.
void GiveKeys(QWidget* window);

// The caption of a dialog about the draw file shown: "Ziehung eingeben - Samstagslotto" from
// "Ziehung eingeben" and "Samstag".
QString DrawFileCaption(const QString& title, const QString& draw_file_name);

// A tool's main window: fixed border with a minimise button, the icon strip down the left edge.
// Returns the area right of the strip for the tool's frames.
QWidget* SetUpToolWindow(QMainWindow* window, const QString& name);
// After the frames are in place: the caption, the size fixed to what the layout needs, centred on
// the screen.
void FinishToolWindow(QMainWindow* window, const QString& caption);

}  // namespace zalvero

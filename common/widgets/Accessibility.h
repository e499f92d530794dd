#pragma once

class QLabel;
class QString;
class QWidget;

namespace zalvero {

// Called once by SetUpApplication. A drop-down list is then read by what it is (its name) and
// what it shows (its value); Qt on Linux reads its value as its name, so "Samstag" would be
// announced where the user needs "Ziehungsdatei". A cell of a number grid is read as a check box.
void InstallAccessibility();

// The label in front of a control names it: the label becomes its buddy (Alt with the label's
// underlined letter goes there) and its text, without "&" and the closing colon, the control's
// accessible name.
void NameByLabel(QLabel* label, QWidget* control);
// A control without a label of its own.
void NameControl(QWidget* control, const QString& name);

}  // namespace zalvero

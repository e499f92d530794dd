/*
 * Gives the suite's widgets accessible names and behaviour. A factory installed once into Qt
 * supplies a custom interface for combo box widgets and passes every other class on to
 * NumberCellAccessibility. A label's text, stripped of mnemonic marks and its closing colon by
 * PlainCaption, becomes the accessible name of the control it labels.
 */
#include "common/widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "common/widgets/NumberGrid.h"

namespace zalvero {

namespace {

// Strips the marker of the mnemonic letter and a closing colon, so "Zie&hungsdatei:" gives
// "Ziehungsdatei".
QString PlainCaption(QString text) {
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  text.replace(QStringLiteral("&&"), QStringLiteral("&"));
  text = text.trimmed();
  // Trimming happens before the colon is cut and again after it, so blanks on both sides of the
  // colon go.
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

class ComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
  }

  // The value is what the box shows: the edit field's text when it is editable, otherwise the
  // current item. Every other text comes from Qt's default.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Value) return QAccessibleWidget::text(t);
    return Combo()->isEditable() && Combo()->lineEdit() != nullptr ? Combo()->lineEdit()->text()
                                                                   : Combo()->currentText();
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // The box counts as expanded exactly while its popup list is visible.
    state.expanded = Combo()->view() != nullptr && Combo()->view()->isVisible();
    state.editable = Combo()->isEditable();
    return state;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& name) override {
    // Both offered actions open the popup; any other name does nothing.
    if (name == showMenuAction() || name == pressAction()) Combo()->showPopup();
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* SuiteAccessibility(const QString& class_name, QObject* object) {
  // Only a QComboBox that is a widget gets the custom interface; everything else goes on to the
  // number grid's factory.
  if (class_name == QLatin1String("QComboBox") && object->isWidgetType())
    return new ComboBoxAccessible(static_cast<QComboBox*>(object));
  return NumberCellAccessibility(class_name, object);
}

}  // namespace

void InstallAccessibility() {
  // The static local runs the installation once, however often this is called.
  static const bool installed = [] {
    QAccessible::installFactory(SuiteAccessibility);
    return true;
  }();
  Q_UNUSED(installed);
}

void NameByLabel(QLabel* label, QWidget* control) {
  label->setBuddy(control);
  // The buddy link carries the mnemonic; the accessible name gets the plain caption.
  control->setAccessibleName(PlainCaption(label->text()));
}

void NameControl(QWidget* control, const QString& name) { control->setAccessibleName(name); }

}  // namespace zalvero

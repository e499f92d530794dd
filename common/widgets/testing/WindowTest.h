#pragma once

// What window tests share: reading lists back, clicking like a user, watching a modal window, and
// an AppFolder of their own in a temporary folder.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <memory>

#include "common/NumberSet.h"
#include "common/testing/TempFolder.h"
#include "common/widgets/FilePaths.h"
#include "common/widgets/NumberGrid.h"
#include "common/widgets/testing/RecordingPlatform.h"

namespace zalvero::testing {

inline QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

inline QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// Any list over a model, as its view shows it.
inline QStringList Items(const QAbstractItemView* list) {
  QStringList items;
  const QAbstractItemModel* model = list->model();
  for (int i = 0; i < model->rowCount(); ++i) items << model->index(i, 0).data().toString();
  return items;
}

template <typename Numbers>
NumberSet SetOf(const Numbers& numbers) {
  NumberSet set;
  for (int n : numbers) set.Add(n);
  return set;
}
inline NumberSet SetOf(std::initializer_list<int> numbers) {
  return SetOf<std::initializer_list<int>>(numbers);
}

// A user can click only what is enabled; a test that tries anything else fails here.
inline void Click(QAbstractButton* button) {
  QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
  QTest::mouseClick(button, Qt::LeftButton);
}

inline void ClickCell(NumberGrid* grid, int n) {
  QTest::mouseClick(grid->imgTipp[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
}

// The user picks an entry of a drop-down list.
inline void Pick(QComboBox* combo, int index) {
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// Closes the modal window that `action` opens, after `look` has seen it.
inline void WhileModal(const std::function<void()>& action,
                       const std::function<void(QWidget*)>& look) {
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    poll.stop();
    look(modal);
    modal->close();
  });
  poll.start();
  action();
}

// The AppFolder of a window test: a fresh temporary folder and the recording platform pointing at
// it, made anew by each test's init().
class AppFolderFixture {
 protected:
  void MakeAppFolder() {
    folder_ = std::make_unique<TempFolder>();
    platform_ = std::make_unique<RecordingPlatform>();
    platform_->app_folder = FromFilePath(folder_->Path());
  }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<RecordingPlatform> platform_;
};

// What a screen reader cannot tell apart: every control a user can reach in `window` (shown or
// not) must carry a name that says what it is, a drop-down list or text box its value apart from
// that name, and no two controls in one frame one name. Returns one line a fault, empty when all is
// well.
inline QStringList UnnamedControls(QWidget* window) {
  QStringList faults;
  QHash<QString, QString> named;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    const bool reachable = (control->focusPolicy() & Qt::TabFocus) != 0 ||
                           qobject_cast<QAbstractItemView*>(control) != nullptr;
    if (!reachable || control->isWindow() || control->window() != window) continue;
    // Parts of a control that Qt makes itself (a combo box's view, a spin box's line edit).
    if (control->objectName().isEmpty() && control->parentWidget() != nullptr &&
        (qobject_cast<QComboBox*>(control->parentWidget()) != nullptr ||
         control->parentWidget()->inherits("QAbstractSpinBox")))
      continue;
    if (control->inherits("QScrollBar") || control->inherits("QTabBar")) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    const QString id = control->objectName().isEmpty()
                           ? QString::fromLatin1(control->metaObject()->className())
                           : control->objectName();
    if (accessible == nullptr) {
      faults << id + QStringLiteral(": not accessible");
      continue;
    }
    const QString name = accessible->text(QAccessible::Name);
    const QString value = accessible->text(QAccessible::Value);
    if (name.trimmed().isEmpty()) {
      faults << id + QStringLiteral(": no name");
      continue;
    }
    if (!value.isEmpty() && name == value &&
        (qobject_cast<QComboBox*>(control) != nullptr || control->inherits("QLineEdit")))
      faults << id + QStringLiteral(": named by its value \"%1\"").arg(value);
    // A button is told apart by the frame around it ("Speichern" under "Statistik"), as is a
    // file name box; a value a user types or chooses must be named apart.
    const bool input = qobject_cast<QAbstractButton*>(control) == nullptr &&
                       control->inherits("zalvero::NumberCell") == false;
    const QString key = name + QLatin1Char('/') +
                        QString::number(reinterpret_cast<quintptr>(control->parentWidget()));
    if (input && named.contains(key))
      faults << id + QStringLiteral(": same name \"%1\" as %2").arg(name, named.value(key));
    if (input) named.insert(key, id);
  }
  return faults;
}

}  // namespace zalvero::testing

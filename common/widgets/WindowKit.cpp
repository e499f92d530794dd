/*
 * Builds the suite's controls and window frames from Qt widgets, each factory setting the object
 * name and the defaults shared by every window. FrameDialog, and SetUpToolWindow followed by
 * FinishToolWindow, place a window's content beside an IconStrip through StripRow, fix the
 * window's size and centre it. Both paths end by calling GiveKeys, which must run once all
 * buttons, label buddies and menus exist, because it sees only the captions present at that
 * moment. GiveKeys first records the mnemonic letters already in use, then gives a free letter to
 * each push button that has none, and binds Ctrl+S to a single save button.
 */
#include "common/widgets/WindowKit.h"

#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QShortcut>

#include "common/widgets/Centering.h"
#include "common/widgets/IconStrip.h"

namespace zalvero {

namespace {

constexpr int kLongListRows = 20;

// The strip and whatever stands right of it, edge to edge.
QHBoxLayout* StripRow(QWidget* host, IconStrip* strip) {
  auto* row = new QHBoxLayout(host);
  // With no margins and no spacing, the strip lies flush against the window edge and against the
  // content beside it.
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(strip);
  return row;
}

}  // namespace

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  return frame;
}

QLineEdit* MakeFileNameBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  // Every such box stands after the label "Dateiname:"; the frame around it tells which file.
  box->setAccessibleName(QStringLiteral("Dateiname"));
  return box;
}

QLabel* MakeCounterLabel(QWidget* parent, const QString& text) {
  QLabel* label = MakeLabel(parent, QStringLiteral("lblZaehler"), text, Qt::AlignCenter);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The minimum height is the font's line height plus 8 pixels, for example 13 + 8 = 21.
  label->setMinimumHeight(label->fontMetrics().height() + 8);
  return label;
}

QFrame* MakeBorderBox(QWidget* parent, const QString& name, const QColor& colour) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  // The selector names this object only, so QFrames inside the box, labels among them, do not take
  // the border; colour.name() gives the #rrggbb form.
  box->setStyleSheet(
      QStringLiteral("QFrame#%1 { border: 1px solid %2; }").arg(name, colour.name()));
  return box;
}

QFrame* MakeRule(QWidget* parent, const QString& name) {
  auto* rule = new QFrame(parent);
  rule->setObjectName(name);
  rule->setFixedHeight(2);
  rule->setFrameShape(QFrame::NoFrame);
  rule->setStyleSheet("background-color: black;");
  return rule;
}

QComboBox* MakeLongComboBox(QWidget* parent, const QString& name, int width, ListWidth grows) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  if (grows == ListWidth::kFixed)
    combo->setFixedWidth(width);
  else
    combo->setMinimumWidth(width);
  combo->setMaxVisibleItems(kLongListRows);
  // Measuring thousands of draws for a size hint would cost more than loading them.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Under AdjustToMinimumContentsLengthWithIcon the width hint comes from these four characters
  // and an icon, never from the items.
  combo->setMinimumContentsLength(4);
  // A view that is not a QListView simply skips the uniform-size setting.
  if (auto* view = qobject_cast<QListView*>(combo->view())) view->setUniformItemSizes(true);
  return combo;
}

QListView* MakeLongListView(QWidget* parent, const QString& name) {
  auto* list = new QListView(parent);
  list->setObjectName(name);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setUniformItemSizes(true);
  return list;
}

IconStrip* FrameDialog(QDialog* dialog, const QString& name, const QString& caption, QLayout* body,
                       QWidget* owner) {
  dialog->setObjectName(name);
  // MSWindowsFixedSizeDialogHint gives a border that does not resize; the remaining hints leave
  // out minimise and maximise buttons.
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog->setWindowTitle(caption);
  dialog->setModal(true);
  auto* strip = new IconStrip(dialog);
  QHBoxLayout* row = StripRow(dialog, strip);
  // Follows the controls, should one of them change its size later.
  row->setSizeConstraint(QLayout::SetFixedSize);
  row->addLayout(body);
  // Mnemonics and centring come after the body is added, since both need the finished children and
  // size.
  GiveKeys(dialog);
  CenterOnOwner(dialog, owner);
  return strip;
}

namespace {

QChar MnemonicOf(const QString& text) {
  // Doubled ampersands are skipped. For "Tom && &Jerry" the first '&' is at 4 and is followed by
  // another '&', so the search resumes at 6, finds 7 and returns 'j'. A trailing '&' ends the loop
  // with a null QChar.
  for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
       i = text.indexOf(QLatin1Char('&'), i + 2)) {
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
  }
  return {};
}

}  // namespace

void GiveKeys(QWidget* window) {
  QSet<QChar> taken;
  auto take = [&taken](const QString& text) {
    const QChar letter = MnemonicOf(text);
    if (!letter.isNull()) taken.insert(letter);
  };
  // For a main window, menu titles are reserved, so no button takes a menu's letter.
  if (auto* main_window = qobject_cast<QMainWindow*>(window); main_window != nullptr)
    for (QAction* menu : main_window->menuBar()->actions()) take(menu->text());
  // Every QAbstractButton's letter is reserved, though only QPushButtons get new letters below.
  // Labels count only when they have a buddy.
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) take(button->text());
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->buddy() != nullptr) take(label->text());

  QList<QPushButton*> save;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    // Buttons of a nested window are left to that window's own GiveKeys call.
    if (button->window() != window) continue;
    // Save buttons are collected before the ampersand check, so one that already has a letter
    // still gets Ctrl+S.
    if (button->objectName().startsWith(QLatin1String("cmdSpeichern"))) save << button;
    const QString text = button->text();
    // A caption holding any '&' is left exactly as written.
    if (text.isEmpty() || text.contains(QLatin1Char('&'))) continue;
    // Word starts first, as "&Speichern" or "HTML &Footer"; then any letter of the caption.
    qsizetype chosen = -1;
    // For "HTML Footer" with h and f taken, pass 0 finds only H and F at word starts, both taken;
    // pass 1 takes T at index 1, giving "H&TML Footer".
    for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
      for (qsizetype i = 0; i < text.size() && chosen < 0; ++i) {
        const bool word_start = i == 0 || !text[i - 1].isLetter();
        if (!text[i].isLetter() || (pass == 0 && !word_start)) continue;
        if (!taken.contains(text[i].toLower())) chosen = i;
      }
    }
    // When every letter of the caption is taken, the button stays without a mnemonic.
    if (chosen < 0) continue;
    taken.insert(text[chosen].toLower());
    button->setText(text.left(chosen) + QLatin1Char('&') + text.mid(chosen));
  }
  // With no save button, or more than one, no shortcut is created.
  if (save.size() == 1) {
    QPushButton* button = save.first();
    auto* shortcut = new QShortcut(QKeySequence::Save, window);
    // The check runs at each press, so Ctrl+S does nothing while the button is hidden as well as
    // while it is disabled.
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
      if (button->isEnabled() && button->isVisible()) button->click();
    });
  }
}

QString DrawFileCaption(const QString& title, const QString& draw_file_name) {
  return title + " - " + draw_file_name + "slotto";
}

QWidget* SetUpToolWindow(QMainWindow* window, const QString& name) {
  window->setObjectName(name);
  window->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
  auto* central = new QWidget(window);
  QHBoxLayout* row = StripRow(central, new IconStrip(central));
  auto* area = new QWidget(central);
  area->setObjectName("ToolArea");
  // Stretch 1 gives the area all the width the strip does not take.
  row->addWidget(area, 1);
  window->setCentralWidget(central);
  return area;
}

void FinishToolWindow(QMainWindow* window, const QString& caption) {
  window->setWindowTitle(caption);
  GiveKeys(window);
  // The size is fixed to the hint at this moment, so controls added later do not enlarge the
  // window.
  window->setFixedSize(window->sizeHint());
  CenterOnScreen(window);
}

}  // namespace zalvero

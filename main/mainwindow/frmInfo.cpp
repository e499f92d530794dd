#include "main/mainwindow/frmInfo.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Version.h"
#include "common/widgets/IconStrip.h"
#include "common/widgets/Platform.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"

namespace zalvero {

namespace {

constexpr int kHomePage = 6;
constexpr int kMail = 7;
const QColor kDarkBlue(0, 0, 128);
const QColor kLightBlue(0, 0, 255);

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

frmInfo::frmInfo(Platform& platform, QWidget* owner) : QDialog(owner), platform_(platform) {
  const QString version = QString::fromLatin1(kVersion);
  const std::array<QString, 9> texts = {
      QString::fromLatin1(kProductName),     QString::fromUtf8(kCopyrightLine),
      QStringLiteral("Zalvero-Entwicklung"), QStringLiteral("Musterstraße 1"),
      QStringLiteral("12345 Musterstadt"),   QStringLiteral("https://www.example.com/zalvero"),
      QStringLiteral("kontakt@example.com"), QStringLiteral("Freeware"),
      QStringLiteral("Version ") + version,
  };
  for (int k = 1; k <= 9; ++k)
    lblInfo[k - 1] = MakeLabel(this, QStringLiteral("lblInfo_%1").arg(k), texts[k - 1]);

  QFont bold = Info(1)->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.5);
  Info(1)->setFont(bold);
  for (const int k : {kHomePage, kMail}) {
    QFont underlined = Info(k)->font();
    underlined.setUnderline(true);
    Info(k)->setFont(underlined);
    Info(k)->setCursor(Qt::PointingHandCursor);
    SetTextColour(Info(k), kDarkBlue);
    // The keyboard reaches a link with Tab and opens it with Enter, as in a browser.
    Info(k)->setFocusPolicy(Qt::StrongFocus);
  }

  QGroupBox* fraEntwicklung =
      MakeFrame(this, QStringLiteral("fraEntwicklung"), QStringLiteral("Entwicklung"));
  auto* entwicklung = new QVBoxLayout(fraEntwicklung);
  for (int k = 3; k <= 7; ++k) entwicklung->addWidget(Info(k));
  entwicklung->insertSpacing(3, 6);

  QGroupBox* fraLizenz = MakeFrame(this, QStringLiteral("fraLizenz"), QStringLiteral("Lizenz"));
  auto* lizenz = new QVBoxLayout(fraLizenz);
  lizenz->addWidget(Info(8));
  lizenz->addWidget(Info(9));

  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 10);
  body->addWidget(Info(1));
  body->addWidget(Info(2));
  body->addSpacing(6);
  body->addWidget(fraEntwicklung);
  body->addWidget(fraLizenz);

  IconStrip* strip =
      FrameDialog(this, QStringLiteral("frmInfo"), QStringLiteral("Info über ..."), body, owner);

  // Moves without a pressed button reach only widgets that track the mouse; every part of the
  // window must see them, so leaving a link for any of them resets its colour.
  for (QWidget* widget : std::initializer_list<QWidget*>{this, strip, fraEntwicklung, fraLizenz}) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }
  for (QLabel* label : lblInfo) {
    label->setMouseTracking(true);
    label->installEventFilter(this);
  }
}

bool frmInfo::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        OpenLink(watched);
        if (watched == Info(kHomePage) || watched == Info(kMail)) return true;
      }
      break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // A thin frame shows which link Enter opens; the colour stays the pointer's.
      auto* label = qobject_cast<QLabel*>(watched);
      if (label == Info(kHomePage) || label == Info(kMail)) {
        label->setFrameStyle(event->type() == QEvent::FocusIn ? QFrame::Box | QFrame::Plain
                                                              : QFrame::NoFrame);
      }
      break;
    }
    case QEvent::MouseMove:
      HighlightLink(watched);
      // A label ignores the move, and the frame and the window behind it would reset the colours.
      return true;
    case QEvent::Leave:
      // Also when the pointer leaves a link straight out of the window.
      HighlightLink(nullptr);
      break;
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      auto* widget = qobject_cast<QWidget*>(watched);
      if (mouse->button() == Qt::LeftButton && widget != nullptr &&
          widget->rect().contains(mouse->position().toPoint())) {
        OpenLink(watched);
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void frmInfo::HighlightLink(const QObject* under_pointer) {
  SetTextColour(Info(kHomePage), under_pointer == Info(kHomePage) ? kLightBlue : kDarkBlue);
  SetTextColour(Info(kMail), under_pointer == Info(kMail) ? kLightBlue : kDarkBlue);
}

void frmInfo::OpenLink(const QObject* label) {
  if (label == Info(kHomePage)) {
    OpenAddressOnDesktop(platform_, this, Info(kHomePage)->text());
  } else if (label == Info(kMail)) {
    // Blanks are not allowed in a URL; encoded, every mail program reads the same subject.
    const QString subject = QString::fromLatin1(kProductName) + ' ' +
                            QString::fromLatin1(kVersion) + ' ' + QString::fromLatin1(kEdition);
    OpenAddressOnDesktop(platform_, this,
                         QStringLiteral("mailto:") + Info(kMail)->text() +
                             QStringLiteral("?subject=") +
                             QString::fromLatin1(QUrl::toPercentEncoding(subject)));
  }
}

}  // namespace zalvero

#pragma once

#include <QString>
#include <QUrl>

namespace zalvero {

// An address as a window or a message shows it: without user name and password, which a user may
// have written into Kelvorn.ini. Where QUrl cannot parse it, what sits between "//" and the last
// "@" is blanked out.
inline QString ShownAddress(const QString& address) {
  const QString trimmed = address.trimmed();
  const QUrl url(trimmed, QUrl::StrictMode);
  if (url.isValid() && !url.host().isEmpty()) return url.toString(QUrl::RemoveUserInfo);
  QString shown = trimmed;
  const qsizetype slashes = shown.indexOf(QLatin1String("//"));
  const qsizetype start = slashes >= 0 ? slashes + 2 : shown.indexOf(QLatin1Char(':')) + 1;
  const qsizetype at = shown.lastIndexOf(QLatin1Char('@'));
  if (at > start) shown.replace(start, at - start, QStringLiteral("***"));
  return shown;
}

}  // namespace zalvero

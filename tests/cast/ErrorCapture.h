#pragma once

#include <QStringList>

#include "kit/ProcessIndicator.h"

// Collects the texts that reach the viewer through the busy-and-error
// indicator's error form (as its log target sees them).
inline void captureIndicatorErrors(QStringList* errors) {
  ProcessIndicator::setLogView([errors](const QString& text) {
    static const QString head = QStringLiteral("---------ERROR-------\n");
    static const QString tail = QStringLiteral("\n-------------------");
    if (text.startsWith(head) && text.endsWith(tail))
      errors->append(text.mid(head.size(), text.size() - head.size() - tail.size()));
  });
}

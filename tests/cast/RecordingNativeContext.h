#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/NativeExtensionContext.h"

// A native part that records the calls made on it and gives set answers.
class RecordingNativeContext : public NativeExtensionContext {
 public:
  struct Log {
    QList<QPair<QString, QVariantList>> calls;
    QMap<QString, QVariant> answers;
    QString openedId;
    QString openedType;
    int openings = 0;
  };

  explicit RecordingNativeContext(Log* log) : m_log(log) {}

  QVariant call(const QString& functionName, const QVariantList& arguments) override {
    m_log->calls.append({functionName, arguments});
    return m_log->answers.value(functionName);
  }

  // Installs a factory that opens recording parts while `available` is true.
  static void install(Log* log, const bool* available) {
    NativeExtensionContext::setFactory(
        [log, available](const QString& id, const QString& type) -> std::unique_ptr<NativeExtensionContext> {
          ++log->openings;
          log->openedId = id;
          log->openedType = type;
          if (!*available) return nullptr;
          return std::make_unique<RecordingNativeContext>(log);
        });
  }

 private:
  Log* m_log;
};

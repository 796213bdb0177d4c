#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/NativeExtensionContext.h"

// A native part that records the calls made on it and gives set answers: by
// function name, and for "executeChromeCastFunction" by action code. Status
// notifications that a test queues go out one by one through notify(), as
// the native part would send them.
class RecordingNativeContext : public NativeExtensionContext {
 public:
  struct Log {
    QList<QPair<QString, QVariantList>> calls;
    QMap<QString, QVariant> answers;
    QMap<int, QVariant> actionAnswers;  // of executeChromeCastFunction, by action code
    QString openedId;
    QString openedType;
    int openings = 0;
    RecordingNativeContext* context = nullptr;  // the last one opened

    // The action codes of the Chromecast commands sent, in order.
    QList<int> actions() const {
      QList<int> codes;
      for (const auto& call : calls)
        if (call.first == QLatin1String("executeChromeCastFunction")) codes.append(call.second.value(0).toInt());
      return codes;
    }
    // The argument list of the last command with that action code.
    QVariantList argumentsOf(int action) const {
      for (qsizetype i = calls.size() - 1; i >= 0; --i)
        if (calls[i].first == QLatin1String("executeChromeCastFunction") && calls[i].second.value(0).toInt() == action)
          return calls[i].second.value(1).toList();
      return {};
    }
  };

  explicit RecordingNativeContext(Log* log) : m_log(log) { log->context = this; }
  ~RecordingNativeContext() override {
    if (m_log->context == this) m_log->context = nullptr;
  }

  QVariant call(const QString& functionName, const QVariantList& arguments) override {
    m_log->calls.append({functionName, arguments});
    if (functionName == QLatin1String("executeChromeCastFunction"))
      return m_log->actionAnswers.value(arguments.value(0).toInt());
    return m_log->answers.value(functionName);
  }

  // Sends one status notification of the native part.
  void notify(const QString& code, const QString& level) { emit status(code, level); }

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

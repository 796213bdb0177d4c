#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// A reader of one address's whole content, with one callback for the bytes
// and one for a failure text.
class ResourceLoader {
 public:
  using CompleteCallback = std::function<void(const QByteArray&)>;
  using ErrorCallback = std::function<void(const QString&)>;
  static constexpr const char* NOT_OVERRIDDEN_ERROR = "AbstractFileLoader.load() must be overidden";

  explicit ResourceLoader(CompleteCallback onComplete = {}, ErrorCallback onError = {})
      : onComplete_(std::move(onComplete)), onError_(std::move(onError)) {}
  virtual ~ResourceLoader() = default;

  void onCompleteFunc(CompleteCallback callback) { onComplete_ = std::move(callback); }
  void onErrorFunc(ErrorCallback callback) { onError_ = std::move(callback); }

  // Throws std::logic_error(NOT_OVERRIDDEN_ERROR) here; loaders override it.
  virtual void load(const QString& address);

 protected:
  CompleteCallback onComplete_;
  ErrorCallback onError_;
};

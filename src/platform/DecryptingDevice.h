#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QPointer>

#include <optional>

#include "platform/DRMContentHeader.h"

// A random-access source of a protected video: reads the protected file
// behind it (a local file, or a ProgressiveDownloadDevice still arriving) and
// gives the clear video bytes, at any position, once it holds the licence's
// key. Before that (or for a file without a sound header) it reads nothing.
class DecryptingDevice : public QIODevice {
  Q_OBJECT
 public:
  // Takes the encrypted device (random access; opened for reading when it is
  // not open), owning it when it has no parent.
  explicit DecryptingDevice(QIODevice* encrypted, QObject* parent = nullptr);
  ~DecryptingDevice() override;

  // The protected file's header; none when the device is not protected.
  const std::optional<DRMContentHeader>& header() const { return header_; }
  bool isProtected() const { return header_.has_value(); }
  // The key of the licence; a key of the wrong size is refused.
  bool setKey(const QByteArray& key);
  bool hasKey() const { return !key_.isEmpty(); }

  bool open(OpenMode mode) override;
  bool isSequential() const override { return false; }
  qint64 size() const override;
  bool seek(qint64 pos) override;
  qint64 bytesAvailable() const override;
  bool atEnd() const override;
  // For a source still arriving: whether its first bytes have been looked at.
  bool headerKnown() const { return headerKnown_; }

 signals:
  // The source's first bytes are there: isProtected() tells what they are.
  void headerRead(bool isProtected);

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QPointer<QIODevice> encrypted_;
  std::optional<DRMContentHeader> header_;
  void tryReadHeader();
  qint64 encryptedAvailable() const;

  QByteArray key_;
  bool headerKnown_ = false;
};

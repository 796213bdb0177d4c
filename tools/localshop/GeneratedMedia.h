#pragma once

#include <QByteArray>
#include <QString>

// Bodies of any size made from a seed: the same seed gives the same bytes,
// and any stretch can be made without the bytes before it, so that a range of
// a 1 GiB body costs only its own length.
class GeneratedMedia {
 public:
  // The shop path that serves `size` bytes of `seed`, ending in `name`
  // ("/media/generated/<size>/<seed>/<name>").
  static QByteArray path(qint64 size, quint64 seed, const QString& name);
  // Reads a path made by path(); false for any other.
  static bool parse(const QByteArray& path, qint64* size, quint64* seed);
  // `length` bytes from `offset` of the body of `seed`.
  static QByteArray bytes(quint64 seed, qint64 offset, qint64 length);
  // Fills `out` with the bytes from `offset`.
  static void fill(quint64 seed, qint64 offset, char* out, qint64 length);
  // SHA-256 of the first `size` bytes of `seed`, in hex.
  static QByteArray sha256(quint64 seed, qint64 size);

  static constexpr const char* kPrefix = "/media/generated/";
};

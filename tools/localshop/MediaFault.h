#pragma once

#include <QtGlobal>

// How the shop misbehaves on one answer of its "/media/" route (for tests):
// a broken transfer after some body bytes, a stall, a wrong status, a
// Content-Range that names the wrong bytes, an encoded body or an unusual
// length header.
struct MediaFault {
  enum class Kind {
    ResetAfter,          // the connection is reset after `bytes` body bytes
    CloseAfter,          // the connection is closed cleanly after `bytes` body bytes
    StallBeforeHeaders,  // nothing is sent at all
    StallAfter,          // the headers and `bytes` body bytes, then nothing
    ServerError,         // 500
    WholeBody,           // 200 with the whole file, whatever range was asked
    WrongStart,          // 206 whose Content-Range starts one byte late
    WrongTotal,          // 206 whose Content-Range names a total one byte larger
    Gzip,                // the body gzip-encoded, with "Content-Encoding: gzip"
    LowerCaseLength,     // the length header spelled "content-length"
    NoLength,            // no length header; the body ends with the connection
  };
  Kind kind = Kind::ServerError;
  qint64 bytes = 0;

  static MediaFault of(Kind kind, qint64 bytes = 0) { return MediaFault{kind, bytes}; }
};

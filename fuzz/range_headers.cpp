// The range headers of a download: the Content-Range of an answer (the
// download handler), the range of a request and the generated media's path
// (the local shop). The first byte picks the reader; the rest is its text.
// A range that reads holds first <= last < total (an open end is -1); a
// generated path that reads is made again, from what it read, to the same
// size and seed.
#include "downloads/DownloadHandler.h"
#include "GeneratedMedia.h"
#include "LocalShop.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QByteArray text = fuzz::bytes(data + 1, size - 1);
  qint64 first = -2, last = -2, total = -2;
  switch (data[0] % 3) {
    case 0:
      if (DownloadHandler::parseContentRange(text, &first, &last, &total))
        fuzz::check(first >= 0 && first <= last && last < total, "a Content-Range that reads lies inside its total");
      break;
    case 1:
      if (LocalShop::parseRange(text, &first, &last))
        fuzz::check(first >= 0 && (last == -1 || last >= first), "a request range that reads is in order");
      break;
    case 2: {
      qint64 mediaSize = -1;
      quint64 seed = 0;
      if (GeneratedMedia::parse(text, &mediaSize, &seed)) {
        fuzz::check(mediaSize >= 0, "a generated body's size is never negative");
        qint64 again = -1;
        quint64 seedAgain = 0;
        fuzz::check(GeneratedMedia::parse(GeneratedMedia::path(mediaSize, seed, QStringLiteral("v.mp4")), &again,
                                          &seedAgain) &&
                        again == mediaSize && seedAgain == seed,
                    "a generated path is made again from what it read");
      }
      break;
    }
  }
  return 0;
}

// Restrict patterns of native text fields. The input is a pattern and a text
// (UTF-8, split at the first zero byte). Oracle: the filtered text holds
// only allowed characters, in their order, and filtering again changes
// nothing; no pattern means no restriction.
#include <QString>

#include "platform/RestrictPattern.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytes(data, size);
  const qsizetype split = bytes.indexOf('\0');
  const QString pattern = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
  const QString text = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
  const RestrictPattern restrict(pattern);
  const QString filtered = restrict.filter(text);
  for (const QChar c : filtered) fuzz::check(restrict.allows(c), "a filtered character the pattern refuses");
  fuzz::check(restrict.filter(filtered) == filtered, "filtering twice changed the text");
  qsizetype at = 0;  // the filtered text is the allowed characters of the text, in order
  for (const QChar c : text)
    if (restrict.allows(c)) {
      fuzz::check(at < filtered.size() && filtered.at(at) == c, "an allowed character dropped or moved");
      ++at;
    }
  fuzz::check(at == filtered.size(), "a character the text did not have");
  if (pattern.isEmpty()) fuzz::check(restrict.isUnrestricted() && filtered == text, "an empty pattern restricts");
  return 0;
}

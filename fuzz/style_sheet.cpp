// The style-sheet reader: any text as a sheet, its values looked up. Every
// error names the source and a line of the text.
#include <QObject>
#include <QRegularExpression>

#include "framework/StyleSheet.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(fuzz::bytes(data, size));
  StyleSheet sheet;
  const bool ok = sheet.loadString(text, QStringLiteral("fuzz.css"));
  // The return value and the error list must agree: true with an error, or false with none, ends
  // the run.
  fuzz::check(ok == sheet.errors().isEmpty(), "the result and the errors disagree");
  static const QRegularExpression where(QStringLiteral("^fuzz\\.css:(\\d+): "));
  // The last line needs no line end, so "a\nb" has 1 + 1 = 2 lines and an empty text has 1.
  const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
  for (const QString& error : sheet.errors()) {
    const auto m = where.match(error);
    fuzz::check(m.hasMatch(), "an error that names no line");
    // A number too large for the type converts to 0, which the check below refuses as well.
    const qsizetype line = m.captured(1).toLongLong();
    fuzz::check(line >= 1 && line <= lines, "an error on a line the text does not have");
  }
  QObject object;
  object.setObjectName(QStringLiteral("x"));
  // The answers are dropped: these lookups only have to return, whatever the sheet held.
  for (const QString& key : {QStringLiteral("gap"), QStringLiteral("color"), QStringLiteral("skinClass")}) {
    sheet.value(&object, key);
    sheet.selectorValue(QStringLiteral("Component"), key);
  }
  StyleSheet::parseValue(text.left(256));
  return 0;
}

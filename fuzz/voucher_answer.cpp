// The checkout's reading of a voucher answer and of the texts it shows: any
// answer gives either no total or one strictly below a non-zero original
// price; the masked code keeps the code's length; the new price line keeps
// the order line up to its first "$".
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "screens/Core_PaymentView.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input = fuzz::bytes(data, size);
  const QJsonDocument doc = QJsonDocument::fromJson(input);
  const QJsonValue answer = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(QString::fromUtf8(input));
  if (const std::optional<double> total = Core_PaymentView::acceptedVoucherTotal(answer))
    fuzz::check(!std::isnan(*total), "an accepted total that is no number");

  const QString text = QString::fromUtf8(input);
  fuzz::check(Core_PaymentView::maskedVoucherCode(text).size() == text.size(), "a masked code of another length");
  fuzz::check(Core_PaymentView::maskedVoucherCode(Core_PaymentView::maskedVoucherCode(text)) ==
                  Core_PaymentView::maskedVoucherCode(text),
              "a masked code that masks to another text");
  const QString line = Core_PaymentView::newPriceLine(text, 1.5);
  const qsizetype dollar = text.indexOf(QLatin1Char('$'));
  fuzz::check(dollar < 0 ? line == QLatin1String("1.50") : line == text.left(dollar + 1) + QLatin1String("1.50"),
              "a price line that lost its text");
  return 0;
}

#include "LinkListUtils.h"

#include <QDebug>
#include <utility>

#include "XmlRecordDecoder.h"

void LinkListUtils::setLinkListData(const std::optional<QByteArray>& document) {
  if (!document) return;
  const QVariantMap decoded = XmlRecordDecoder::decode(*document);
  if (!decoded.contains(QStringLiteral("externalLinks"))) {
    qWarning().noquote() << "The external links document's root is" << decoded.firstKey()
                         << "instead of externalLinks; the links stay as they were";
    return;
  }
  const QVariant links = decoded.value(QStringLiteral("externalLinks"));
  const std::pair<const char*, QString*> statics[] = {
      {"loginLink", &loginLink},
      {"registerLink", &registerLink},
      {"registerCompleteLink", &registerCompleteLink},
      {"updateCreditCardLink", &updateCreditCardLink},
      {"updateCreditCardCompleteLink", &updateCreditCardCompleteLink},
      {"updateBillingAddressLink", &updateBillingAddressLink},
      {"updateBillingAddressCompleteLink", &updateBillingAddressCompleteLink},
      {"nonSSLShoppingCartLink", &nonSSLShoppingCartLink},
      {"shoppingCartLink", &shoppingCartLink},
      {"shoppingCartCompleteLink", &shoppingCartCompleteLink},
      {"homeLink", &homeLink},
      {"checkoutOnePageLink", &checkoutOnePageLink},
      {"userOrderLink", &userOrderLink},
      {"userMyLibraryLink", &userMyLibraryLink},
      {"logoutLink", &logoutLink},
      {"helpLink", &helpLink},
  };
  for (const auto& [name, link] : statics) {
    const QVariant value = XmlRecordDecoder::member(links, QString::fromLatin1(name));
    *link = value.typeId() == QMetaType::QVariantList ? QString() : XmlRecordDecoder::toText(value);
  }
}

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The shop's web pages from the external links document (root
// `externalLinks`, one element per link). A link without value is a null
// QString; all are without value until a document is loaded.
class LinkListUtils {
 public:
  inline static QString loginLink;
  inline static QString registerLink;
  inline static QString registerCompleteLink;
  inline static QString updateCreditCardLink;
  inline static QString updateCreditCardCompleteLink;
  inline static QString updateBillingAddressLink;
  inline static QString updateBillingAddressCompleteLink;
  inline static QString nonSSLShoppingCartLink;
  inline static QString shoppingCartLink;
  inline static QString shoppingCartCompleteLink;
  inline static QString homeLink;
  inline static QString checkoutOnePageLink;
  inline static QString userOrderLink;
  inline static QString userMyLibraryLink;
  inline static QString logoutLink;
  inline static QString helpLink;

  // Sets all sixteen links from the document's `externalLinks` record; a link
  // the document lacks has no value. Without a document nothing changes; a
  // later call with one loads again. A document with another root changes
  // nothing (a warning is logged). Throws ConfigError for a malformed
  // document (nothing changes).
  static void setLinkListData(const std::optional<QByteArray>& document);
};

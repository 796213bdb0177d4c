#pragma once

#include <QVariantMap>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "kit/MobileWebViewComponent.h"
#include "support/BackendShopFixture.h"

// A shop page in a web view, read and driven through its DOM (offscreen,
// Chromium paints nothing). Only binaries that link Qt WebEngine include it.
namespace WebPageDom {

// Runs the script in the page and waits for its value.
inline QVariant run(MobileWebViewComponent* web, const QString& script, int guardMs) {
  QVariant value;
  bool answered = false;
  if (!web || !web->webView()) return value;
  web->webView()->page()->runJavaScript(script, [&](const QVariant& v) {
    value = v;
    answered = true;
  });
  EXPECT_TRUE(waitUntil([&] { return answered; }, guardMs)) << "the page did not answer";
  return value;
}
// The script giving the text of the element with this id (null without one).
inline QString textScript(const char* id) {
  return QStringLiteral("(function(){var e=document.getElementById('%1');return e?e.textContent:null;})()")
      .arg(QLatin1String(id));
}
// The script clicking the link with this id (false without one).
inline QString followScript(const char* linkId) {
  return QStringLiteral("(function(){var a=document.getElementById('%1');if(!a)return false;a.click();"
                        "return true;})()")
      .arg(QLatin1String(linkId));
}
// The script filling the form's fields and submitting it (false without the form).
inline QString submitScript(const char* formId, const QVariantMap& fields) {
  QString script = QStringLiteral("(function(){var f=document.getElementById('%1');if(!f)return false;")
                       .arg(QLatin1String(formId));
  for (auto it = fields.cbegin(); it != fields.cend(); ++it)
    script += QStringLiteral("f.elements['%1'].value='%2';").arg(it.key(), it.value().toString());
  return script + QStringLiteral("f.submit();return true;})()");
}

}  // namespace WebPageDom

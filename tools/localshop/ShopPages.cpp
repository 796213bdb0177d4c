#include "ShopPages.h"

QString ShopPages::page(const QString& title, const QString& bodyHtml) {
  return QStringLiteral(
             "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
             "<meta name=\"viewport\" content=\"width=device-width\"><title>%1</title></head>"
             "<body><h1 id=\"pageTitle\">%1</h1>%2</body></html>")
      .arg(title.toHtmlEscaped(), bodyHtml);
}

QString ShopPages::form(const QString& id, const QString& action, const QList<Field>& fields,
                        const QString& submitLabel) {
  QString html = QStringLiteral("<form id=\"%1\" method=\"post\" action=\"%2\">")
                     .arg(id.toHtmlEscaped(), action.toHtmlEscaped());
  for (const Field& f : fields)
    html += QStringLiteral("<p><label>%1 <input name=\"%2\" type=\"%3\"></label></p>")
                .arg(f.label.toHtmlEscaped(), f.name.toHtmlEscaped(), f.type.toHtmlEscaped());
  html += QStringLiteral("<p><button type=\"submit\">%1</button></p></form>").arg(submitLabel.toHtmlEscaped());
  return html;
}

QString ShopPages::link(const QString& id, const QString& href, const QString& text) {
  return QStringLiteral("<p><a id=\"%1\" href=\"%2\">%3</a></p>")
      .arg(id.toHtmlEscaped(), href.toHtmlEscaped(), text.toHtmlEscaped());
}

QString ShopPages::paragraph(const QString& id, const QString& text) {
  return QStringLiteral("<p id=\"%1\">%2</p>").arg(id.toHtmlEscaped(), text.toHtmlEscaped());
}

QString ShopPages::signInPage() {
  return page(QStringLiteral("Sign in"),
              paragraph(QStringLiteral("signInRequired"), QStringLiteral("Please sign in to see your account.")));
}

#pragma once

#include <QString>
#include <QStringList>

// The HTML of the shop's web pages: plain documents whose forms POST back to
// the shop. Every text that comes from a viewer is escaped.
class ShopPages {
 public:
  ShopPages() = delete;

  // A page with a title (also its first heading, id "pageTitle") and a body
  // of ready HTML.
  static QString page(const QString& title, const QString& bodyHtml);
  // A form that posts its fields (name, label, input type) to the action.
  struct Field {
    QString name;
    QString label;
    QString type = QStringLiteral("text");
  };
  static QString form(const QString& id, const QString& action, const QList<Field>& fields,
                      const QString& submitLabel);
  static QString link(const QString& id, const QString& href, const QString& text);
  static QString paragraph(const QString& id, const QString& text);
  // The page account pages answer without the shop's cookie.
  static QString signInPage();
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <optional>

// The ratings document's entries (root `ratings`, one `rating` with `label`
// and `warning` each) and the warning for a title's rating label.
class RatingUtils {
 public:
  // Keeps the document's `rating` entries in document order, replacing any
  // kept before (none when it has no `rating` element). No document, or a
  // root other than `ratings`: nothing changes. Throws ConfigError for a
  // malformed document (nothing changes).
  static void initializeRatings(const std::optional<QByteArray>& document);

  // The warning of the first entry whose label equals `label` ignoring
  // letter case; a null QString when none matches, nothing is loaded or no
  // label is given.
  static QString getRatingWarning(const QString& label);

  // The entries kept (records with `label` and `warning`).
  static QVariantList ratings() { return ratings_; }

 private:
  inline static QVariantList ratings_;
};

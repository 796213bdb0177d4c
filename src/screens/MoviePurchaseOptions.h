#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rules of a movie's purchase buttons, as plain functions: which of the
// title's options ("RENT_SD", "RENT_HD", "OWN_SD", "OWN_HD") get a button and
// in which order, what each reads, what the phone's SD/HD bar does with
// them, and which checkout kind a button's label asks for.
class MoviePurchaseOptions {
 public:
  MoviePurchaseOptions() = delete;

  static inline const QString RENT_SD = QStringLiteral("RENT_SD");
  static inline const QString RENT_HD = QStringLiteral("RENT_HD");
  static inline const QString OWN_SD = QStringLiteral("OWN_SD");
  static inline const QString OWN_HD = QStringLiteral("OWN_HD");
  static inline const QString WATCH_NOW = QStringLiteral("Watch Now");
  static inline const QString SD = QStringLiteral("SD");
  static inline const QString HD = QStringLiteral("HD");

  // One button: the option's key, its label, whether it sells (else it is
  // "Watch Now") and the option object it carries.
  struct Button {
    QString key;
    QString label;
    bool sellable = false;
    QVariantMap option;
  };

  // An option exists when the key holds an object; it sells when its
  // "salable" is true, anything else (false, absent, a text) does not.
  static bool exists(const QVariantMap& options, const QString& key);
  static bool isSellable(const QVariantMap& options, const QString& key);
  // The keys that get a button, in order: the owned HD copy alone; with the
  // SD copy owned, the HD rental, the SD copy and the HD copy; otherwise all
  // four. Keys without an option are left out.
  static QStringList buttonKeys(const QVariantMap& options);
  static QList<Button> buttons(const QVariant& purchaseOptions);
  // "RENT_SD" at 4.5 reads "RENT SD $4.50".
  static QString purchaseLabel(const QString& key, const QVariant& price);

  // The bar is wanted with at least two buttons of which at least two name a
  // definition ("sd" or "hd" in their lower-case label).
  static bool wantsDefinitionBar(const QStringList& labels);
  // Whether a button shows while the bar's choice is chosen ("SD" or "HD";
  // empty counts as "SD"): "Watch Now" always, any other when its label
  // names the chosen definition.
  static bool shownFor(const QString& label, const QString& chosen);
  // TYPE_RENTALS (3) for a label that contains "rent", else TYPE_MOVIES (0).
  static int videoTypeFor(const QString& label);
};

/*
 * Checks the rules that turn a movie's purchase options into buttons, without starting the
 * application. A table of JSON inputs is parsed and passed to the button builder, and the
 * resulting labels then go through the bar decision and the SD/HD filter, so the later checks
 * depend on the earlier output. A second test calls the label, checkout type and bar functions
 * directly with single values.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "screens/MoviePurchaseOptions.h"
#include "shell/AIRAppUtils.h"

namespace {

// The options as the backend's JSON gives them.
QVariant options(const char* json) { return QJsonDocument::fromJson(json).toVariant(); }

// Keeps the order and any duplicates, since two buttons may both read "Watch Now".
QStringList labelsOf(const QList<MoviePurchaseOptions::Button>& buttons) {
  QStringList labels;
  for (const auto& b : buttons) labels << b.label;
  return labels;
}

// The labels shown while the bar's choice is chosen.
QStringList shownFor(const QStringList& labels, const QString& chosen) {
  QStringList shown;
  for (const QString& l : labels)
    if (MoviePurchaseOptions::shownFor(l, chosen)) shown << l;
  return shown;
}

// One row of the table. The name is only printed as a trace on failure, so it can be free text,
// unlike the name of a parameterised test.
struct Case {
  const char* name;
  const char* options;
  QStringList labels;  // the buttons in order
  bool bar;            // the phone's SD/HD bar is wanted
  QStringList sd;      // shown with "SD" chosen (only with the bar)
  QStringList hd;      // shown with "HD" chosen
};

TEST(MoviePurchaseButtons, FollowTheOptionTableAndTheBarFiltersThem) {
  // The order of keys in the JSON can't set the order of the buttons, because Qt's variant map
  // sorts its keys: OWN_HD would come first and RENT_SD last. The "four for sale" row expects RENT
  // SD, RENT HD, OWN SD, OWN HD all the same.
  const QList<Case> cases = {
      {"the HD copy owned: one Watch Now whatever the rest says",
       R"({"RENT_SD": {"salable": true, "price": 2.99}, "RENT_HD": {"salable": true, "price": 3.99},
           "OWN_SD": {"salable": false, "price": 9.99}, "OWN_HD": {"salable": false, "price": 12.99}})",
       {"Watch Now"}, false, {}, {}},
      {"the SD copy owned, the HD copy for sale: no SD rental",
       R"({"RENT_SD": {"salable": true, "price": 2.99}, "RENT_HD": {"salable": true, "price": 3.99},
           "OWN_SD": {"salable": false, "price": 9.99}, "OWN_HD": {"salable": true, "price": 12.99}})",
       {"RENT HD $3.99", "Watch Now", "OWN HD $12.99"}, true, {"Watch Now"},
       {"RENT HD $3.99", "Watch Now", "OWN HD $12.99"}},
      {"the SD copy owned and the HD rental running",
       R"({"RENT_HD": {"salable": false, "price": 3.99}, "OWN_SD": {"salable": false, "price": 9.99},
           "OWN_HD": {"salable": true, "price": 12.99}})",
       {"Watch Now", "Watch Now", "OWN HD $12.99"}, false, {}, {}},
      {"four for sale: SD first, then HD",
       R"({"OWN_HD": {"salable": true, "price": 12.99}, "RENT_SD": {"salable": true, "price": 2.99},
           "OWN_SD": {"salable": true, "price": 9.99}, "RENT_HD": {"salable": true, "price": 3.99}})",
       {"RENT SD $2.99", "RENT HD $3.99", "OWN SD $9.99", "OWN HD $12.99"}, true,
       {"RENT SD $2.99", "OWN SD $9.99"}, {"RENT HD $3.99", "OWN HD $12.99"}},
      {"fewer than two definitions named: a single button",
       R"({"RENT_SD": {"salable": true, "price": 4.5}})", {"RENT SD $4.50"}, false, {}, {}},
      {"fewer than two definitions named: one option besides Watch Now",
       R"({"RENT_SD": {"salable": false, "price": 4.99}, "OWN_SD": {"salable": true, "price": 11}})",
       {"Watch Now", "OWN SD $11.00"}, false, {}, {}},
      {"an HD copy without salable counts as owned",
       R"({"RENT_SD": {"salable": true, "price": 1}, "OWN_HD": {"price": 2}})", {"Watch Now"}, false, {}, {}},
      {"a salable that is no true sells nothing; keys without an object get no button",
       R"({"RENT_SD": {"salable": "yes", "price": 1}, "RENT_HD": null, "OWN_SD": 5,
           "OWN_HD": {"salable": true, "price": 2}})",
       {"Watch Now", "OWN HD $2.00"}, false, {}, {}},
      {"no options", R"({})", {}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QVariant parsed = options(c.options);
    // Malformed JSON parses to an invalid variant, so a typing mistake in a row stops here instead
    // of passing as "no options". The empty object is still valid.
    ASSERT_TRUE(parsed.isValid());
    const auto buttons = MoviePurchaseOptions::buttons(parsed);
    const QStringList labels = labelsOf(buttons);
    EXPECT_EQ(labels, c.labels);
    // The key ties a button to its option even when labels are equal, as with the two "Watch Now"
    // buttons of one row.
    for (const auto& b : buttons) {
      // Each button carries its own option object.
      EXPECT_EQ(b.option, parsed.toMap().value(b.key).toMap());
      EXPECT_EQ(b.sellable, b.label != "Watch Now");
    }
    // What counts is the number of labels naming a definition, not having both kinds. "RENT HD
    // $3.99" and "OWN HD $12.99" are two, so the bar is wanted; "OWN HD $12.99" beside two "Watch
    // Now" is one, so it isn't.
    EXPECT_EQ(MoviePurchaseOptions::wantsDefinitionBar(labels), c.bar);
    // Rows without the bar leave both lists empty, and comparing them would fail as the filter has
    // no part there.
    if (c.bar) {
      EXPECT_EQ(shownFor(labels, ""), c.sd);  // nothing chosen yet reads as SD
      EXPECT_EQ(shownFor(labels, "SD"), c.sd);
      EXPECT_EQ(shownFor(labels, "HD"), c.hd);
    }
  }
  // Input that isn't a map gives an empty list, even a string that spells a valid key.
  EXPECT_TRUE(MoviePurchaseOptions::buttons(QVariant()).isEmpty());
  EXPECT_TRUE(MoviePurchaseOptions::buttons(QVariant("RENT_SD")).isEmpty());
}

TEST(MoviePurchaseButtons, LabelsPricesAndCheckoutKinds) {
  // Prices get two decimals and are rounded, so 12.999 reads $13.00, and zero is still printed.
  EXPECT_EQ(MoviePurchaseOptions::purchaseLabel("RENT_SD", 4.5), "RENT SD $4.50");
  EXPECT_EQ(MoviePurchaseOptions::purchaseLabel("OWN_HD", 12.999), "OWN HD $13.00");
  EXPECT_EQ(MoviePurchaseOptions::purchaseLabel("OWN_HD", 0), "OWN HD $0.00");
  // The type is read from the label: "RENT" gives rentals, while "OWN" and "Watch Now" both give
  // movies.
  EXPECT_EQ(MoviePurchaseOptions::videoTypeFor("RENT HD $3.99"), AIRAppUtils::TYPE_RENTALS);
  EXPECT_EQ(MoviePurchaseOptions::videoTypeFor("OWN HD $3.99"), AIRAppUtils::TYPE_MOVIES);
  EXPECT_EQ(MoviePurchaseOptions::videoTypeFor("Watch Now"), AIRAppUtils::TYPE_MOVIES);
  // Two labels that name a definition are enough, in any case of letters.
  EXPECT_TRUE(MoviePurchaseOptions::wantsDefinitionBar({"Watch Now", "own sd", "Own Hd"}));
  // Only "OWN SD $1.00" names a definition here, one short of the two needed.
  EXPECT_FALSE(MoviePurchaseOptions::wantsDefinitionBar({"Watch Now", "Watch Now", "OWN SD $1.00"}));
}

}  // namespace

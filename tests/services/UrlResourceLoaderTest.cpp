/*
 * Checks that UrlResourceLoader answers a load with exactly one callback, either the bytes or a
 * failure text. The loading tests go through loadAndWait(), which gathers both kinds of callback
 * in a shared Outcomes and processes events until one arrives. The addresses cover HTTP from a
 * local shop, files on disk and a scheme that ends in a failure, and a raw server adds a body that
 * stops early. The last test pins the base class, whose load() throws.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "support/BackendShopFixture.h"
#include "services/UrlResourceLoader.h"
#include "support/RawHttpServer.h"

namespace {

// Counting both kinds together means that a total() of 1 rules out a success followed by a failure
// as well as a repeated callback.
struct Outcomes {
  QList<QByteArray> bytes;
  QStringList failures;
  int total() const { return int(bytes.size() + failures.size()); }
};

// The callbacks share ownership of the result, so one that comes after this function has returned
// still writes to a live object.
std::shared_ptr<Outcomes> loadAndWait(const QString& address) {
  auto out = std::make_shared<Outcomes>();
  {
    // The caller keeps no reference: the loader keeps itself alive.
    auto loader = std::make_shared<UrlResourceLoader>([out](const QByteArray& b) { out->bytes.append(b); },
                                                      [out](const QString& t) { out->failures.append(t); });
    loader->load(address);
  }
  // The result of the wait is not checked here; a caller sees a time-out as a total() of 0.
  waitUntil([out] { return out->total() > 0; });
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();  // a second outcome would show now
  return out;
}

TEST(UrlResourceLoader, ReportsExactlyOneOutcomeWithItsText) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  QTemporaryDir dir;
  const QString full = dir.filePath("clip.metadata");
  const QString empty = dir.filePath("empty.metadata");
  {
    // The enclosing block closes both files before any load, which flushes the text to disk.
    // Opening the second for writing is enough to create it with no content.
    QFile f(full);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("DRM-METADATA");
    QFile e(empty);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
  }
  const QString missing = QUrl::fromLocalFile(dir.filePath("none.metadata")).toString();
  const QString notFound = shop.baseUrl() + "/images/posters/none.png";
  // Percent signs of the address stay in the text as they were.
  const QString notFoundEncoded = shop.baseUrl() + "/images/posters/a%2Fb%201.png";

  // A file of zero length is expected to fail with "no response", not to succeed with no bytes.
  struct Case {
    QString address;
    QByteArray bytes;     // expected on success
    QString failure;      // expected failure text (prefix when endsWithAnything)
    // Set where more wording follows the prefix that is not pinned here; the test then asks only
    // that something does follow.
    bool prefixOnly;
  } cases[] = {
      {shop.baseUrl() + "/", "", {}, false},
      {QUrl::fromLocalFile(full).toString(), "DRM-METADATA", {}, false},
      {QUrl::fromLocalFile(empty).toString(), {}, "no response", false},
      {notFound, {}, "Get URL:" + notFound + " ,RC=404", false},
      {notFoundEncoded, {}, "Get URL:" + notFoundEncoded + " ,RC=404", false},
      {missing, {}, "Get URL:" + missing + ":", true},
      {"ftp://127.0.0.1/file", {}, "Exception: ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address.toStdString());
    const auto out = loadAndWait(c.address);
    ASSERT_EQ(out->total(), 1);
    if (c.failure.isEmpty()) {
      ASSERT_EQ(out->bytes.size(), 1);
      // Empty expected bytes on a success stand for the shop's front page, which is recognised by
      // a phrase instead of being compared whole.
      if (!c.bytes.isEmpty()) EXPECT_EQ(out->bytes.first(), c.bytes);
      else EXPECT_TRUE(out->bytes.first().contains("Local shop"));
    } else {
      ASSERT_EQ(out->failures.size(), 1);
      if (c.prefixOnly) {
        EXPECT_TRUE(out->failures.first().startsWith(c.failure)) << out->failures.first().toStdString();
        EXPECT_GT(out->failures.first().size(), c.failure.size());
      } else {
        EXPECT_EQ(out->failures.first(), c.failure);
      }
    }
  }
  // A GET with no headers of its own.
  for (const QByteArray& name : shop.requests().first().headerNames())
    EXPECT_FALSE(name.startsWith("X-Orvo") || name.startsWith("x-orvo") || name.startsWith("Orvo"));
}

TEST(UrlResourceLoader, ABodyCutShortIsAFailureNotTheFile) {
  // Announces 4096 bytes, sends the 8 of DRM-META and closes. The part that did arrive must not
  // reach the success callback, and the failure text has a colon after the address instead of the
  // RC form used for a status.
  RawHttpServer server(RawHttpServer::answer("DRM-META", 4096), RawHttpServer::After::Close);
  ASSERT_TRUE(server.listening());
  const QString address = server.baseUrl() + "/clip.metadata";
  const auto out = loadAndWait(address);
  ASSERT_EQ(out->total(), 1);
  EXPECT_TRUE(out->bytes.isEmpty());
  ASSERT_EQ(out->failures.size(), 1);
  EXPECT_TRUE(out->failures.first().startsWith("Get URL:" + address + ":")) << out->failures.first().toStdString();
}

TEST(UrlResourceLoader, TheAbstractLoaderMustBeOverridden) {
  ResourceLoader base;
  try {
    base.load("http://127.0.0.1/");
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    // Compared character by character, spelling included, so a change of wording in the loader has
    // to be made here too.
    EXPECT_STREQ(e.what(), "AbstractFileLoader.load() must be overidden");
  }
}

}  // namespace

/*
 * Checks the rules of the one shared ModelLocator: it cannot be constructed directly, its texts
 * tell null from empty, and a property announces a change only when its value really differs. A
 * change raises the property's own signal and the general propertyChange signal, which carries the
 * property's name. The object lives for the whole process and the tests do not reset it, so the
 * start values hold only if that test runs before the writing ones or in a process of its own.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include "services/QtPrinters.h"

#include <stdexcept>

#include "services/ModelLocator.h"

namespace {

TEST(ModelLocator, OneInstanceAndASecondConstructionRaises) {
  ModelLocator* model = ModelLocator::getInstance();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(ModelLocator::getInstance(), model);
  try {
    ModelLocator second;
    FAIL() << "second model made";
  } catch (const std::logic_error& e) {
    // The text is compared letter by letter, so the message in the class and this line must change
    // together.
    EXPECT_STREQ(e.what(), "ModelLocator can only be accessed through ModelLocaltor.instance");
  }
  // The failed construction must not have replaced or damaged the existing model.
  EXPECT_EQ(ModelLocator::getInstance(), model);
}

TEST(ModelLocator, ConstructionBeforeFirstUseAlsoRaises) {
  // The class's first use makes the model, so no direct construction ever
  // succeeds, not even the first one.
  EXPECT_THROW(ModelLocator direct, std::logic_error);
  EXPECT_NE(ModelLocator::getInstance(), nullptr);
}

TEST(ModelLocator, StartValues) {
  const ModelLocator* m = ModelLocator::getInstance();
  // Unset texts are null, not merely empty. Other code tells a signed-out user by this.
  EXPECT_TRUE(m->sessionID().isNull());
  EXPECT_FALSE(m->sessionObtainedDate().isValid());
  EXPECT_TRUE(m->domainID().isNull());
  EXPECT_EQ(m->userID(), 0);
  EXPECT_TRUE(m->username().isNull());
  EXPECT_TRUE(m->password().isNull());
  EXPECT_TRUE(m->deviceId().isNull());
  EXPECT_TRUE(m->browserArgs().isEmpty());
  EXPECT_FALSE(m->isRegisteredDevice());
  EXPECT_TRUE(m->requestedVideoDefinition().isNull());
  EXPECT_TRUE(m->genreArray().isEmpty());
  EXPECT_TRUE(m->selectedLocalFileSource().isNull());
}

TEST(ModelLocator, EveryFieldAnnouncesItsChangesOnce) {
  ModelLocator* m = ModelLocator::getInstance();
  QSignalSpy any(m, &ModelLocator::propertyChange);
  QSignalSpy session(m, &ModelLocator::sessionIDChanged);

  m->setSessionID("abc");
  m->setSessionID("abc");  // same value: nothing announced
  EXPECT_EQ(session.count(), 1);
  ASSERT_EQ(any.count(), 1);
  EXPECT_EQ(any.at(0).at(0).toString(), "sessionID");

  // Clearing to no value is a change, even from an empty text.
  QSignalSpy username(m, &ModelLocator::usernameChanged);
  ASSERT_TRUE(m->username().isNull());
  // Qt's == treats a null and an empty QString as equal, so the setter has to compare nullness as
  // well. Without that, neither this change nor the clearing below would be announced.
  m->setUsername("");
  EXPECT_EQ(username.count(), 1);
  EXPECT_FALSE(m->username().isNull());
  m->setUsername(QString());
  EXPECT_EQ(username.count(), 2);
  EXPECT_TRUE(m->username().isNull());

  // Every property is writable through the meta-object and announces under
  // its own name (the data binding's path).
  const QMetaObject* meta = m->metaObject();
  // Each value differs from what the model holds at this point, since writing an equal value would
  // announce nothing and fail the count below. A new property needs a value other than its start
  // value.
  const std::pair<const char*, QVariant> values[] = {
      {"sessionObtainedDate", QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)},
      {"domainID", QString("demo.localshop")},
      {"userID", 7},
      {"password", QString("secret")},
      {"deviceId", QString("DEV-1")},
      {"browserArgs", QVariantList{"a"}},
      {"isRegisteredDevice", true},
      {"requestedVideoDefinition", QString("hd720")},
      {"genreArray", QVariantList{QVariantMap{{"text", "Drama"}, {"value", "drama"}}}},
      {"selectedLocalFileSource", QString("file:///x")},
  };
  for (const auto& [name, value] : values) {
    SCOPED_TRACE(name);
    any.clear();
    // An unknown name gives index -1 and an invalid property, which the next check catches.
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    ASSERT_TRUE(property.isValid());
    ASSERT_TRUE(property.hasNotifySignal());
    ASSERT_TRUE(property.write(m, value));
    EXPECT_EQ(property.read(m), value);
    ASSERT_EQ(any.count(), 1);
    EXPECT_EQ(any.at(0).at(0).toString(), QString::fromUtf8(name));
  }
}

TEST(ModelLocator, ObserversRegisterAndLeave) {
  ModelLocator* m = ModelLocator::getInstance();
  // Holds only while no connection from an earlier test is left; the signal spies above end with
  // their test.
  EXPECT_FALSE(m->hasObservers());
  int seen = 0;
  const auto connection = QObject::connect(m, &ModelLocator::propertyChange, [&seen] { ++seen; });
  EXPECT_TRUE(m->hasObservers());
  m->setDeviceId("DEV-2");
  QObject::disconnect(connection);
  EXPECT_FALSE(m->hasObservers());
  // The value must differ from DEV-2. An equal one would announce nothing, and the count would
  // stay at 1 even with the observer still connected.
  m->setDeviceId("DEV-3");
  EXPECT_EQ(seen, 1);
}

TEST(ModelLocator, SignOutClearsUserAndSessionButKeepsTheDeviceId) {
  ModelLocator* m = ModelLocator::getInstance();
  m->setUsername("viewer@example.invalid");
  m->setPassword("pw");
  m->setSessionID("S1");
  m->setSessionObtainedDate(QDateTime::currentDateTimeUtc());
  m->setDeviceId("DEV-1");
  // What sign-out does with the model.
  m->setUsername(QString());
  m->setPassword(QString());
  m->setSessionID(QString());
  m->setSessionObtainedDate(QDateTime());
  EXPECT_TRUE(m->username().isNull());
  EXPECT_TRUE(m->password().isNull());
  EXPECT_TRUE(m->sessionID().isNull());
  EXPECT_FALSE(m->sessionObtainedDate().isValid());
  EXPECT_EQ(m->deviceId(), "DEV-1");
}

}  // namespace

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QLabel>

#include "framework/Skin.h"
#include "framework/SkinRegistry.h"
#include "framework/SkinnableComponent.h"
#include "framework/StyleSheet.h"

namespace {
// A host with a required label, an optional group and a dynamic button part.
class TestHost : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit TestHost(QString defaultSkin = {}) : m_default(std::move(defaultSkin)) {
    declareSkinPart("titleDisplay", true, &QLabel::staticMetaObject);
    declareSkinPart("iconHolder", false, &QWidget::staticMetaObject);
    declareDynamicSkinPart("button", &QLabel::staticMetaObject);
  }
  QStringList log;
  bool busy = false;
  QString getCurrentSkinState() const override { return busy ? "busy" : "normal"; }

 protected:
  QString defaultSkinClass() const override { return m_default; }
  void partAdded(const QString& name, QObject*) override { log << "added " + name; }
  void partRemoved(const QString& name, QObject*) override { log << "removed " + name; }

 private:
  QString m_default;
};

class FullSkin : public Skin {
  Q_OBJECT
 public:
  QStringList states;
  const QMetaObject* hostType() const override { return &TestHost::staticMetaObject; }

 protected:
  void createChildren() override {
    auto* title = new QLabel(this);
    title->setObjectName("titleDisplay");  // found by name
    addPart("iconHolder", new QWidget(this));
    addPartFactory("button", [] { return new QLabel; });
  }
  void commitCurrentState() override { states << currentState(); }
};

class NoOptionalSkin : public Skin {
  Q_OBJECT
 protected:
  void createChildren() override { addPart("titleDisplay", new QLabel(this)); }
};

class MissingRequiredSkin : public Skin {
  Q_OBJECT
 protected:
  void createChildren() override { addPart("iconHolder", new QWidget(this)); }
};

class WrongTypeSkin : public Skin {
  Q_OBJECT
 protected:
  void createChildren() override { addPart("titleDisplay", new QWidget(this)); }
};

class OtherHost : public SkinnableComponent {
  Q_OBJECT
};
class OtherHostSkin : public Skin {
  Q_OBJECT
 public:
  const QMetaObject* hostType() const override { return &OtherHost::staticMetaObject; }
};
}  // namespace

RYV_REGISTER_SKIN(FullSkin)
RYV_REGISTER_SKIN(NoOptionalSkin)
RYV_REGISTER_SKIN(MissingRequiredSkin)

struct SkinFixture : ::testing::Test {
  StyleSheet sheet;
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  void TearDown() override { StyleSheet::setInstance(nullptr); }
};
using SkinAttach = SkinFixture;

TEST_F(SkinAttach, RequiredPartsAreCheckedAndOptionalOnesLeftAlone) {
  TestHost host;
  EXPECT_TRUE(host.attachSkin(new FullSkin));
  EXPECT_EQ(host.log, (QStringList{"added titleDisplay", "added iconHolder"}));
  EXPECT_NE(host.part<QLabel>("titleDisplay"), nullptr);
  Skin* full = host.skin();

  // A skin lacking a required part is rejected and the attached skin stays.
  QString reported;
  QObject::connect(&host, &SkinnableComponent::skinRejected, [&](const QString& e) { reported = e; });
  EXPECT_FALSE(host.attachSkin(new MissingRequiredSkin));
  EXPECT_TRUE(host.skinError().contains("\"titleDisplay\"")) << host.skinError().toStdString();
  EXPECT_TRUE(host.skinError().contains("MissingRequiredSkin"));
  EXPECT_EQ(reported, host.skinError());
  EXPECT_EQ(host.skin(), full);
  // A part of the wrong type counts as missing.
  EXPECT_FALSE(host.attachSkin(new WrongTypeSkin));
  EXPECT_EQ(host.skin(), full);
  // A skin for another host type is refused.
  EXPECT_FALSE(host.attachSkin(new OtherHostSkin));
  EXPECT_TRUE(host.skinError().contains("OtherHost"));

  // Replacing the skin removes the old parts first; the missing optional part stays null.
  host.log.clear();
  EXPECT_TRUE(host.attachSkin(new NoOptionalSkin));
  EXPECT_EQ(host.log, (QStringList{"removed titleDisplay", "removed iconHolder", "added titleDisplay"}));
  EXPECT_EQ(host.skinPart("iconHolder"), nullptr);
  EXPECT_TRUE(host.skinError().isEmpty());
  host.log.clear();
  host.detachSkin();
  EXPECT_EQ(host.log, (QStringList{"removed titleDisplay"}));
  EXPECT_EQ(host.skin(), nullptr);
}

TEST_F(SkinAttach, DynamicPartsAndSkinStates) {
  TestHost host;
  auto* skin = new FullSkin;
  ASSERT_TRUE(host.attachSkin(skin));
  EXPECT_EQ(skin->states, QStringList{"normal"});
  host.initialize();
  host.busy = true;
  host.invalidateSkinState();
  EXPECT_EQ(skin->states.size(), 1);  // applied in the next commit pass
  host.validateNow();
  EXPECT_EQ(skin->states, (QStringList{"normal", "busy"}));
  EXPECT_EQ(skin->currentState(), "busy");

  host.log.clear();
  QObject* button = host.createDynamicPartInstance("button");
  ASSERT_NE(qobject_cast<QLabel*>(button), nullptr);
  QPointer<QObject> guard(button);
  host.removeDynamicPartInstance("button", button);
  EXPECT_EQ(host.log, (QStringList{"added button", "removed button"}));
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(host.createDynamicPartInstance("unknown"), nullptr);
}

TEST_F(SkinAttach, SkinClassStyleChoosesTheSkinAndTheDefaultOnlyWhenUnset) {
  EXPECT_TRUE(SkinRegistry::instance().contains("FullSkin"));
  EXPECT_TRUE(SkinRegistry::instance().contains("skin/pravone/FullSkin"));
  EXPECT_TRUE(SkinRegistry::instance().contains("ActionBarSkin"));  // registered by the library

  {  // No skinClass style: the component's default skin.
    TestHost host("NoOptionalSkin");
    host.initialize();
    EXPECT_NE(qobject_cast<NoOptionalSkin*>(host.skin()), nullptr);
    EXPECT_EQ(host.styles().className("skinClass"), "NoOptionalSkin");
  }
  sheet.loadString("TestHost { skinClass: FullSkin; }");
  {  // The style sheet's skin replaces the default.
    TestHost host("NoOptionalSkin");
    host.initialize();
    ASSERT_NE(qobject_cast<FullSkin*>(host.skin()), nullptr);
    // A new skinClass later attaches that skin.
    host.setStyle("skinClass", "NoOptionalSkin");
    EXPECT_EQ(qobject_cast<FullSkin*>(host.skin()), nullptr);
    EXPECT_NE(host.skin(), nullptr);
  }
  sheet.clear();
  sheet.loadString("TestHost { skinClass: MissingRequiredSkin; }");
  {  // A style naming a skin without the required part: rejected with the part named.
    TestHost host;
    host.initialize();
    EXPECT_EQ(host.skin(), nullptr);
    EXPECT_TRUE(host.skinError().contains("titleDisplay"));
  }
  {  // No default and no style: no skin, no error.
    sheet.clear();
    TestHost host;
    host.initialize();
    EXPECT_EQ(host.skin(), nullptr);
    EXPECT_TRUE(host.skinError().isEmpty());
  }
}

#include "SkinTest.moc"

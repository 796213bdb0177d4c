// The web view component reaches Qt WebEngine only through the web view
// module: this binary does not link the engine, so what the process maps
// shows when the module was loaded.
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "LocalShop.h"
#include "framework/CallLater.h"
#include "kit/MobileWebViewComponent.h"
#include "kit/WebViewModule.h"
#include "platform/ModuleLoader.h"

namespace {
constexpr int kLoadTimeoutMs = 15000;

QByteArray mappedFiles() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

TEST(WebViewModule, TheFirstNativeViewLoadsTheEngineAndShowsPagesAsBefore) {
  ASSERT_FALSE(mappedFiles().isEmpty());
  QWidget stage;
  stage.resize(640, 480);
  auto* web = new MobileWebViewComponent(&stage);
  web->setGeometry(20, 30, 400, 300);
  // A component that has made no native view yet holds nothing of the engine.
  EXPECT_EQ(web->webView(), nullptr);
  EXPECT_TRUE(web->location().isNull());
  EXPECT_FALSE(web->isHistoryBackEnabled());
  web->historyBack();
  web->stop();
  EXPECT_FALSE(mappedFiles().contains("libQt6WebEngine"));
  EXPECT_FALSE(mappedFiles().contains("libryvwebview"));
  EXPECT_FALSE(WebViewModule::isLoaded());

  stage.show();
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  QSignalSpy complete(web, &MobileWebViewComponent::complete);
  QSignalSpy changed(web, &MobileWebViewComponent::locationChange);
  QSignalSpy failed(web, &MobileWebViewComponent::error);
  const QString page = shop.baseUrl() + QStringLiteral("/");
  web->load(page);
  ASSERT_TRUE(complete.wait(kLoadTimeoutMs) || complete.count() > 0) << failed.value(0).value(0).toString().toStdString();

  const QByteArray mapped = mappedFiles();
  EXPECT_TRUE(mapped.contains("libQt6WebEngineCore"));
  EXPECT_TRUE(mapped.contains("libryvwebview"));
  EXPECT_TRUE(WebViewModule::isLoaded());
  EXPECT_TRUE(ModuleLoader::isLoaded(QLatin1String(WebViewModule::LIBRARY)));
  // The page is the component's as before: on the stage at its rectangle,
  // its address and title told through the component.
  ASSERT_NE(web->webView(), nullptr);
  EXPECT_TRUE(web->isWebViewOnStage());
  EXPECT_EQ(web->viewPort(), QRect(20, 30, 400, 300));
  EXPECT_EQ(web->location(), page);
  EXPECT_FALSE(changed.isEmpty());
  EXPECT_TRUE(failed.isEmpty());
  EXPECT_FALSE(web->title().isEmpty());

  // Text goes into the wrapper and loads in the same native view; its
  // history steps back to the shop's page.
  complete.clear();
  web->loadString(QStringLiteral("<title>Wrapped</title>Hello"));
  ASSERT_TRUE(complete.wait(kLoadTimeoutMs) || complete.count() > 0);
  EXPECT_EQ(web->title(), QStringLiteral("Wrapped"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return web->isHistoryBackEnabled(); }, kLoadTimeoutMs));
  complete.clear();
  web->historyBack();
  ASSERT_TRUE(complete.wait(kLoadTimeoutMs) || complete.count() > 0);
  EXPECT_EQ(web->location(), page);

  // A page that cannot load is the component's error.
  web->load(QStringLiteral("http://127.0.0.1:9/"));
  EXPECT_TRUE(failed.wait(kLoadTimeoutMs) || !failed.isEmpty());
  web->dispose();
  EXPECT_EQ(web->webView(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

/*
 * Moves a test viewer through the application's screens by acting on live widgets: bar entries,
 * catalogue tiles, purchase buttons, sign-in fields, web pages and the player. The small getters
 * look up the active screen by its type and give null or an empty result when another screen is
 * showing, so the waits can poll them while a screen is still opening. The moves build on those
 * getters and report a missing widget as a fatal test failure. Such a failure returns only from
 * the helper itself, so a caller that must stop has to check for it.
 */
#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "e2e/RoadFixture.h"
#include "kit/DynamicContentList.h"
#include "kit/MobileWebViewComponent.h"
#include "kit/PurchaseButton.h"
#include "platform/MediaContainer.h"
#include "platform/MediaElement.h"
#include "platform/MediaPlayer.h"
#include "platform/MediaPlayerState.h"
#include "player/OptimisedDRMMobilePlayer.h"
#include "player/OptimisedVideoPlayerControlBar.h"
#include "screens/Core_DefaultWebsite_ItemRender.h"
#include "screens/Core_DefaultWebsite_View.h"
#include "screens/Core_DetailView_Movie.h"
#include "screens/Core_MyAccount_LoginView.h"
#include "screens/Core_MyAccount_RegisterDeviceView.h"
#include "screens/Core_PlayerView.h"
#include "screens/Core_WebView.h"
#include "services/DigitalItemVO.h"
#include "shell/AIRAppUtils.h"
#include "shell/FlexibleMenu.h"
#include "shell/FlexibleMenuItem_Tablet.h"
#include "shell/FlexibleMenuItem_Mobile.h"
#include "shell/FlexibleSubMenuItemPopup.h"
#include "support/WebPageDom.h"

// The viewer's moves on the screens that the roads share.
class RoadSteps : public RoadFixture {
 protected:
  // Limits both the wait for a page and a single script call inside it.
  static constexpr int kPageGuardMs = 30000;

  // The demo clips' colours, by a title's id (scripts/make_demo_media.py).
  static QColor clipColour(int titleId) {
    static const QRgb colours[] = {0x2060C0, 0xC03020, 0x20A040, 0xC0A020, 0x8030B0, 0x20A0A0};
    // The id picks a colour by its remainder, so 1001 gives 1001 % 6 = 5 and the colour 0x20A0A0.
    // Ids must not be negative, or the index would be too. QColor ignores the missing alpha byte
    // and makes the colour opaque.
    return QColor(colours[titleId % 6]);
  }
  // Allows 24 steps of difference in each channel and ignores alpha: a green of 160 matches
  // anything from 136 to 184. One channel out of range is enough to fail.
  static bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
           std::abs(a.blue() - b.blue()) <= 24;
  }

  // The viewer signed in on an earlier run (the credentials in the encrypted store).
  void signedInOnAnEarlierRun(const char* user, const char* password) {
    // A fatal failure in an earlier helper does not stop the test body, so nothing is stored once
    // one has happened.
    if (HasFatalFailure()) return;
    AIRAppUtils::saveUserAuthentication(QString::fromLatin1(user), QString::fromLatin1(password));
  }
  // The shop's own file of a title's download in standard definition.
  QString servedDownload(const QString& vendorId) const {
    // One arg() call fills both %1 places with the vendor id. The canonical path is empty when the
    // file does not exist.
    return QFileInfo(mediaFolder + QStringLiteral("/media/%1/sd480/%1_sd480.mp4").arg(vendorId)).canonicalFilePath();
  }
  static QByteArray sha256(const QString& path) {
    QFile f(path);
    // An unreadable file gives an empty array, which cannot be mistaken for the digest of an empty
    // file, since that still has 64 hex digits.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
  }

  // The tablet bar: an entry, then an entry of its drop-down.
  void chooseFromBar(const QString& entry, const QString& subEntry) {
    auto* bar = dynamic_cast<FlexibleMenu*>(app->mainApplicationMenu());
    ASSERT_NE(bar, nullptr);
    FlexibleMenuItem_Tablet* top = nullptr;
    // The cast leaves top null when the matching entry is not a tablet item, and the check below
    // then reports the title.
    for (FlexibleMenuItem* e : bar->entries())
      if (e->record().title() == entry) top = qobject_cast<FlexibleMenuItem_Tablet*>(e);
    ASSERT_NE(top, nullptr) << entry.toStdString();
    tap(top);
    // The popup is tested for existence before visibility, because the wait may poll before the
    // tap has brought it up.
    ASSERT_TRUE(waitFor([&] { return top->subMenuItemsPopup() && top->subMenuItemsPopup()->isVisible(); }));
    for (FlexibleMenuItem_Mobile* e : top->subMenuItemsPopup()->entries())
      if (e->record().title() == subEntry) return tap(e);
    FAIL() << "no entry " << subEntry.toStdString();
  }

  // The catalogue list's tile of a title (scrolled into view).
  Core_DefaultWebsite_ItemRender* tileOf(int productId) {
    auto* list = screen<Core_DefaultWebsite_View>();
    if (!list || !list->itemList()) return nullptr;
    DynamicContentList* items = list->itemList();
    const QVariantList provider = list->dataProvider();
    for (int i = 0; i < provider.size(); ++i) {
      if (provider[i].value<DigitalItemPtr>()->productId() != productId) continue;
      // An item's place in the data provider is also its element index in the list. The list
      // scrolls and settles before the element is fetched, so the tile returned is one that can be
      // tapped.
      items->ensureIndexIsVisible(i);
      settle();
      return dynamic_cast<Core_DefaultWebsite_ItemRender*>(items->dataGroup()->getElementAt(i));
    }
    return nullptr;
  }
  // Zero stands both for an empty list and for another active screen, so waiting for a positive
  // count covers the screen's opening and its data's arrival.
  int listed() const {
    auto* list = screen<Core_DefaultWebsite_View>();
    return list ? int(list->dataProvider().size()) : 0;
  }
  QStringList listedTitles() const {
    QStringList titles;
    if (auto* list = screen<Core_DefaultWebsite_View>())
      for (const QVariant& v : list->dataProvider()) titles << v.value<DigitalItemPtr>()->title();
    return titles;
  }
  void openDetailsFromList(int productId) {
    ASSERT_TRUE(waitFor([&] { return listed() > 0; })) << activeClass().toStdString();
    Core_DefaultWebsite_ItemRender* tile = tileOf(productId);
    ASSERT_NE(tile, nullptr) << "no tile of " << productId;
    tap(tile->renderHitArea());
    ASSERT_TRUE(waitForView(QStringLiteral("movieDetailsView")));
  }
  Core_DetailView_Movie* details() const { return screen<Core_DetailView_Movie>(); }
  // Visibility is judged relative to the details screen, so a button hidden within it is left out
  // even though purchaseButtons() still holds it.
  QStringList purchaseLabels() const {
    QStringList labels;
    if (details())
      for (PurchaseButton* b : details()->purchaseButtons())
        if (b->isVisibleTo(details())) labels << b->label();
    return labels;
  }
  // The label must match in full; callers take it from purchaseLabels() or from a constant.
  void pressPurchase(const QString& label) {
    ASSERT_NE(details(), nullptr);
    for (PurchaseButton* b : details()->purchaseButtons())
      if (b->label() == label) return tap(b);
    FAIL() << "no button " << label.toStdString() << " among " << purchaseLabels().join(", ").toStdString();
  }
  // The title comes from the active view's data under "info". Without an active view, or without
  // that entry, the pointer is null.
  DigitalItemPtr shownTitle() const {
    return active() ? active()->data()->value(QStringLiteral("info")).value<DigitalItemPtr>() : DigitalItemPtr();
  }

  void signIn(const QString& user, const QString& password) {
    auto* login = screen<Core_MyAccount_LoginView>();
    ASSERT_NE(login, nullptr) << activeClass().toStdString();
    type(login->usernameTextInput(), user);
    type(login->passwordTextInput(), password);
    tap(login->loginButton());
  }
  void registerDevice(const QString& name) {
    auto* registration = screen<Core_MyAccount_RegisterDeviceView>();
    ASSERT_NE(registration, nullptr) << activeClass().toStdString();
    type(registration->deviceNameTextInput(), name);
    tap(registration->registerBtn());
  }

  // The web page screen's page, read and driven through its DOM.
  MobileWebViewComponent* web() const {
    auto* page = screen<Core_WebView>();
    return page ? page->webViewUI() : nullptr;
  }
  QVariant js(const QString& script) { return WebPageDom::run(web(), script, kPageGuardMs); }
  bool waitForPage(const QString& path) {
    return waitFor(
        [&] {
          // Only the path is compared, so host, port and query do not matter. The script runs once
          // the path matches, and "complete" is needed because the address can change before the
          // elements that later scripts look for exist.
          return web() && QUrl(web()->location()).path() == path &&
                 js(QStringLiteral("document.readyState")).toString() == QLatin1String("complete");
        },
        kPageGuardMs);
  }
  QString pageText(const char* id) { return js(WebPageDom::textScript(id)).toString(); }
  void follow(const char* linkId) { ASSERT_TRUE(js(WebPageDom::followScript(linkId)).toBool()) << linkId; }
  // Fills the form's fields as a viewer types them, then sends it.
  void submitForm(const char* formId, const QVariantMap& fields) {
    ASSERT_TRUE(js(WebPageDom::submitScript(formId, fields)).toBool()) << formId;
  }

  // The player and what it shows.
  OptimisedDRMMobilePlayer* player() const {
    auto* p = screen<Core_PlayerView>();
    return p ? p->player() : nullptr;
  }
  bool plays(int guardMs = 20000) {
    return waitFor(
        [&] {
          OptimisedDRMMobilePlayer* p = player();
          MediaElement* e = p && p->mediaPlayer() ? p->mediaPlayer()->media() : nullptr;
          // A playing state alone does not show that pictures arrive, so more than five frames
          // must have come as well.
          return e && e->frameNumber() > 5 && p->mediaPlayer()->state() == MediaPlayerState::Playing;
        },
        guardMs);
  }
  // The colour inside the video's picture, away from its caption and the busy overlay's loader.
  QColor videoColour() {
    // Call this after plays() has succeeded, since the player and its media are used without a
    // null check.
    settle();
    MediaContainer* surface = player()->mediaContainer();
    const QRect picture = surface->pictureRect(player()->mediaPlayer()->media());
    // The sample lies a quarter in from the left and a third down: a picture at left 0, top 100,
    // sized 400 by 300, is read at (100, 200).
    return app->grab().toImage().pixelColor(picture.left() + picture.width() / 4,
                                            picture.top() + picture.height() / 3);
  }
};

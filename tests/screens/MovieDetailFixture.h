#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "support/AlertAnswers.h"
#include "framework/Button.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/PurchaseButton.h"
#include "screens/Core_DetailView_Movie.h"
#include "services/DataService.h"
#include "shell/MobileDataService.h"
#include "shell/PlaceholderScreen.h"
#include "shell/ScreenRegistry.h"
#include "services/ModelLocator.h"
#include "services/ServiceError.h"
#include "shell/AIRAppUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"
#include "support/ApplicationShopFixture.h"

// The application against the local shop, opening movies' detail screens
// from the shop's product details as the catalogue does.
class MovieDetailFixture : public ApplicationShopFixture {
 protected:
  static constexpr const char* kViewer = "viewer@localshop.test";
  static constexpr const char* kViewerPassword = "demo-password-1";

  void start(bool asPhone = false) {
    phone = asPhone;
    // Watch Now is followed up to the player screen, not into playback.
    ScreenRegistry::registerScreen("Core_PlayerView", [] { return new PlaceholderScreen("Core_PlayerView"); });
    startApplication();
    answerConnectivity();
  }
  // Signs in as the shop's account (its sessions come with the next call); "" signs out.
  static void signIn(const QString& user, const QString& password) {
    ModelLocator* model = ModelLocator::getInstance();
    model->setUsername(user.isEmpty() ? QString() : user);
    model->setPassword(user.isEmpty() ? QString() : password);
    model->setDeviceId(QStringLiteral("0F0E0D0C-0B0A-0908-0706-050403020100"));
  }
  // The product details of a title as the record the catalogue pushes.
  DigitalItemPtr fetch(int productId) {
    QJsonObject answer;
    bool done = false;
    MobileDataService::callAjaxService(
        DataService::API_PRODUCT_DETAILS,
        [&](const QJsonValue& data) {
          answer = data.toObject();
          done = true;
        },
        [&](const ServiceError&) { done = true; }, {{QStringLiteral("productID"), productId}},
        !AIRAppUtils::isValidLoggedInUser());
    EXPECT_TRUE(waitUntil([&] { return done; }));
    settle();
    return AIRAppUtils::convertToDigitalItem(answer);
  }
  Core_DetailView_Movie* open(const QVariant& info) {
    ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS, ViewData::create({{"info", info}}));
    settle();
    return dynamic_cast<Core_DetailView_Movie*>(active());
  }
  Core_DetailView_Movie* open(const DigitalItemPtr& item) { return open(QVariant::fromValue(item)); }
  Core_DetailView_Movie* openMovie(int productId) { return open(fetch(productId)); }

  static QStringList labelsOf(const Core_DetailView_Movie* screen, bool shownOnly = false) {
    QStringList labels;
    for (PurchaseButton* b : screen->purchaseButtons())
      if (!shownOnly || b->isVisibleTo(screen)) labels << b->label();
    return labels;
  }
  static PurchaseButton* buttonLabelled(const Core_DetailView_Movie* screen, const QString& label) {
    for (PurchaseButton* b : screen->purchaseButtons())
      if (b->label() == label) return b;
    return nullptr;
  }
  // Taps the showing alert's button with this label.
  static void choose(const QString& label) { AlertAnswers::choose(label); }
  static QString alertMessage() { return AlertAnswers::message(); }
  DigitalItemPtr playedTitle() const {
    return active() ? qvariant_cast<DigitalItemPtr>(active()->data()->value(ViewController::KEY_VIDEO_DATA))
                    : DigitalItemPtr();
  }
};

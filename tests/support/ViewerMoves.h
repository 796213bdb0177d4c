#pragma once

#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/ExtendedStyleableStageText.h"
#include "kit/TextInput.h"
#include "platform/NativeTextField.h"
#include "services/DataService.h"
#include "services/DigitalItemVO.h"
#include "services/ServiceError.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileDataService.h"
#include "support/BackendShopFixture.h"

// What a viewer does on the application's screens, for the fixtures that
// drive them.
namespace ViewerMoves {

// The showing alert's button with this label, or null.
inline Button* alertButton(const QString& label) {
  if (!CustomAlert::isShowing()) return nullptr;
  for (Button* b : CustomAlert::view()->buttonControls())
    if (b->label() == label) return b;
  return nullptr;
}

// Types into the input's native field (the caller settles before and after).
inline void typeInto(TextInput* input, const QString& text) {
  ASSERT_NE(input, nullptr);
  NativeTextField* field = input->textDisplay() ? input->textDisplay()->stageText() : nullptr;
  ASSERT_NE(field, nullptr) << "no native field";
  QTest::keyClicks(field->editor(), text);
}

// The product details of a title as the record the catalogue pushes
// (asked without a session when nobody is signed in).
inline DigitalItemPtr fetchTitle(int productId, const std::function<void()>& settle,
                                 int videoType = AIRAppUtils::TYPE_TRAILER) {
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
  return AIRAppUtils::convertToDigitalItem(answer, videoType);
}

}  // namespace ViewerMoves

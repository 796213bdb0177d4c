#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "framework/LayerHost.h"
#include "kit/CustomAlert.h"
#include "kit/IconLabel.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"
#include "shell/NavigationFixture.h"

// Shared by the picker's tests in tests/kit and its skin's in tests/skins.

// The application on the stage (its home screen holds the back key at
// priority 1) and a picker added as the cast device search adds it: the whole
// application, the vertical layout, at the picker depth. The product style
// sheet gives the picker its skin.
class OptionPicker : public NavigationFixture {
 protected:
  void SetUp() override { startApplication(false); }
  void TearDown() override {
    if (picker) delete picker.data();
    NavigationFixture::TearDown();
  }

  OnLoadMultipleOptionsAlertView* open(const QList<CustomAlertButton>& known = {}, int delay = 30000) {
    picker = new OnLoadMultipleOptionsAlertView;
    picker->setTitle(QStringLiteral("Select a device"));
    picker->setMessage(QStringLiteral("Please select the device to connect"));
    if (!known.isEmpty()) picker->setButtons(known);
    picker->setLayoutType(CustomAlert::LAYOUT_VERTICAL);
    picker->setTimeOutDelay(delay);
    picker->setLoadingMessage(QStringLiteral("Searching for devices..."));
    picker->registerTimeOutHandler([this] { ++timeOuts; });
    QObject::connect(picker, &CustomAlert_View::closeCustomAlertEvent, picker,
                     [this](const CustomAlertEvent& e) { closes << e.value(); });
    app->layers()->addLayer(picker, LayerHost::PickerDepth);
    picker->initialize();
    settle();
    return picker;
  }

  QList<Button*> options() const { return picker->buttonControls(); }
  QString styleNameOf(Button* b) const { return b->styleName(); }
  IconLabel* spinner() const { return picker->part<IconLabel>(QStringLiteral("messageIconLabel")); }
  QLabel* messageLabel() const { return picker->part<QLabel>(QStringLiteral("messageLb")); }
  bool pickerShows() const { return picker && app->layers()->contains(picker); }

  QPointer<OnLoadMultipleOptionsAlertView> picker;
  int timeOuts = 0;
  QVariantList closes;
};


#pragma once

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/FakeScheduler.h"
#include "framework/LayerHost.h"
#include "framework/StyleSheet.h"
#include "kit/TransitionLoadingPopup.h"
#include "support/TestEnvironment.h"

// Shared by the popup's tests in tests/kit and its skin's in tests/skins.

// Three step icons, a delay of 500 and an end icon, with the product skin.
inline const char* kRules =
    "TransitionLoadingPopup { skinClass: Skin_TransitionLoadingPopup; transitionDelay: 500;"
    " transitionIconStep1: 'icons/step1.svg'; transitionIconStep2: 'icons/step2.svg';"
    " transitionIconStep3: 'icons/step3.svg'; transitionEndIcon: 'icons/done.svg'; }";

// Step icons on disk for the screenshots: three arcs turning, and a full ring.
inline QString writeIcon(const QString& name, const QString& body) {
  const QString path = TestEnvironment::home() + "/" + name;
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' "
                            "viewBox='0 0 48 48'>%1</svg>")
                 .arg(body)
                 .toUtf8());
  return path;
}

inline QString screenshotRules() {
  const QString arc = QStringLiteral(
      "<circle cx='24' cy='24' r='18' fill='none' stroke='#444444' stroke-width='5'/>"
      "<path d='%1' fill='none' stroke='#2fa8ff' stroke-width='5' stroke-linecap='round'/>");
  const QString s1 = writeIcon("step1.svg", arc.arg("M24 6 A18 18 0 0 1 42 24"));
  const QString s2 = writeIcon("step2.svg", arc.arg("M42 24 A18 18 0 0 1 24 42"));
  const QString s3 = writeIcon("step3.svg", arc.arg("M24 42 A18 18 0 0 1 6 24"));
  const QString done = writeIcon(
      "done.svg", "<circle cx='24' cy='24' r='18' fill='none' stroke='#2fa8ff' stroke-width='5'/>");
  return QStringLiteral(
             "TransitionLoadingPopup { skinClass: Skin_TransitionLoadingPopup; transitionIconStep1: '%1';"
             " transitionIconStep2: '%2'; transitionIconStep3: '%3'; transitionEndIcon: '%4'; }")
      .arg(s1, s2, s3, done);
}

// The connecting popup as the cast button opens it: on the application root
// of a form's size at the picker depth, with the fake timer service and a
// style sheet of the test's own.
class TransitionPopup : public ::testing::Test {
 protected:
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  void TearDown() override {
    delete popup.data();
    root.reset();
    StyleSheet::setInstance(nullptr);
  }

  TransitionLoadingPopup* open(const QString& rules = QString::fromLatin1(kRules), QSize app = {480, 800},
                               bool autoAnimating = true) {
    EXPECT_TRUE(sheet.loadString(rules)) << sheet.errors().join("; ").toStdString();
    root = std::make_unique<ApplicationRoot>();
    root->resize(app);
    root->show();
    popup = new TransitionLoadingPopup(autoAnimating);
    popup->setTitle("Connecting in progress...");
    popup->setCompleteTitle("Successfully connected");
    popup->setMessage("Please select ALLOW option from the Smart TV if required to open connection.");
    root->layers()->addLayer(popup, LayerHost::PickerDepth);
    popup->initialize();
    CallLater::flush();
    return popup;
  }
  QLabel* titleLabel() const { return popup->part<QLabel>("titleLabel"); }

  FakeScheduler scheduler;
  StyleSheet sheet;
  std::unique_ptr<ApplicationRoot> root;
  QPointer<TransitionLoadingPopup> popup;
};


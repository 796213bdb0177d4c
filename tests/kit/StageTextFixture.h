#pragma once

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/Component.h"
#include "framework/FakeScheduler.h"
#include "kit/ExtendedStyleableStageText.h"
#include "kit/StageTextPool.h"
#include "platform/NativeTextField.h"

// An application root with a group at (40, 50) holding one single-line text
// input at (10, 20), 200 x 30, shown and settled (its field completed and
// shown). Time runs on a fake scheduler.
// Lets the commit pass, the field's completion and the next frame run, and
// deferred deletions (a faded picture is deleted later).
inline void settleStage() {
  for (int i = 0; i < 3; ++i) {
    CallLater::flushAll();
    QCoreApplication::processEvents();
  }
  CallLater::flushAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class StageTextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    StageTextPool::clear();
    NativeTextField::setReportsCompletion(true);
    root = std::make_unique<ApplicationRoot>();
    root->resize(480, 320);
    group = new Component(root.get());
    group->setGeometry(40, 50, 300, 100);
    input = new ExtendedStyleableStageText(false, group);
    input->move(10, 20);
    input->setActualSize(200, 30);
    root->show();
    QApplication::setActiveWindow(root.get());
    settle();
  }
  void TearDown() override {
    root.reset();
    StageTextPool::clear();
    NativeTextField::setReportsCompletion(true);
    ExtendedStyleableStageText::readPlatformFlags();
  }

  static void settle() { settleStage(); }

  NativeTextField* field() const { return input->stageText(); }
  bool fieldShows() const { return field() && field()->visible() && field()->stage(); }

  FakeScheduler scheduler;
  std::unique_ptr<ApplicationRoot> root;
  Component* group = nullptr;
  ExtendedStyleableStageText* input = nullptr;
};

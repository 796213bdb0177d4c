#pragma once

#include <QString>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"

// The showing alert, as a viewer sees and answers it.
namespace AlertAnswers {

inline QString message() { return CustomAlert::view() ? CustomAlert::view()->message() : QString(); }

// Taps the showing alert's button with this label (a test failure without one).
inline void choose(const QString& label) {
  ASSERT_NE(CustomAlert::view(), nullptr);
  for (Button* button : CustomAlert::view()->buttonControls())
    if (button->label() == label) {
      button->click();
      return;
    }
  FAIL() << "no button " << label.toStdString();
}

}  // namespace AlertAnswers

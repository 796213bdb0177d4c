#pragma once

#include "framework/Skin.h"

class QLabel;

// The default skin of ActionBar: one row, navigation group at the left, action
// group at the right, the title between them (centred over the bar when the
// host's style titleAlign is "center"). Host styles: backgroundColor
// (0x222222), backgroundAlpha (1), color (0xFFFFFF), fontSize (20),
// paddingLeft / paddingRight (0), gap between content widgets (0).
class ActionBarSkin : public Skin {
  Q_OBJECT
 public:
  explicit ActionBarSkin(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

 protected:
  void createChildren() override;
  void commitCurrentState() override;
  void measure() override;
  void updateDisplayList(int width, int height) override;
  void paintEvent(QPaintEvent* e) override;

  QWidget* m_navigationGroup = nullptr;
  QWidget* m_titleGroup = nullptr;
  QWidget* m_actionGroup = nullptr;
  QLabel* m_titleDisplay = nullptr;
};

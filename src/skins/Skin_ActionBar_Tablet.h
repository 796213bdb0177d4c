#pragma once

#include "framework/ActionBarSkin.h"

class FilledRect;

// The tablet action bar: the framework's action-bar skin with a border line
// along its bottom, left out only when the host's borderVisible is set and
// false; its background drawing does nothing, so what lies behind shows.
class Skin_ActionBar_Tablet : public ActionBarSkin {
  Q_OBJECT
 public:
  static constexpr int BORDER_HEIGHT = 1;

  explicit Skin_ActionBar_Tablet(QWidget* parent = nullptr);
  FilledRect* border() const { return m_border; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeBorder();
  FilledRect* m_border = nullptr;
};

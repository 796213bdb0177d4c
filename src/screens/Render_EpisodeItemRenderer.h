#pragma once

#include "screens/Core_EpisodeItemRenderer.h"

class QHBoxLayout;

// The look of an episode row: the title, then the progress view while the
// episode downloads, then the buttons, all in one row (hozLayout), and a
// separator line under it. On phones the row is as wide as its list.
//
// Styles: renderPadding (top, right, bottom, left: hozLayout's paddings),
// buttonControlPadding (the gap of the row and of the buttons), rowHeight
// (the row's height, 64 when unset), titleColor, titleFontSize.
class Render_EpisodeItemRenderer : public Core_EpisodeItemRenderer {
  Q_OBJECT
 public:
  explicit Render_EpisodeItemRenderer(QWidget* parent = nullptr);

  QHBoxLayout* hozLayout() const { return m_hozLayout; }
  QHBoxLayout* buttonHozLayout() const { return m_buttonHozLayout; }
  QSize sizeHint() const override;

 protected:
  void createChildren() override;

 private:
  QHBoxLayout* m_hozLayout = nullptr;
  QHBoxLayout* m_buttonHozLayout = nullptr;
  int m_rowHeight = 64;
};

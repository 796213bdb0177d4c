#pragma once

#include "skins/Skin_ActionBar_Tablet.h"

// The phone action bar, two rows: navigation and action groups on the first
// (height R = contentGroupsHeight - paddingTop when that style is above 0,
// else the height between the top and bottom paddings), the title text under
// a separator line on the second. The separator (hasSeparatorLine,
// separatorLineHeight, separatorLineColor) is read once; the paddings,
// contentGroupsHeight and titleAlign at each layout; the shown groups follow
// the host's state name ("titleContent", "Navigation", "Action"). The title's
// own paddings are the host's titlePaddingLeft and titlePaddingRight.
class Skin_ActionBar_Mobile : public Skin_ActionBar_Tablet {
  Q_OBJECT
 public:
  explicit Skin_ActionBar_Mobile(QWidget* parent = nullptr);

  bool hasSeparatorLine() const { return m_hasSeparatorLine; }
  int separatorLineHeight() const { return m_separatorLineHeight; }
  QColor separatorLineColor() const { return QColor(QRgb(m_separatorLineColor)); }
  bool showsTitleContent() const { return m_titleContentShown; }
  bool showsNavigation() const { return m_navigationShown; }
  bool showsAction() const { return m_actionShown; }
  double separatorLineY() const { return m_separatorLineY; }

 protected:
  void createChildren() override;
  void commitCurrentState() override;
  void updateDisplayList(int width, int height) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_hasSeparatorLine = false;
  int m_separatorLineHeight = 0;
  quint32 m_separatorLineColor = 0;
  bool m_titleContentShown = false;
  bool m_navigationShown = false;
  bool m_actionShown = false;
  double m_separatorLineY = 0;
};

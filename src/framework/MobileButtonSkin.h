#pragma once

#include <QString>

#include "framework/MobileButtonSkinBase.h"

// The plain skin of buttons (the default skin of Button and its toggle
// forms): MobileButtonSkinBase with two border faces, the released face in
// every state but "down" and the pressed face in "down", drawn over the
// whole button above the base's background fill. A face is a resource (SVG
// or bitmap) drawn stretched; without one the face is a plain rounded border
// (lighter when released, darker when pressed). Product skins replace the
// faces and may turn the fill off.
class MobileButtonSkin : public MobileButtonSkinBase {
  Q_OBJECT
 public:
  explicit MobileButtonSkin(QWidget* parent = nullptr);

  QString upFace() const { return m_upFace; }
  void setUpFace(const QString& source);
  QString downFace() const { return m_downFace; }
  void setDownFace(const QString& source);
  // The face that the current state shows.
  QString currentFace() const { return isDownState() ? m_downFace : m_upFace; }
  bool fillsBackground() const { return m_fill; }
  void setFillsBackground(bool on);

 protected:
  void drawBackground(QPainter& painter, int width, int height) override;

 private:
  QString m_upFace;
  QString m_downFace;
  bool m_fill = true;
};

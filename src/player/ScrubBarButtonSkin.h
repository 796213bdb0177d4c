#pragma once

#include <QColor>

#include "framework/Skin.h"

// The base of the track and thumb skins: a button skin of a fixed size
// with the states up, over, down and disabled, none of which changes the
// look; chromeColor() is the host's tint ("chromeColor", else the skin's).
class ScrubBarButtonSkin : public Skin {
  Q_OBJECT
 public:
  ScrubBarButtonSkin(const QSize& size, const QColor& chrome, QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  QStringList states() const override;
  QColor chromeColor() const;

 private:
  QColor m_chrome;
};

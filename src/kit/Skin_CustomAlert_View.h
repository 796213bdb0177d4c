#pragma once

#include <QColor>
#include <QMargins>
#include <QPointer>

#include "framework/Skin.h"

class QFrame;
class QGraphicsDropShadowEffect;
class QLabel;

// The alert view's own skin: it fills its host (which fills the
// application), dims everything beneath with a background rectangle and
// centres the box contentWrapper (titleLb, messageLb, buttonWrapper) with a
// glow, glowShadow. On an application narrower than 700 the box is at most
// the application's width minus 40.
class Skin_CustomAlert_View : public Skin {
  Q_OBJECT
 public:
  // The colours and sizes a skin of this form draws with.
  struct Look {
    QColor dim{0, 0, 0, 128};  // the background rectangle over the application
    QColor box{255, 255, 255};
    QColor boxBorder{200, 200, 200};
    QColor title{32, 32, 32};
    QColor message{48, 48, 48};
    QColor glow{0, 0, 0, 160};
    int radius = 6;
    int titleSize = 16;
    int messageSize = 14;
    QMargins padding{24, 18, 24, 18};
    int spacing = 14;
    int glowBlur = 18;
    Qt::Alignment textAlign = Qt::AlignCenter;
  };

  explicit Skin_CustomAlert_View(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  QFrame* contentWrapper() const { return m_contentWrapper; }
  QGraphicsDropShadowEffect* glowShadow() const { return m_glowShadow; }

 protected:
  Skin_CustomAlert_View(const Look& look, QWidget* parent);
  void createChildren() override;
  void childrenCreated() override;
  void paintEvent(QPaintEvent* e) override;

 private:
  Look m_look;
  QFrame* m_contentWrapper = nullptr;
  QGraphicsDropShadowEffect* m_glowShadow = nullptr;
};

#pragma once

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
  explicit Skin_CustomAlert_View(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  QFrame* contentWrapper() const { return m_contentWrapper; }
  QGraphicsDropShadowEffect* glowShadow() const { return m_glowShadow; }

 protected:
  void createChildren() override;
  void childrenCreated() override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QFrame* m_contentWrapper = nullptr;
  QGraphicsDropShadowEffect* m_glowShadow = nullptr;
};

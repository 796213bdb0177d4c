#pragma once

#include "framework/Skin.h"

class FilledRect;

// The phone checkout's completion panel (a SkinnableContainer): one rounded
// rectangle "background" behind the content group "contentGroup"; its fill
// is the host's style "backgroundColor", its border "borderColor". States
// "disabled" (the start) and "normal" look the same.
class Skin_MobileCompletePaymentPopup : public Skin {
  Q_OBJECT
 public:
  static constexpr int CORNER_RADIUS = 8;

  explicit Skin_MobileCompletePaymentPopup(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  QStringList states() const override { return {QStringLiteral("disabled"), QStringLiteral("normal")}; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  FilledRect* background() const { return m_background; }
  QWidget* contentGroup() const { return m_contentGroup; }

 protected:
  void createChildren() override;
  void hostStyleChanged(const QString& key) override;
  void updateDisplayList(int width, int height) override;

 private:
  void applyColours();

  FilledRect* m_background = nullptr;
  QWidget* m_contentGroup = nullptr;
};

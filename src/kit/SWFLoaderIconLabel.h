#pragma once

#include <QPointer>

#include "kit/IconLabel.h"

#include "kit/MovieLoader.h"

// An icon label whose animation is an embedded movie instead of a turning
// icon. Adds the required skin part swfHolder (a MovieLoader) whose source is
// the style loadingIcon and which is visible only while the label animates.
class SWFLoaderIconLabel : public IconLabel {
  Q_OBJECT
 public:
  explicit SWFLoaderIconLabel(QWidget* parent = nullptr);

  bool isAnimating() const override { return m_animating; }
  MovieLoader* swfHolder() const { return m_swfHolder; }

 protected:
  void childrenCreated() override;
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  void startAnimation() override;
  void stopAnimation() override;

 private:
  QPointer<MovieLoader> m_swfHolder;
  bool m_animating = false;
};

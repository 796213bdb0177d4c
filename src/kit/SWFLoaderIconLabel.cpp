/*
 * Puts a movie in place of the label's icon while the label animates. The flag m_animating is kept
 * apart from the skin, so a start that comes before swfHolder exists is remembered: partAdded()
 * gives the new part its visibility from the flag, and childrenCreated() gives it its movie.
 */
#include "kit/SWFLoaderIconLabel.h"

#include "kit/MovieLoader.h"

SWFLoaderIconLabel::SWFLoaderIconLabel(QWidget* parent) : IconLabel(parent) {
  declareSkinPart(QStringLiteral("swfHolder"), true, &MovieLoader::staticMetaObject);
}

void SWFLoaderIconLabel::partAdded(const QString& name, QObject* instance) {
  IconLabel::partAdded(name, instance);
  if (name == QLatin1String("swfHolder")) {
    m_swfHolder = static_cast<MovieLoader*>(instance);
    m_swfHolder->setVisibleAndIncluded(m_animating);
  }
}

void SWFLoaderIconLabel::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("swfHolder")) m_swfHolder = nullptr;
  IconLabel::partRemoved(name, instance);
}

void SWFLoaderIconLabel::childrenCreated() {
  IconLabel::childrenCreated();
  const QString movie = styles().className(QStringLiteral("loadingIcon"));
  // With no loadingIcon style the holder keeps the source it already has.
  if (m_swfHolder && !movie.isEmpty()) m_swfHolder->setSource(movie);
}

void SWFLoaderIconLabel::startAnimation() {
  // The movie plays by itself while it is visible; the icon is not changed.
  m_animating = true;
  if (m_swfHolder) m_swfHolder->setVisibleAndIncluded(true);
  if (iconElement()) iconElement()->setVisible(false);
}

void SWFLoaderIconLabel::stopAnimation() {
  m_animating = false;
  if (m_swfHolder) m_swfHolder->setVisibleAndIncluded(false);
  if (iconElement()) iconElement()->setVisible(true);
}

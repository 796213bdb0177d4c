/*
 * Dresses what IconLabelSkinBase builds as a dark, rounded, glowing box and adds a movie to its
 * column. createChildren sets the default look; childrenCreated runs the host label's styles over
 * it, so the defaults remain wherever a style is 0. Both registered names lead to the same
 * factory.
 */
#include "kit/Skin_ProcessIndicatorView_Loader.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "kit/MovieLoader.h"
#include "kit/SWFLoaderIconLabel.h"

// The kit's loader skin; the product skin of the same simple name is told
// apart by its folder.
namespace {
QObject* makeSkin() { return new Skin_ProcessIndicatorView_Loader; }
const SkinRegistry::Registrar kRegistrar("Skin_ProcessIndicatorView_Loader", makeSkin);
const SkinRegistry::Registrar kRegistrarByFolder("skin/ProcessIndicatorView/Skin_ProcessIndicatorView_Loader", makeSkin);

IconLabelSkinBase::Form loaderForm() {
  IconLabelSkinBase::Form f;
  f.direction = QBoxLayout::TopToBottom;
  // The code below relies on the background rectangle that this asks the base for.
  f.withBackground = true;
  f.padding = QMargins(16, 14, 16, 14);
  f.gap = 8;
  return f;
}
}  // namespace

Skin_ProcessIndicatorView_Loader::Skin_ProcessIndicatorView_Loader(QWidget* parent)
    : IconLabelSkinBase(loaderForm(), parent) {}

const QMetaObject* Skin_ProcessIndicatorView_Loader::hostType() const {
  return &SWFLoaderIconLabel::staticMetaObject;
}

void Skin_ProcessIndicatorView_Loader::createChildren() {
  // The base has to go first: the rectangle, the label and the content layout used below come from
  // it.
  IconLabelSkinBase::createChildren();
  FilledRect* rect = backgroundRect();
  rect->setObjectName(QStringLiteral("bgColor"));
  rect->setFillColor(QColor(0x22, 0x22, 0x22));
  rect->setFillAlpha(0.9);
  rect->setStrokeColor(QColor(0x55, 0x55, 0x55));
  rect->setRadius(6);
  m_glow = new QGraphicsDropShadowEffect(this);
  m_glow->setObjectName(QStringLiteral("glowFil"));
  // With no offset the shadow spreads evenly on all sides and looks like a glow.
  m_glow->setOffset(0, 0);
  m_glow->setBlurRadius(12);
  m_glow->setColor(QColor(0, 0, 0));
  // The rectangle owns the effect from here on, so m_glow is valid only as long as the rectangle
  // keeps it.
  rect->setGraphicsEffect(m_glow);
  labelDisplay()->setStyleSheet(QStringLiteral("color: #ffffff;"));

  // The movie sits between the icon and the text.
  auto* movie = new MovieLoader(contentHolder());
  movie->setObjectName(QStringLiteral("swfHolder"));
  // Inserting at the label's own index pushes the label down: if it stood at 1, the movie takes 1
  // and the label moves to 2.
  contentLayout()->insertWidget(contentLayout()->indexOf(labelDisplay()), movie, 0, Qt::AlignCenter);
  addPart(QStringLiteral("swfHolder"), movie);
}

void Skin_ProcessIndicatorView_Loader::childrenCreated() {
  IconLabelSkinBase::childrenCreated();
  const IconLabel* label = hostLabel();
  // Without a host label the look from createChildren stays as it is.
  if (!label) return;
  const StyleReader s = label->styles();
  applyContentPadding(true);
  if (s.rgb(QStringLiteral("glowColor")) != 0) m_glow->setColor(s.color(QStringLiteral("glowColor")));
  if (s.rgb(QStringLiteral("backgroundColor")) != 0) bgColor()->setFillColor(s.color(QStringLiteral("backgroundColor")));
  if (s.rgb(QStringLiteral("borderColor")) != 0) bgColor()->setStrokeColor(s.color(QStringLiteral("borderColor")));
}

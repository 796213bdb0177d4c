#include "kit/Skin_ProcessIndicatorView_Loader.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/FilledRect.h"
#include "kit/MovieLoader.h"
#include "kit/SWFLoaderIconLabel.h"

// The kit's loader skin; the product skin of the same simple name is told
// apart by its folder.
namespace {
const SkinRegistry::Registrar kRegistrar("Skin_ProcessIndicatorView_Loader",
                                         []() -> QObject* { return new Skin_ProcessIndicatorView_Loader; });
const SkinRegistry::Registrar kRegistrarByFolder("skin/ProcessIndicatorView/Skin_ProcessIndicatorView_Loader",
                                                 []() -> QObject* { return new Skin_ProcessIndicatorView_Loader; });
}  // namespace

Skin_ProcessIndicatorView_Loader::Skin_ProcessIndicatorView_Loader(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_ProcessIndicatorView_Loader::hostType() const {
  return &SWFLoaderIconLabel::staticMetaObject;
}

void Skin_ProcessIndicatorView_Loader::createChildren() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  m_rect = new FilledRect(QColor(0x22, 0x22, 0x22), 0.9, this);
  m_rect->setObjectName(QStringLiteral("bgColor"));
  m_rect->setStrokeColor(QColor(0x55, 0x55, 0x55));
  m_rect->setRadius(6);
  m_glow = new QGraphicsDropShadowEffect(this);
  m_glow->setObjectName(QStringLiteral("glowFil"));
  m_glow->setOffset(0, 0);
  m_glow->setBlurRadius(12);
  m_glow->setColor(QColor(0, 0, 0));
  m_rect->setGraphicsEffect(m_glow);

  auto* holder = new QWidget(this);
  holder->setObjectName(QStringLiteral("contentHolder"));
  m_contentLayout = new QVBoxLayout(holder);
  m_contentLayout->setContentsMargins(16, 14, 16, 14);
  m_contentLayout->setSpacing(8);
  m_contentLayout->setAlignment(Qt::AlignCenter);
  auto* movie = new MovieLoader(holder);
  movie->setObjectName(QStringLiteral("swfHolder"));
  auto* label = new QLabel(holder);
  label->setObjectName(QStringLiteral("labelDisplay"));
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(QStringLiteral("color: #ffffff;"));
  m_contentLayout->addWidget(movie, 0, Qt::AlignCenter);
  m_contentLayout->addWidget(label, 0, Qt::AlignCenter);
  grid->addWidget(m_rect, 0, 0);
  grid->addWidget(holder, 0, 0);

  addPart(QStringLiteral("contentHolder"), holder);
  addPart(QStringLiteral("labelDisplay"), label);
  addPart(QStringLiteral("swfHolder"), movie);
  addPartFactory(QStringLiteral("iconBitmap"), [] { return new VectorIcon; });
  addPartFactory(QStringLiteral("iconInstance"), [] { return new VectorIcon; });
}

void Skin_ProcessIndicatorView_Loader::childrenCreated() {
  Skin::childrenCreated();
  auto* label = host<SWFLoaderIconLabel>();
  if (!label) return;
  const StyleReader s = label->styles();
  const Padding padding = s.padding(QStringLiteral("contentPadding"));
  if (!padding.isNull()) m_contentLayout->setContentsMargins(padding.margins());
  if (s.rgb(QStringLiteral("glowColor")) != 0) m_glow->setColor(s.color(QStringLiteral("glowColor")));
  if (s.rgb(QStringLiteral("backgroundColor")) != 0) m_rect->setFillColor(s.color(QStringLiteral("backgroundColor")));
  if (s.rgb(QStringLiteral("borderColor")) != 0) m_rect->setStrokeColor(s.color(QStringLiteral("borderColor")));
}

/*
 * Assembles a scrub bar from the skins, colours and sizes in its Form. The children are made in
 * stacking order and then handed to the host as parts, while the data tip is only registered as a
 * factory and built when asked for. Later state changes touch nothing but the alpha.
 */
#include "player/ScrubBarSkin.h"

#include <QLabel>

#include "framework/ScrubBar.h"
#include "kit/FilledRect.h"
#include "player/ScrubBarButton.h"

ScrubBarSkin::ScrubBarSkin(Form form, QWidget* parent) : Skin(parent), m_form(std::move(form)) {}

const QMetaObject* ScrubBarSkin::hostType() const { return &ScrubBar::staticMetaObject; }

QStringList ScrubBarSkin::states() const { return {QStringLiteral("normal"), QStringLiteral("disabled")}; }

void ScrubBarSkin::createChildren() {
  setMinimumSize(60, 10);
  const QColor chrome = hostStyles().color(QStringLiteral("chromeColor"));
  auto* track = new ScrubBarButton(m_form.trackSkin, this);
  // Without a colour in the form the area still exists as a part but is fully transparent.
  auto* loaded = new FilledRect(m_form.loadedColor, m_form.loadedColor.isValid() ? 1.0 : 0.0, this);
  auto* played = new FilledRect(m_form.playedColor, m_form.playedColor.isValid() ? 1.0 : 0.0, this);
  auto* thumb = new ScrubBarButton(m_form.thumbSkin, this);
  for (ScrubBarButton* b : {track, thumb}) {
    // The mask drops the alpha byte, so 0xff336699 is passed on as 0x336699.
    if (chrome.isValid()) b->setStyle(QStringLiteral("chromeColor"), chrome.rgb() & 0xffffff);
    b->initialize();
    // Comes after initialize, because the size hint is read from the button's skin.
    b->resize(b->sizeHint());
  }
  addPart(QStringLiteral("track"), track);
  addPart(QStringLiteral("loadedRangeArea"), loaded);
  addPart(QStringLiteral("playedArea"), played);
  addPart(QStringLiteral("thumb"), thumb);
  const QSize tipMinimum = m_form.tipMinimum;
  // The size is captured by value, so the factory does not depend on this skin still being alive.
  // The tip is made without a parent.
  addPartFactory(QStringLiteral("dataTip"), [tipMinimum]() -> QObject* {
    auto* tip = new FilledRect(QColor(0x22, 0x22, 0x22), 0.9);
    tip->setRadius(4);
    tip->setMinimumSize(tipMinimum);
    auto* label = new QLabel(tip);
    label->setObjectName(QStringLiteral("labelDisplay"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #ffffff; font-size: 12px;"));
    label->setGeometry(QRect(QPoint(0, 0), tipMinimum));
    return tip;
  });
}

void ScrubBarSkin::commitCurrentState() {
  const double disabled = hostStyles().number(QStringLiteral("disabledAlpha"), m_form.disabledAlpha);
  setAlpha(currentState() == QLatin1String("disabled") ? disabled : 1.0);
}

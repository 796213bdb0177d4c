/*
 * Builds the control bar's widgets in one row over a background rectangle and registers them as
 * parts by object name. createChildren reads the host's padding once into the four members, and
 * updateDisplayList uses them on each layout pass to place the container. The first pass at the
 * host's real width may widen the side paddings, and the widened values stay in the members for
 * later passes, so the order of these steps matters.
 */
#include "skins/Skin_Pravone_VideoPlayerControlBar.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

#include "framework/ScrubBar.h"
#include "framework/SkinRegistry.h"
#include "shell/LoadMediaCastButton.h"
#include "framework/VectorIcon.h"
#include "kit/FilledRect.h"
#include "kit/ImageButton.h"
#include "player/PlayerControlParts.h"
#include "player/VideoPlayerControlBar_Core.h"
#include "skins/Skin_Seeker.h"

namespace {
// Makes a named widget with a tight row layout. The widget is returned and its layout comes back
// through the pointer, so the caller can add children; the widget owns the layout.
QWidget* group(const QString& name, QWidget* parent, QHBoxLayout** layout) {
  auto* g = new QWidget(parent);
  g->setObjectName(name);
  *layout = new QHBoxLayout(g);
  (*layout)->setContentsMargins(0, 0, 0, 0);
  (*layout)->setSpacing(4);
  return g;
}
}  // namespace

RYV_REGISTER_SKIN(Skin_Pravone_VideoPlayerControlBar)

Skin_Pravone_VideoPlayerControlBar::Skin_Pravone_VideoPlayerControlBar(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_Pravone_VideoPlayerControlBar::hostType() const {
  return &VideoPlayerControlBar_Core::staticMetaObject;
}

void Skin_Pravone_VideoPlayerControlBar::createChildren() {
  setMinimumHeight(HEIGHT);
  const StyleReader s = hostStyles();
  // Without this style the flag stays false and updateDisplayList skips all padding work.
  if (s.has(QStringLiteral("padding"))) {
    const Padding p = s.padding(QStringLiteral("padding"));
    m_hasPadding = true;
    m_top = p.top;
    m_right = p.right;
    m_bottom = p.bottom;
    m_left = p.left;
  }
  m_background = new FilledRect(s.color(QStringLiteral("backgroundColor"), QColor(0x1e, 0x23, 0x2b)),
                                s.alpha(QStringLiteral("backgroundAlpha"), 0.9), this);
  m_background->setObjectName(QStringLiteral("background"));
  m_container = new QWidget(this);
  m_container->setObjectName(QStringLiteral("controlContainer"));
  auto* row = new QHBoxLayout(m_container);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  using P = PlayerControlParts;

  QHBoxLayout* buttonsRow = nullptr;
  QWidget* buttons = group(QStringLiteral("buttonControls"), m_container, &buttonsRow);
  auto* play = P::button(QStringLiteral("_play"), QStringLiteral(":/icons/player-play.svg"), buttons);
  auto* pause = P::button(QStringLiteral("_pause"), QStringLiteral(":/icons/player-pause.svg"), buttons);
  buttonsRow->addWidget(play);
  buttonsRow->addWidget(pause);

  auto* position = P::timeLabel(QStringLiteral("_position"), m_container);
  QHBoxLayout* seekRow = nullptr;
  QWidget* seekWrapper = group(QStringLiteral("seekBarWrapper"), m_container, &seekRow);
  auto* seek = P::scrubBar(QStringLiteral("_seek"), pravone::Skin_Seeker::kClassName, seekWrapper);
  seekRow->addWidget(seek, 1);
  auto* duration = P::timeLabel(QStringLiteral("_duration"), m_container);

  QHBoxLayout* volumeRow = nullptr;
  QWidget* volume = group(QStringLiteral("volumeControls"), m_container, &volumeRow);
  auto* muteOn = P::button(QStringLiteral("_muteOn"), QStringLiteral(":/icons/player-mute-on.svg"), volume);
  auto* muteOff = P::button(QStringLiteral("_muteOff"), QStringLiteral(":/icons/player-mute-off.svg"), volume);
  volumeRow->addWidget(muteOn);
  volumeRow->addWidget(muteOff);

  auto* badge = P::badge(m_container);
  QHBoxLayout* castRow = nullptr;
  // The holder stays empty here; the cast button itself comes from the factory registered below.
  QWidget* cast = group(QStringLiteral("castButtonHolder"), m_container, &castRow);

  row->addWidget(buttons, 0, Qt::AlignVCenter);
  row->addWidget(position, 0, Qt::AlignVCenter);
  // The seek bar's wrapper is the one item with a stretch, so it takes the row's spare width while
  // the others keep their own.
  row->addWidget(seekWrapper, 1, Qt::AlignVCenter);
  row->addWidget(duration, 0, Qt::AlignVCenter);
  row->addWidget(volume, 0, Qt::AlignVCenter);
  row->addWidget(badge, 0, Qt::AlignVCenter);
  row->addWidget(cast, 0, Qt::AlignVCenter);
  // The object names double as part names, so renaming a widget also changes the name its part is
  // registered under.
  for (QWidget* w : QList<QWidget*>{play, pause, seek, position, duration, muteOn, muteOff, badge, cast})
    addPart(w->objectName(), w);
  addPartFactory(QStringLiteral("castButtonFactory"), [] { return new LoadMediaCastButton; });
}

void Skin_Pravone_VideoPlayerControlBar::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  m_background->setGeometry(0, 0, width, height);
  if (!m_hasPadding) {
    // With no padding the container covers the whole skin, whatever its width.
    m_container->setGeometry(0, 0, width, height);
    return;
  }
  // The first pass at the host's own size (not the skin's size before it
  // was fitted to its host).
  if (!m_firstPassDone && width > 0 && hostComponent() && width == hostComponent()->width()) {
    // Set even when nothing is widened. The growth is added to the members themselves, so a second
    // run would widen them again; later resizes keep the result of this pass.
    m_firstPassDone = true;
    const double content = width - m_left - m_right;
    if (content > MAX_WIDTH) {
      // At a width of 1000 with side paddings of 10 the content is 980, above 800. Each side grows
      // by (1000 - 800) / 2 = 100 to 110, and the container ends up 780 wide.
      const double grow = (width - MAX_WIDTH) / 2.0;
      m_left += grow;
      m_right += grow;
    }
  }
  // Growth can end in a half, so the paddings are rounded to whole pixels here while the members
  // keep the exact values.
  const int l = int(std::lround(m_left)), r = int(std::lround(m_right));
  const int t = int(std::lround(m_top)), b = int(std::lround(m_bottom));
  // Paddings larger than the skin give a size of 0, not a negative one.
  m_container->setGeometry(l, t, std::max(0, width - l - r), std::max(0, height - t - b));
}

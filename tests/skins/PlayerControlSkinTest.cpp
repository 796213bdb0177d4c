/*
 * Checks the skins of the two video control bars: the product bar and the general one. Both tests
 * build a bar through makeBar(), which runs a first layout pass, and then change its width or
 * enabled state and validate again. The first test follows the paddings from the first pass to a
 * later width, the second compares the parts of each bar and the opacity of its seek bar.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "framework/ApplicationRoot.h"
#include "framework/ScrubBar.h"
#include "player/OptimisedVideoPlayerControlBar.h"
#include "player/VideoPlayerControlBar_Core.h"
#include "skins/Skin_Pravone_VideoPlayerControlBar.h"
#include "skins/Skin_Seeker.h"

namespace {
// Styles are set before initialize() so that the first pass already sees them; an empty skin name
// leaves the choice to the sheet. The bar is 56 high at y = 44 and so ends at the root's height of
// 100. The root is its parent and deletes it.
template <typename Bar>
Bar* makeBar(ApplicationRoot& root, int width, const QVariant& padding = QVariant(), const QString& skin = QString()) {
  root.resize(width, 100);
  auto* bar = new Bar(&root);
  if (!skin.isEmpty()) bar->setStyle(QStringLiteral("skinClass"), skin);
  if (padding.isValid()) bar->setStyle(QStringLiteral("padding"), padding);
  bar->setGeometry(0, 44, width, 56);
  root.show();
  bar->initialize();
  Component::validateAllNow();
  return bar;
}
}  // namespace

TEST(PlayerControlSkins, TheProductBarsWidthLimitComesFromTheFirstPassOnly) {
  struct Case {
    int firstWidth;
    int laterWidth;
    QVariant padding;
    int left, right;  // the paddings found
    QRect container;  // controlContainer at the later width
    bool general = false;  // the general bar (no padding rule) in the product skin
  };
  // A first width of 1280 gives side paddings of 250, which remain when the bar shrinks: 720 - 500
  // = 220. A bar that starts at 720 keeps its own 10 even at 1280, leaving 1260. The list's first
  // and third values are top and bottom, so {4, 10, 6, 10} gives y = 4 and a height of 56 - 4 - 6
  // = 46. Without a padding rule nothing is inset.
  const Case cases[] = {
      {1280, 720, QVariantList{0, 10, 0, 10}, 250, 250, QRect(250, 0, 220, 56)},
      {1280, 1280, QVariantList{0, 10, 0, 10}, 250, 250, QRect(250, 0, 780, 56)},
      {820, 820, QVariantList{0, 10, 0, 10}, 10, 10, QRect(10, 0, 800, 56)},
      {720, 1280, QVariantList{4, 10, 6, 10}, 10, 10, QRect(10, 4, 1260, 46)},
      {1280, 1280, QVariant(), 0, 0, QRect(0, 0, 1280, 56), true},
  };
  for (const Case& c : cases) {
    // Packs both widths into one number for the failure message: 1280 and 720 show as 12800720.
    SCOPED_TRACE(c.firstWidth * 10000 + c.laterWidth);
    ApplicationRoot root;
    VideoPlayerControlBar_Core* bar =
        c.general ? makeBar<VideoPlayerControlBar_Core>(root, c.firstWidth, c.padding,
                                                        QStringLiteral("Skin_Pravone_VideoPlayerControlBar"))
                  : makeBar<OptimisedVideoPlayerControlBar>(root, c.firstWidth, c.padding);
    auto* skin = qobject_cast<Skin_Pravone_VideoPlayerControlBar*>(bar->skin());
    ASSERT_NE(skin, nullptr);
    bar->resize(c.laterWidth, 56);
    Component::validateAllNow();
    EXPECT_EQ(skin->paddingLeft(), c.left);
    EXPECT_EQ(skin->paddingRight(), c.right);
    EXPECT_EQ(skin->controlContainer()->geometry(), c.container);
  }
}

TEST(PlayerControlSkins, WhichControlsEachBarHasAndHowADisabledSeekBarLooks) {
  const QStringList optional = {"_stop", "_volume", "_fullscreen", "_normalscreen"};
  struct Case {
    bool product;
    bool hasOptional;
    bool hasCastHolder;
    double disabledSeekAlpha;
  };
  for (const Case c : {Case{true, false, true, 1.0}, Case{false, true, false, 0.5}}) {
    SCOPED_TRACE(c.product);
    ApplicationRoot root;
    VideoPlayerControlBar_Core* bar = c.product
                                          ? static_cast<VideoPlayerControlBar_Core*>(makeBar<OptimisedVideoPlayerControlBar>(root, 1024))
                                          : makeBar<VideoPlayerControlBar_Core>(root, 1024);
    // The parts are all present in the general bar and all absent from the product bar; the parts
    // in the next loop are needed by both.
    for (const QString& name : optional) EXPECT_EQ(bar->skinPart(name) != nullptr, c.hasOptional) << name.toStdString();
    for (const char* name : {"_play", "_pause", "_seek", "_videoDefinition", "_muteOn", "_muteOff", "_position", "_duration"})
      EXPECT_NE(bar->skinPart(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(bar->skinPart(QStringLiteral("castButtonHolder")) != nullptr, c.hasCastHolder);
    ScrubBar* seek = bar->seekBar();
    ASSERT_NE(seek, nullptr);
    EXPECT_EQ(qobject_cast<pravone::Skin_Seeker*>(seek->skin()) != nullptr, c.product);
    ASSERT_FALSE(seek->isEnabled());  // disabled as the controls were created
    // The opacity belongs to the skin, so the host is validated first and its skin after it. When
    // disabled, the general seek bar fades to 0.5, while the product's stays at 1.0.
    seek->validateNow();
    seek->skin()->validateNow();
    EXPECT_DOUBLE_EQ(seek->skin()->alpha(), c.disabledSeekAlpha);
    bar->setEnabled(true);
    seek->setEnabled(true);
    seek->validateNow();
    seek->skin()->validateNow();
    EXPECT_DOUBLE_EQ(seek->skin()->alpha(), 1.0);
    // The product bar has no "_volume" part, so the pointer may be null and this check is for a
    // bar that has one.
    if (ScrubBar* volume = bar->volumeBar()) {
      volume->setEnabled(false);
      volume->validateNow();
      volume->skin()->validateNow();
      EXPECT_DOUBLE_EQ(volume->skin()->alpha(), 0.5);
    }
  }
}

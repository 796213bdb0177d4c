/*
 * Configures the shared scrub bar skin for the product's seek bar: the constructor names the track
 * and thumb skins by their registered class names and passes sizes and colours to the base.
 */
#include "skins/Skin_Seeker.h"

#include "framework/SkinRegistry.h"
#include "skins/Skin_Seeker_Thumb.h"
#include "skins/Skin_Seeker_Track.h"

namespace pravone {

namespace {
const SkinRegistry::Registrar kRegistrar("skin/pravone/VideoPlayerControlBar/seeker/Skin_Seeker",
                                         []() -> QObject* { return new Skin_Seeker; });
}  // namespace

Skin_Seeker::Skin_Seeker(QWidget* parent)
    : ScrubBarSkin(Form{Skin_Seeker_Track::kClassName, Skin_Seeker_Thumb::kClassName, QSize(50, 30), 35, 1.0,
                        QColor(0xe5, 0x32, 0x2d), QColor(0x77, 0x77, 0x77)},
                   parent) {}

}  // namespace pravone

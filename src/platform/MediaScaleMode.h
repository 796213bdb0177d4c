#pragma once

// How a media container draws an element's picture: Letterbox fits it inside
// the container keeping its aspect (centred, bars on two sides); None draws
// it at its natural size, centred; Stretch fills the container; Zoom fills
// it keeping the aspect (cropping two sides).
enum class MediaScaleMode { None, Letterbox, Stretch, Zoom };

#pragma once

// Settings of the media layer, global to the application. The player
// component sets them once at its configuration.
//  - hardware video surfaces: asks the backend for hardware decoding where
//    it has it; with GStreamer the decoders' ranks decide, so the module
//    reads it only as the preference when it makes a player (Qt 6.4 has no
//    switch per player).
//  - fragment download time-out and retries of dynamic streaming: Qt has no
//    setting for them (GStreamer's adaptive demuxers keep their own); they
//    are kept here for a source of our own that fetches fragments itself.
class MediaSettings {
 public:
  static bool hardwareVideoSurfaces();
  static void setHardwareVideoSurfaces(bool on);
  static int fragmentDownloadTimeoutMs();
  static void setFragmentDownloadTimeoutMs(int ms);
  static int fragmentRetries();
  static void setFragmentRetries(int retries);
};

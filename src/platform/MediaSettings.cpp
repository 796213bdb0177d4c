/*
 * Keeps the media settings in process-wide variables that start with the defaults below; a
 * negative time-out or retry count is stored as 0, so -3 retries reads back as 0.
 */
#include "platform/MediaSettings.h"

#include <algorithm>

namespace {
bool g_hardware = true;
int g_timeout = 10000;
int g_retries = 10;
}  // namespace

bool MediaSettings::hardwareVideoSurfaces() { return g_hardware; }
void MediaSettings::setHardwareVideoSurfaces(bool on) { g_hardware = on; }
int MediaSettings::fragmentDownloadTimeoutMs() { return g_timeout; }
void MediaSettings::setFragmentDownloadTimeoutMs(int ms) { g_timeout = std::max(0, ms); }
int MediaSettings::fragmentRetries() { return g_retries; }
void MediaSettings::setFragmentRetries(int retries) { g_retries = std::max(0, retries); }

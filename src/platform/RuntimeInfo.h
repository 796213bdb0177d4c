#pragma once

#include <QString>

// What the runtime tells about itself and the operating system.
//
// versionString(): a platform code, a space and the toolkit's version, comma
// separated: "AND 6,4,2,0" on Android, "WIN …" on Windows, "MAC …" on macOS,
// "IOS …" on iOS and "LNX …" on Linux and every other system.
// operatingSystemName(): "Windows <version>", "Mac OS <version>", "iPhone OS
// <version>", "Android <version>", and on Linux "Linux <kernel version>".
//
// So a Linux desktop is neither Android (its version string begins with
// "LNX") nor a desktop in the sense of the text input's isDesktop, whose
// operating system name must contain "Windows" or "Mac OS": it behaves like a
// device without a desktop keyboard convention (Enter and Next are kept from
// the native field in a single-line input) and without the Android height
// factor and transition rules.
class RuntimeInfo {
 public:
  static QString versionString();
  static QString operatingSystemName();
};

#pragma once

#include <QString>

// What the runtime tells about itself.
//
// versionString(): a platform code, a space and the toolkit's version, comma
// separated: "AND 6,4,2,0" on Android, "WIN …" on Windows, "MAC …" on macOS,
// "IOS …" on iOS and "LNX …" on Linux and every other system. (The operating
// system's name is OSUtils::runtimeOSText().)
class RuntimeInfo {
 public:
  static QString versionString();
};

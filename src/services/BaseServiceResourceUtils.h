#pragma once

// Resource keys of the instance client's own endpoints (names of its path statics).
class BaseServiceResourceUtils {
 public:
  static constexpr const char* LOGIN = "API_LOGIN";
  static constexpr const char* GET_VIDEO_LINK = "API_VIDEO_GET_LINK";
};

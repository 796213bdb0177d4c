#pragma once

// The action codes of the native part's Chromecast function.
class ActionString {
 public:
  static constexpr int LAUNCH_RECEIVER_APP = 0;
  static constexpr int LOAD_MEDIA = 1;
  static constexpr int RESUME = 2;
  static constexpr int PAUSE = 3;
  static constexpr int STOP = 4;
  static constexpr int SEEK = 5;
  static constexpr int TERMINATE_RECIVER_APP = 6;
  static constexpr int GET_INFO = 7;
  static constexpr int GET_METADATA = 8;
};

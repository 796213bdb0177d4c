#pragma once

#include <QString>

class GlobalBubbleMessage;
class QWidget;

// The application's one bubble message. Nothing exists until
// initBubbleMessage() creates it; before that showMessage and close do nothing.
class GlobalMessage {
 public:
  GlobalMessage() = delete;

  static constexpr int DEPTH = 999;
  static constexpr int MIN_WIDTH = 100;
  static constexpr int MIN_HEIGHT = 60;

  // Creates the bubble on the top-level application (depth 999, at least
  // 100 x 60) unless it exists; nothing without an application.
  static void initBubbleMessage();
  static void showMessage(const QString& text, QWidget* target, bool showArrow = true,
                          const QString& arrowType = {});
  static void close();
  static GlobalBubbleMessage* bubble();
};

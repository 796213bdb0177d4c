#pragma once

#include <QString>

#include <functional>

class CustomAlertEvent;
class ProcessIndicatorView;

// The one place through which any part of the application tells the viewer
// that it is busy or that something failed. A static facade over one busy
// overlay (ProcessIndicatorView, depth 10000 on the application's layer host)
// and the modal alert (CustomAlert) for errors. Never instantiated.
class ProcessIndicator {
 public:
  using CloseCallback = std::function<void(const CustomAlertEvent&)>;
  using LogTarget = std::function<void(const QString&)>;

  ProcessIndicator() = delete;

  // Shows the busy overlay with this message; creates it when none exists.
  // A second call only changes the message (the loader keeps turning).
  static void showProgress(const QString& message);
  // Hides, removes and forgets the overlay; nothing when none exists.
  // The flag has no effect (callers pass true or nothing).
  static void close(bool flag = false);
  // Closes the overlay when one exists, then shows the message in a warning
  // alert ("Information", the default button); onClose receives the alert's
  // close event, unless a newer alert replaces this one first.
  static void error(const QString& message, CloseCallback onClose = {});
  // Sets the modal mode for this and every later overlay; a showing overlay
  // takes it at once (its background, its input, the layer's guard).
  static void setModalMode(bool modal);
  static bool modalMode();
  // Becomes the log target; an empty function is ignored and the current
  // target stays.
  static void setLogView(LogTarget target);
  // Closes a showing overlay (as close() does); modal mode back to true, log
  // target forgotten.
  static void dipose();

  // The overlay while one is on the application, else nullptr.
  static ProcessIndicatorView* view();
  static bool isShowing() { return view() != nullptr; }
  // The message as the console and the log target see it: values of
  // passwords, tokens, session ids and the like are replaced by "***".
  static QString redacted(const QString& message);
};

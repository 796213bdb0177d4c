#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "services/NetworkEvent.h"

class NetworkMonitor;

// Connectivity: whether the probe address can be reached, checked at start
// and again after every change of the device's network. Every answer is
// announced as NetworkEvent "internetStatus" (also when it equals the last);
// an online answer closes the busy overlay; an offline answer shows "There
// is no Internet connection available", except the first one after a start
// with a first-status handler.
class NetworkUtils {
 public:
  using Handler = std::function<void(const NetworkEvent&)>;
  static constexpr const char* NO_INTERNET_MESSAGE = "There is no Internet connection available";
  // A well-known public page that is always reachable when the device is online.
  static constexpr const char* DEFAULT_PROBE_ADDRESS = "http://www.example.com/";

  NetworkUtils() = delete;

  // Starts the detection; the handler, when given, hears every event until it
  // disconnects the returned connection (it may do so from inside itself).
  static QMetaObject::Connection initNetworkChangeDetection(Handler handler = {});
  static bool isOnline() { return isOnline_; }
  // The object the events are dispatched on; listeners connect to its signal.
  static class NetworkEventSource* events();
  // "wifi", "mobile", "Localhost or No-Connectivity", or empty when no interface is listed.
  static QString detectNetworkConnectionInterface();

  static void setProbeAddress(const QString& address) { probeAddress_ = address; }
  // The probe address: set here, else the embedded connectivity document's
  // `probeAddress`, else DEFAULT_PROBE_ADDRESS.
  static QString probeAddress();
  // Back to the state of process start (tests).
  static void resetForTests();

 private:
  static void startMonitor();
  static void onStatus();

  static QString configuredProbeAddress();
  inline static QString probeAddress_;
  inline static QPointer<NetworkMonitor> current_;
  inline static bool isOnline_ = true;
  inline static bool firstStatus_ = false;
  inline static bool subscribed_ = false;
};

// Where "internetStatus" events are dispatched.
class NetworkEventSource : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
 signals:
  void internetStatus(const NetworkEvent& event);
};

#pragma once

#include "shell/CustomViewNavigatorApplication.h"

// The entry of the application: the start-up with what is fixed at build
// time, the embedded documents and the entries of the two main menus.
class RyvMediaPlayer_Tablet : public CustomViewNavigatorApplication {
  Q_OBJECT

 public:
  explicit RyvMediaPlayer_Tablet(StartupSteps steps = defaultSteps(), QWidget* parent = nullptr);

  // The embedded documents by name (":/config/<name>").
  static constexpr const char* CONFIG_DOCUMENT = ":/config/config.xml";
  static constexpr const char* RATINGS_DOCUMENT = ":/config/ratings.xml";
  static constexpr const char* EXTERNAL_LINKS_DOCUMENT = ":/config/externalLinks.xml";
  static constexpr const char* SERVICE_CONFIG_DOCUMENT = ":/config/serviceConfig.xml";
  static constexpr const char* CAST_DEVICES_DOCUMENT = ":/config/devices.xml";

  // The entries of the tablet menu bar and of the phone side menu.
  static QVariantList tabletMenuData();
  static QVariantList mobileMenuData();
};

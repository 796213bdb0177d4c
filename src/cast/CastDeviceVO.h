#pragma once

#include <QString>

#include <memory>

// One cast device: its kind (a type code of the cast settings; -1 for a
// device of unknown kind), the name the viewer sees and the route id by which
// it is addressed (a Samsung Smart TV's base address, a Chromecast's route).
// Handed out as a shared pointer, so that whoever holds a device keeps it
// alive after the manager has moved on to another.
class CastDeviceVO {
 public:
  int type = 0;
  QString name;
  QString routeId;
  // Kept for the record's shape; nothing sets or reads it.
  bool isConnected = false;
};

using CastDeviceVOPtr = std::shared_ptr<CastDeviceVO>;

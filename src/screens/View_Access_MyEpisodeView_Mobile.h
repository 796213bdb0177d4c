#pragma once

#include <QPointer>

#include "screens/Core_Access_MyEpisodeView.h"

// The phone's episode library screen, one column: the packshot with the
// show's title beside it, and the episode list under them.
class View_Access_MyEpisodeView_Mobile : public Core_Access_MyEpisodeView {
  Q_OBJECT
 public:
  explicit View_Access_MyEpisodeView_Mobile(QWidget* parent = nullptr);

  QWidget* detailGroup() const { return m_detailGroup; }

 protected:
  void createLayoutParts() override;

 private:
  QPointer<QWidget> m_detailGroup;
};

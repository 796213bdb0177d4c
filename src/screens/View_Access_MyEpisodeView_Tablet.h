#pragma once

#include <QPointer>

#include "screens/Core_Access_MyEpisodeView.h"

// The tablet's episode library screen: the packshot with the show's title
// under it on the left, the episode list beside them.
class View_Access_MyEpisodeView_Tablet : public Core_Access_MyEpisodeView {
  Q_OBJECT
 public:
  explicit View_Access_MyEpisodeView_Tablet(QWidget* parent = nullptr);

  QWidget* detailGroup() const { return m_detailGroup; }

 protected:
  void createLayoutParts() override;

 private:
  QPointer<QWidget> m_detailGroup;
};

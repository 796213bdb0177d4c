#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

#include "shell/Core_View.h"

// The screen that stands for a screen class until that screen is built: it
// shows its class, the view id it was opened with and its title, and keeps
// the data it was given. A class that the view controller pushes gets a Back
// button (web pages: unless the data asks for none), as the real screens do.
class PlaceholderScreen : public Core_View {
  Q_OBJECT
 public:
  explicit PlaceholderScreen(const QString& screenClass, QWidget* parent = nullptr);

  QString screenClass() const { return m_screenClass; }
  QString shownText() const;

 protected:
  void createChildren() override;

 private:
  QString m_screenClass;
  // A warning screen removes the labels.
  QPointer<QLabel> m_classLabel;
  QPointer<QLabel> m_viewIdLabel;
  QPointer<QLabel> m_titleLabel;
  QPointer<QLabel> m_dataLabel;
};

#pragma once

#include "shell/Core_Genre_CalloutButton.h"

// The genre filter button the list screens create: the callout opens below
// the button, aligned to its end; a row with "Clear" and "Close" above the
// genre list (vertical layout, each genre's text).
class CalloutButton_Genre : public Core_Genre_CalloutButton {
  Q_OBJECT
 public:
  explicit CalloutButton_Genre(QWidget* parent = nullptr);

 protected:
  void createCalloutContent() override;
};

#pragma once

#include "framework/Skin.h"

class FilledRect;
class QPushButton;
class TextInput;

// The search popup's look (Core_Search_Popup): the group "modal" over the
// whole host (the backdrop, also "outsideHiArea"), the rectangle
// "background" and the group "contentGroup" holding "searchTextInput" and
// "cancelButton" in a band along the top. Read once from the host:
// modalColor and modalAlpha (each when set and not 0) for the backdrop, and
// contentWrapperHeight (when a number greater than 0, v): the band is v high
// and the background 3 v.
class Skin_SearchPopup : public Skin {
  Q_OBJECT
 public:
  static constexpr int DEFAULT_BAND_HEIGHT = 70;
  static constexpr quint32 DEFAULT_MODAL_COLOR = 0x000000;
  static constexpr double DEFAULT_MODAL_ALPHA = 0.6;

  explicit Skin_SearchPopup(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  FilledRect* modal() const { return m_modal; }
  FilledRect* background() const { return m_background; }
  QWidget* contentGroup() const { return m_contentGroup; }
  int bandHeight() const { return m_bandHeight; }
  int backgroundHeight() const { return m_backgroundHeight; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;

 private:
  FilledRect* m_modal = nullptr;
  FilledRect* m_background = nullptr;
  QWidget* m_contentGroup = nullptr;
  TextInput* m_input = nullptr;
  QPushButton* m_cancel = nullptr;
  int m_bandHeight = DEFAULT_BAND_HEIGHT;
  int m_backgroundHeight = DEFAULT_BAND_HEIGHT * 3;
};

#pragma once

#include <QPointer>

#include "framework/Skin.h"

#include "kit/ExtendedStyleableStageText.h"
class QLabel;
class TextInput;

// The base skin of the mobile text inputs: the native text display (the part
// "textDisplay"), a rounded background, a border, the prompt (the part
// "promptDisplay", only in the states whose name contains "WithPrompt") and
// the measuring rules. In states whose name contains "disabled" the skin is
// drawn at alpha 0.5.
//
// Styles read on the skin (inheriting through the host): "borderVisible",
// "contentBackgroundColor", "contentBackgroundAlpha" (1 when not a number),
// "paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "fontSize".
class ExtendedStageTextSkinBase : public Skin {
  Q_OBJECT

 public:
  explicit ExtendedStageTextSkinBase(QWidget* parent = nullptr);

  const QMetaObject* hostType() const override;
  QStringList states() const override;

  ExtendedStyleableStageText* textDisplay() const { return m_textDisplay; }
  QLabel* promptDisplay() const { return m_promptDisplay; }
  bool borderShown() const { return m_borderShown; }
  unsigned layoutCornerEllipseSize() const { return m_layoutCornerEllipseSize; }
  unsigned layoutBorderSize() const { return m_layoutBorderSize; }

  // The values of an application density (160 and any other not listed).
  struct DensityValues {
    unsigned cornerEllipse;
    int defaultWidth;
    int defaultHeight;
    unsigned borderSize;
  };
  static DensityValues valuesForDensity(int dpi);

 protected:
  // Whether the text display is multi-line (false unless a subclass says so).
  virtual bool multiline() const { return false; }
  TextInput* textInput() const;

  void createChildren() override;
  void commitCurrentState() override;
  void measure() override;
  void styleChanged(const QString& key) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The measured size of the text input: the framework's default size, then
  // measureTextComponent.
  QSizeF measureTextComponent(QSizeF measured);
  void drawBackground(QPainter& painter, int width, int height);
  void updateBorder();
  double padding(const char* name) const;

  QPointer<ExtendedStyleableStageText> m_textDisplay;
  QPointer<QLabel> m_promptDisplay;
  bool m_borderShown = false;
  unsigned m_layoutCornerEllipseSize;
  unsigned m_layoutBorderSize;
  int m_defaultWidth;
  int m_defaultHeight;
};

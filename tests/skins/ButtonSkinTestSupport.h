/*
 * Gives button skin tests a shown window with its own style sheet, a way to create dressed buttons
 * in it, and helpers to draw a widget and compare colours. A ButtonStage sets the global sheet
 * instance and clears it when destroyed, so only one should exist at a time.
 */
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

#include "framework/Button.h"
#include "framework/Component.h"
#include "framework/Skin.h"
#include "framework/StyleSheet.h"

// A window with its own style sheet, for buttons dressed by one skin.
struct ButtonStage {
  StyleSheet sheet;
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

  explicit ButtonStage(const QString& rules) {
    sheet.loadString(rules);
    StyleSheet::setInstance(&sheet);
    window->resize(600, 400);
    window->show();
  }
  ~ButtonStage() {
    // The window goes first, so its widgets are destroyed while the sheet is still installed.
    window.reset();
    StyleSheet::setInstance(nullptr);
  }
  template <typename T = Button>
  T* add(const QString& styleName, const QString& label = QString()) {
    auto* b = new T(window.get());
    b->setStyleName(styleName);
    b->setLabel(label);
    b->show();
    b->initialize();
    Component::validateAllNow();
    return b;
  }
  // Puts the skin in a state and draws the button alone on a transparent image.
  static QImage shot(Button* b, const QString& state) {
    b->skin()->setCurrentState(state);
    Component::validateAllNow();
    QApplication::processEvents();
    return transparentShot(b);
  }
  static QImage transparentShot(QWidget* w) {
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves unpainted pixels transparent.
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
  }
};

// Compares channel by channel and ignores alpha: with tolerance 6, 3C matches 42 but not 43.
inline bool near(const QColor& a, const QColor& b, int tolerance = 6) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

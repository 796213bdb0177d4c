#pragma once

#include <QPointer>
#include <QString>

#include "framework/Component.h"

class QPushButton;
class QVBoxLayout;

// A button that opens a callout: a small popup with an arrow pointing at the
// button, holding content of the owner's making (added to calloutLayout(),
// a vertical layout). The callout opens "after" (below) or "before" (above)
// the button and aligned to its "start" or "end" edge; it floats in the
// button's window above everything else. A tap on the button opens a closed
// callout and closes an open one; a press anywhere else outside the callout
// closes it.
class CalloutButton : public Component {
  Q_OBJECT
 public:
  static constexpr int kArrowHeight = 10;

  explicit CalloutButton(QWidget* parent = nullptr);
  ~CalloutButton() override;

  QString label() const;
  void setLabel(const QString& label);
  QPushButton* button() const { return m_button; }

  QWidget* callout() const { return m_callout; }
  QVBoxLayout* calloutLayout() const { return m_calloutLayout; }
  QString verticalPosition() const { return m_vertical; }
  void setVerticalPosition(const QString& p) { m_vertical = p; }
  QString horizontalPosition() const { return m_horizontal; }
  void setHorizontalPosition(const QString& p) { m_horizontal = p; }

  bool isDropDownOpen() const;
  void openDropDown();
  void closeDropDown();

 signals:
  void opened();
  void closed();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QPushButton* m_button;
  QPointer<QWidget> m_callout;
  QVBoxLayout* m_calloutLayout = nullptr;
  QString m_vertical = QStringLiteral("after");
  QString m_horizontal = QStringLiteral("start");
};

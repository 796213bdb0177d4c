#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <optional>

#include "framework/Component.h"
#include "framework/Scheduler.h"
#include "kit/StageTextProxyImage.h"
#include "platform/NativeFocusEvent.h"
#include "platform/NativeKeyEvent.h"
#include "platform/NativeSoftKeyboardEvent.h"

class NativeTextField;

// The text display of the mobile text-input skin: a component that takes a
// native text field's place in the layout. It keeps the field's rectangle on
// top of its own, pushes its properties and styles to the field, relays the
// field's notifications as its own signals, shows and hides the field with
// itself and its ancestors, and passes focus to it. Whenever the field must
// not float above the application (an animation of an ancestor, a view
// transition, another window over it, or a freeze by the skin), a picture of
// the field stands in its place. Fields come from StageTextPool: one is taken
// when the component is made and when it comes back on screen without one,
// and given back when it leaves the screen.
//
// Signals: change ("change": the viewer or the application changed the
// text), enter ("enter": Enter or Next in a single-line field), focusIn /
// focusOut, keyDown / keyUp, softKeyboardActivating / softKeyboardActivate /
// softKeyboardDeactivate (copies of the field's notifications).
class ExtendedStyleableStageText : public Component {
  Q_OBJECT

 public:
  explicit ExtendedStyleableStageText(bool multiline = false, QWidget* parent = nullptr);
  ~ExtendedStyleableStageText() override;

  // Class-wide values.
  static constexpr double androidHeightMultiplier = 1.15;
  static constexpr int completeEventBackstopMs = 1000;
  static constexpr int proxyFadeMs = 125;
  static const QString& supportedStyles();
  // The runtime's version string begins with "AND".
  static bool isAndroid();
  // The operating system's name contains "Windows" or "Mac OS".
  static bool isDesktop();
  // Reads both flags again from the runtime (they are otherwise read once at
  // first use). A Linux desktop ("LNX …", "Linux …") is neither.
  static void readPlatformFlags();
  // Takes both flags from the given texts (a fake device, for tests).
  static void readPlatformFlags(const QString& versionString, const QString& operatingSystemName);
  static NativeTextField* focusedStageText();
  static NativeTextField* pendingFocusedStageText();
  // The styles captured from the first native field ever taken.
  struct DefaultStyles {
    QString textAlign;
    QString fontFamily;
    QString fontWeight;
    QString fontPosture;
    double fontSize = 0;  // device pixels
    uint color = 0;
    QString locale;
  };
  static const std::optional<DefaultStyles>& defaultStyles();

  // Properties.
  QString text() const { return m_text; }
  void setText(const QString& text);
  bool displayAsPassword() const { return m_displayAsPassword; }
  void setDisplayAsPassword(bool value);
  int maxChars() const { return m_maxChars; }
  void setMaxChars(int value);
  QString restrict() const { return m_restrict; }
  void setRestrict(const QString& value);
  QString autoCapitalize() const;
  void setAutoCapitalize(const QString& value);
  bool autoCorrect() const;
  void setAutoCorrect(bool value);
  QString returnKeyLabel() const;
  void setReturnKeyLabel(const QString& value);
  QString softKeyboardType() const;
  void setSoftKeyboardType(const QString& value);
  bool editable() const { return m_editable; }
  void setEditable(bool value);
  bool multiline() const { return m_multiline; }
  void setMultiline(bool) {}
  int selectionAnchorPosition() const;
  int selectionActivePosition() const;
  // The component's rectangle in its parent's coordinates (0 before it is set).
  double x() const { return m_localViewPort ? m_localViewPort->x() : 0; }
  double y() const { return m_localViewPort ? m_localViewPort->y() : 0; }
  double width() const { return m_localViewPort ? m_localViewPort->width() : 0; }
  double height() const { return m_localViewPort ? m_localViewPort->height() : 0; }
  void setX(double value);
  void setY(double value);
  void setWidth(double value);
  void setHeight(double value);
  double baselinePosition() const;
  double horizontalScrollPosition() const { return 0; }
  void setHorizontalScrollPosition(double) {}
  double verticalScrollPosition() const { return 0; }
  void setVerticalScrollPosition(double) {}
  bool isTruncated() const { return false; }
  QString lineBreak() const { return QStringLiteral("toFit"); }
  void setLineBreak(const QString&) {}
  bool selectable() const { return true; }
  void setSelectable(bool) {}
  NativeTextField* stageText() const { return m_stageText; }
  // Enabled, and no ancestor component disabled (cached).
  bool effectiveEnabled() const;
  void setVisible(bool visible) override;

  // Operations.
  void appendText(const QString& text);
  void insertText(const QString& text);
  void selectAll();
  void selectRange(int anchorIndex, int activeIndex);
  void scrollToRange(int, int) {}
  void setFocus();
  void commitStyles();
  void move(double x, double y);
  void setActualSize(double width, double height);
  // The measured size (commits the styles first).
  QSizeF measureText();
  double preferredHeight() { return measureText().height(); }
  void freezeStageText();
  void unFreezeStageText();
  // The held field; with create, one is taken from the pool when none is held.
  NativeTextField* getStageText(bool create = false);

  // State, for the skin and for tests.
  StageTextProxyImage* proxyImage() const { return m_proxyImage; }
  bool showProxyImage() const { return m_showProxyImage; }
  int numEffectsRunning() const { return m_numEffectsRunning; }
  bool completeEventPending() const { return m_completeEventPending; }
  bool viewTransitionRunning() const { return m_viewTransitionRunning; }
  QList<QWidget*> watchedAncestors() const;
  // The component's rectangle on the stage, in device pixels.
  QRect globalViewPort() const;

 signals:
  void change();
  void enter();
  void focusIn(NativeFocusEvent* event);
  void focusOut(NativeFocusEvent* event);
  void keyDown(NativeKeyEvent* event);
  void keyUp(NativeKeyEvent* event);
  void softKeyboardActivating(NativeSoftKeyboardEvent* event);
  void softKeyboardActivate(NativeSoftKeyboardEvent* event);
  void softKeyboardDeactivate(NativeSoftKeyboardEvent* event);

 protected:
  void commitProperties() override;
  void measure() override;
  void styleChanged(const QString& key) override;
  void onAddedToStage() override;
  void onRemovedFromStage() override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  double densityScale() const;
  QFont textFont() const;
  void invalidateViewPort();
  void updateViewPort();
  bool calcAncestorsVisible();
  void commitVisible(bool immediate = false);
  void waitForNextFrame();
  void stopWaitingForNextFrame();
  void onNextFrame();
  void applyFocusRule();
  void setCompleteEventPending(bool pending);
  void onCompleteBackstop();
  void onFieldComplete();
  void updateWatchedAncestors();
  void unwatchAllAncestors();
  void restoreStageText();
  void connectField();
  void disconnectField();
  void connectStage();
  void disconnectStage();
  void leaveScreen();
  void onFieldTextChanged();
  void onFieldFocusIn(NativeFocusEvent* event);
  void onFieldFocusOut(NativeFocusEvent* event);
  void onFieldKey(NativeKeyEvent* event);

  // The picture (substitute) and freezing.
  QImage captureBitmapData();
  void createProxyImage();
  void updateProxyImage();
  void disposeProxyImage();
  void removeProxyImageNow();
  void disposeProxyImageLater();
  void beginAnimation();
  void endAnimation();
  void onEffectStart(QWidget* target);
  void onEffectEnd(QWidget* target);
  void onViewTransitionPrepare();
  void onViewTransitionEnd();
  void updateProxyImageForTopmostForm(QWidget* leaveOut = nullptr);
  QWidget* findTopmostForm(QWidget* leaveOut = nullptr) const;
  void updateProxyImageForForm(QWidget* form);
  bool hasOverlappingForm() const;
  bool isAncestor(const QWidget* widget) const;

  NativeTextField* m_stageText = nullptr;
  bool m_invalidateStyleFlag = true;
  std::optional<QRectF> m_localViewPort;
  bool m_invalidateViewPortFlag = false;
  bool m_deferredViewPortUpdate = false;
  int m_savedSelectionAnchorIndex = 0;
  int m_savedSelectionActiveIndex = 0;
  QPointer<StageTextProxyImage> m_proxyImage;
  bool m_showProxyImage = false;
  bool m_frozenWithPicture = false;
  int m_numEffectsRunning = 0;
  bool m_ignoreProxyUpdatesDuringTransition = false;
  bool m_removedDuringTransition = false;
  bool m_ancestorsVisible = false;
  bool m_ancestorsVisibleMark = true;
  bool m_showOnComplete = false;
  bool m_stageTextVisibleChangePending = false;
  bool m_stageTextVisible = false;
  bool m_viewTransitionRunning = false;
  bool m_suspendedViewTransitions = false;
  bool m_visible = true;
  mutable bool m_effectiveEnabled = true;
  mutable bool m_effectiveEnabledMark = true;
  mutable std::optional<double> m_densityScale;
  bool m_displayAsPassword = false;
  bool m_editable = true;
  int m_maxChars = 0;
  bool m_multiline;
  QString m_restrict;
  QString m_text;
  QString m_autoCapitalize = QStringLiteral("none");
  bool m_autoCorrect = true;
  QString m_returnKeyLabel = QStringLiteral("default");
  QString m_softKeyboardType = QStringLiteral("default");
  bool m_completeEventPending = false;
  Scheduler::TimerId m_completeEventBackstop = 0;
  QList<QPointer<QWidget>> m_watchedAncestors;
  QMetaObject::Connection m_creationWatch;
  QList<QMetaObject::Connection> m_fieldConnections;
  QList<QMetaObject::Connection> m_stageConnections;
  QList<QMetaObject::Connection> m_windowManagerConnections;
  QPointer<QWidget> m_stage;
  quint64 m_frameToken = 0;
  bool m_waitingForFrame = false;
};

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Layers by fixed depth on the application root. A layer is a child of the
// host placed above the host's other children by its depth (higher on top;
// equal depths: the later one on top; the host's ordinary children count as
// depth 0). Full-size layers follow the host's size; centred ones stay centred.
//
// The modal guard: while a visible modal layer exists, the top one (highest,
// latest) keeps mouse presses, wheel and touch, keyboard focus and Tab inside
// itself: nothing beneath it is reachable (keys sent to a widget beneath are
// swallowed too). Layers above it stay usable, and a non-modal layer blocks
// nothing. The application-level key hook (BackKeyAdapter) runs ahead of the
// guard, so the back-key listeners still see every key press.
class LayerHost : public QObject {
  Q_OBJECT
 public:
  // The depths of the application's layers.
  static constexpr int AlertDepth = 99999;
  static constexpr int BusyOverlayDepth = 10000;
  static constexpr int PopupDepth = 1000;  // splash, search popup, tablet menu drop-downs
  static constexpr int BubbleDepth = 999;
  static constexpr int PickerDepth = 100;  // option picker, cast connecting popup, remote controller
  // Beneath everything else (the menu and the navigator count as 0): the
  // surface the video is drawn on, full size and click through.
  static constexpr int MediaDepth = -1000;

  // FullSize: follows the host's size. Centred: kept centred at its own size.
  // Modal: the guard keeps input inside it while it shows. ClickThrough: the
  // layer (children included) takes no mouse or touch input, so what lies
  // beneath stays usable under a covering non-modal layer (the busy overlay).
  enum Flag { NoFlags = 0, FullSize = 1, Centred = 2, Modal = 4, ClickThrough = 8 };
  Q_DECLARE_FLAGS(Flags, Flag)

  explicit LayerHost(QWidget* host);
  ~LayerHost() override;

  QWidget* host() const { return m_host; }

  // Makes w a child of the host at the depth and shows it (a layer added again
  // moves to the top of its depth with the new depth and flags).
  void addLayer(QWidget* w, int depth, Flags flags = FullSize);
  // Hides w and hands it back unparented (the caller owns it then; deleteLater
  // it when done). False when w is not a layer.
  bool removeLayer(QWidget* w);
  bool contains(const QWidget* w) const;
  int depthOf(const QWidget* w) const;  // 0 for what is not a layer
  void setDepth(QWidget* w, int depth);
  bool isModal(const QWidget* w) const;
  void setModal(QWidget* w, bool modal);
  void setClickThrough(QWidget* w, bool on);
  // The layers from bottom to top.
  QList<QWidget*> layers() const;
  // The top visible modal layer, or nullptr.
  QWidget* topModalLayer() const;
  // True when w lies beneath the top modal layer (unreachable).
  bool isBlocked(const QWidget* w) const;
  // Puts the host's children in depth order (runs by itself on changes).
  void restack();

 signals:
  void layersChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct Layer {
    QPointer<QWidget> widget;
    int depth = 0;
    Flags flags;
  };
  int indexOf(const QWidget* w) const;
  void placeLayer(const Layer& l);
  void guardFocus();
  // When no modal layer is left, the focus goes back to the control that had
  // it before a modal layer took it (when that control can still take it).
  void returnFocusAfterModal();
  bool insideModalLayer(const QWidget* w) const;
  void onFocusChanged(QWidget* old, QWidget* now);
  bool focusNextInModal(QWidget* modal, bool forward);
  void scheduleRestack();

  QWidget* m_host;
  QList<Layer> m_layers;
  bool m_restackPosted = false;
  bool m_restacking = false;
  QPointer<QWidget> m_lastFocusInModal;
  QPointer<QWidget> m_focusBeforeModal;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LayerHost::Flags)

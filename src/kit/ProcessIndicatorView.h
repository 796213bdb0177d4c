#pragma once

#include <QPointer>
#include <QString>

#include <optional>

#include "framework/Skin.h"  // also brings SkinnableComponent

class ILoader;

// The full-screen busy overlay, driven by ProcessIndicator: a spinning loader
// with a message over a background that, while the overlay is modal, dims and
// covers the application.
//
// Skin parts: background (QWidget, required), loader (an ILoader widget,
// required). Style skinClass (default Skin_ProcessIndicatorView_Default).
class ProcessIndicatorView : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit ProcessIndicatorView(QWidget* parent = nullptr);

  using QWidget::show;
  // Remembers the message; once the skin is attached, shows the overlay with
  // the message on its loader, animated, and the background exactly when modal.
  void show(const QString& message);
  // Hides the loader and the overlay; the remembered message stays.
  // (QWidget::hide stays reachable through a QWidget pointer.)
  void hide();
  // Stored only: it takes effect at the next show.
  void setModal(bool modal) { m_modal = modal; }
  bool isModalPending() const { return m_modal; }
  // Sets the mode and, while the overlay shows, applies it at once.
  void applyModal(bool modal);
  // Whether the background was shown by the last show.
  bool isBackgroundShown() const;

  std::optional<QString> message() const { return m_message; }
  ILoader* loader() const { return m_loader; }
  QWidget* background() const { return m_background; }

 protected:
  QString defaultSkinClass() const override { return QStringLiteral("Skin_ProcessIndicatorView_Default"); }
  void childrenCreated() override;
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

 private:
  void apply();

  bool m_modal = true;
  bool m_pendingShow = false;
  std::optional<QString> m_message;
  ILoader* m_loader = nullptr;
  QPointer<QObject> m_loaderObject;
  QPointer<QWidget> m_background;
};

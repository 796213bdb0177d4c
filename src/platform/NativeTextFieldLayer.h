#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class NativeTextField;

// The layer of a stage (a top-level window) that hosts its native text
// fields above the whole user interface: a child of the stage that covers it,
// is raised again whenever a sibling is added or raised, and takes input only
// where a visible field lies (its mask), so that everything else beneath it
// stays usable. It exists while fields are attached and hides itself when
// none shows.
class NativeTextFieldLayer : public QWidget {
  Q_OBJECT

 public:
  // The layer of the stage, made on first use; none for a null stage.
  static NativeTextFieldLayer* forStage(QWidget* stage);
  // The layer of the stage if it has one.
  static NativeTextFieldLayer* existingForStage(const QWidget* stage);
  ~NativeTextFieldLayer() override;

  QWidget* stage() const { return parentWidget(); }
  const QList<QPointer<NativeTextField>>& fields() const { return m_fields; }

  void addField(NativeTextField* field);
  void removeField(NativeTextField* field);
  // Recomputes where the layer takes input and whether it shows.
  void updateMask();
  void raiseAboveSiblings();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit NativeTextFieldLayer(QWidget* stage);
  void watchSibling(QObject* child);

  QList<QPointer<NativeTextField>> m_fields;
  bool m_raising = false;
};

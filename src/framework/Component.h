#pragma once

#include <QVariantMap>
#include <QWidget>

#include "framework/StyleReader.h"

// The base of our widgets: a QWidget with the component life cycle, the
// deferred commit/measure/layout pass, named styles and alpha.
//
// Life cycle (initialize() runs it once; it runs by itself before the widget
// is first shown, or when a component is added to an initialised component):
//   preinitialize()  -> signal preinitialized()  (before the children exist)
//   createChildren()                              (make the children)
//   childrenCreated()                             (children exist)
//   the first commit pass (commitProperties, measure, updateDisplayList)
//   initializationComplete() -> signal creationCompleted()
// Added to / removed from the stage: addedToStage() / removedFromStage() when
// the component joins or leaves a shown top-level window (reparenting, or the
// window being shown); removal also runs when a component on the stage is destroyed.
//
// Validation: invalidateProperties() asks for one commitProperties() before the
// next paint; invalidateSize() for measure(); invalidateDisplayList() for
// updateDisplayList(width, height). Several invalidations give one call.
// validateNow() runs the pass at once (tests, or code that needs sizes now).
class Component : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString styleName READ styleName WRITE setStyleName)
  Q_PROPERTY(double alpha READ alpha WRITE setAlpha)
  Q_PROPERTY(bool includeInLayout READ includeInLayout WRITE setIncludeInLayout)
 public:
  explicit Component(QWidget* parent = nullptr);
  ~Component() override;

  // Runs the life cycle once (no-op afterwards).
  void initialize();
  bool isInitialized() const { return m_initialized; }
  bool isCreationComplete() const { return m_creationComplete; }
  bool isOnStage() const { return m_onStage; }

  void invalidateProperties();
  void invalidateSize();
  void invalidateDisplayList();
  // Runs the pending commit, measure and layout of this component now.
  void validateNow();
  // Runs the pending pass of every component (CallLater::flush calls this first).
  static void validateAllNow();

  // Space-separated style names ("middle mobileType").
  QString styleName() const { return m_styleName; }
  void setStyleName(const QString& names);
  QStringList styleNames() const;
  bool hasStyleName(const QString& name) const { return styleNames().contains(name); }

  // The resolved style (override, rule, inherited) and typed reading.
  QVariant getStyle(const QString& key) const;
  StyleReader styles() const { return StyleReader(this); }
  // Instance override; an invalid value removes the override.
  void setStyle(const QString& key, const QVariant& value);
  QVariant styleOverride(const QString& key, bool* found = nullptr) const;
  bool hasStyleOverride(const QString& key) const { return m_styles.contains(key); }

  // Opacity from 0 to 1 (a graphics effect below 1).
  double alpha() const { return m_alpha; }
  void setAlpha(double alpha);

  // Whether layouts of our own place this component (visible components that
  // are not included are left where they are). Hidden widgets are never laid out.
  bool includeInLayout() const { return m_includeInLayout; }
  void setIncludeInLayout(bool include);
  // Visible and included in layout together ("visible and part of layout").
  void setVisibleAndIncluded(bool on);
  // True when w should be placed by a layout: visible (to its parent) and, for
  // components, included in layout.
  static bool isLaidOut(const QWidget* w);

  // The measured size (measure() sets it); sizeHint() returns it when set.
  QSize measuredSize() const { return m_measured; }
  QSize sizeHint() const override;

 signals:
  void preinitialized();
  void creationCompleted();
  void addedToStage();
  void removedFromStage();
  void styleNameChanged();

 protected:
  virtual void preinitialize() {}
  virtual void createChildren() {}
  virtual void childrenCreated() {}
  virtual void initializationComplete() {}
  virtual void commitProperties() {}
  // Sets the measured size with setMeasuredSize; the default leaves it unset
  // (sizeHint then falls back to QWidget's).
  virtual void measure() {}
  virtual void updateDisplayList(int width, int height) {}
  // A style override changed (or the style name did: key is "styleName").
  virtual void styleChanged(const QString& key);
  virtual void onAddedToStage() {}
  virtual void onRemovedFromStage() {}

  void setMeasuredSize(const QSize& size);

  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void scheduleValidation();
  void updateStage();
  void setOnStage(bool on);

  QString m_styleName;
  QVariantMap m_styles;
  double m_alpha = 1.0;
  bool m_includeInLayout = true;
  bool m_initialized = false;
  bool m_initializing = false;
  bool m_creationComplete = false;
  bool m_onStage = false;
  bool m_invalidProperties = false;
  bool m_invalidSize = false;
  bool m_invalidDisplayList = false;
  bool m_validationPosted = false;
  QSize m_measured;
};

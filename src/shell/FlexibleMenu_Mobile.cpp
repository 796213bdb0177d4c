/*
 * Builds the phone side menu's list and runs its opening and closing as a small state machine over
 * m_opening, m_open and m_slide. showMenu() lays the mask over the navigator and plays a slide
 * that ends in onOpened(). hideMenu() either reverses that slide or plays a new one, and both ways
 * end in endClosing(). Header taps, mask taps and swipes close through hideMenu(), and
 * m_switchViewAfterHideMenu tells endClosing() whether a view change follows.
 */
#include "shell/FlexibleMenu_Mobile.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QtMath>

#include "framework/ApplicationRoot.h"
#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "shell/FlexibleMenuItem_Mobile.h"
#include "shell/FlexibleMenuSlide.h"
#include "shell/FlexibleMenuSwipe.h"
#include "shell/IMenuObserver.h"
#include "shell/ViewController.h"

namespace {
// Largest |dx| + |dy| between press and release that still counts as a tap: 7 and 5 (sum 12)
// passes, 7 and 6 (sum 13) does not.
constexpr int kMaskTapSlop = 12;
// Lets setShadow() tell its own effect from another drop shadow on the navigator.
constexpr const char* kShadowName = "menuShadow";
}  // namespace

FlexibleMenu_Mobile::FlexibleMenu_Mobile(QWidget* parent) : FlexibleMenu(parent) {
  m_swipe = new FlexibleMenuSwipe(this);
  connect(m_swipe, &FlexibleMenuSwipe::swipe, this, &FlexibleMenu_Mobile::onSwipe);
}

FlexibleMenu_Mobile::~FlexibleMenu_Mobile() {
  // The mask is a child of the application widget, not of this menu, so it would outlive the menu.
  // The QPointer is null if it has already been destroyed.
  if (m_menuOverlayMask) delete m_menuOverlayMask.data();
}

bool FlexibleMenu_Mobile::isMoving() const { return !m_slide.isNull(); }

bool FlexibleMenu_Mobile::isListeningForSwipes() const { return m_swipe->isListening(); }

int FlexibleMenu_Mobile::menuWidth() const { return width(); }

// ---- Entries

void FlexibleMenu_Mobile::buildEntries() {
  QWidget* group = contentGroup();
  // A widget holds one layout at a time, so the old one has to go before the new one can be
  // installed.
  delete group->layout();
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setAlignment(Qt::AlignTop);
  for (int i = 0; i < m_dataProvider.size(); ++i) {
    QVariantMap record = m_dataProvider.at(i).toMap();
    // A record without the key gets no entry here; one with an empty list still gets its header.
    if (!record.contains(QString::fromLatin1(MenuItemRecord::SUB_MENU_ITEMS))) continue;
    const bool headerNeedsLogin = MenuItemRecord(record).loginRequired();
    QVariantList subs = MenuItemRecord(record).subMenuItems();
    // The header's mark goes into its sub-records (the menu data changes).
    if (headerNeedsLogin) {
      // Maps and lists taken out of a QVariant are copies, so every changed level is stored back:
      // subRecord into sub, subs into record, record into m_dataProvider.
      for (QVariant& sub : subs) {
        QVariantMap subRecord = sub.toMap();
        subRecord.insert(QString::fromLatin1(MenuItemRecord::LOGIN_REQUIRED), true);
        sub = subRecord;
      }
      record.insert(QString::fromLatin1(MenuItemRecord::SUB_MENU_ITEMS), subs);
      m_dataProvider[i] = record;
    }
    auto* header = new FlexibleMenuItem(group);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    header->setContent(record);
    connect(header, &FlexibleMenuItem::tapped, this, [this, header] { onHeaderTapped(header); });
    layout->addWidget(header);
    addEntry(header);
    for (const QVariant& sub : subs) {
      auto* entry = new FlexibleMenuItem_Mobile(group);
      entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
      entry->setContent(sub);
      layout->addWidget(entry);
      addEntry(entry);
    }
  }
}

void FlexibleMenu_Mobile::onHeaderTapped(FlexibleMenuItem* header) {
  const QVariantMap r = header->record().map();
  const QVariantMap current = selectedItem();
  // Tapping the header that is already selected leaves the menu open. A missing index reads as 0,
  // so the presence of the key is compared too; otherwise a record without an index would match
  // one with index 0.
  if (!current.isEmpty() && r.value(QString::fromLatin1(MenuItemRecord::INDEX)).toDouble() ==
                                current.value(QString::fromLatin1(MenuItemRecord::INDEX)).toDouble() &&
      r.contains(QString::fromLatin1(MenuItemRecord::INDEX)) ==
          current.contains(QString::fromLatin1(MenuItemRecord::INDEX)))
    return;
  setSelectedRecord(r);
  perfomChangeView();
}

void FlexibleMenu_Mobile::perfomChangeView() {
  // Set before hideMenu() because endClosing() reads it; a closing slide that already plays picks
  // it up as well.
  m_switchViewAfterHideMenu = true;
  hideMenu();
}

// ---- Opening

void FlexibleMenu_Mobile::makeMask() {
  if (m_menuOverlayMask) return;
  QWidget* app = ApplicationRoot::instance();
  if (!app && m_navigator) app = m_navigator->parentWidget();
  auto* mask = new QWidget(app);
  mask->setObjectName(QStringLiteral("menuOverlayMask"));
  mask->setAttribute(Qt::WA_NoSystemBackground);
  if (m_navigator) mask->setGeometry(m_navigator->geometry());
  mask->installEventFilter(this);
  mask->hide();
  mask->setProperty("includeInLayout", false);
  m_menuOverlayMask = mask;
}

void FlexibleMenu_Mobile::showMenu() {
  // A closing slide does not stop the call: m_open is already false then, and the menu turns round
  // and opens again.
  if (m_opening || m_open || !m_navigator) return;
  makeMask();
  m_menuOverlayMask->setEnabled(false);
  // Mask and navigator slide to the same x, so they have to start from the same place to stay
  // aligned.
  m_menuOverlayMask->move(m_navigator->pos());
  m_menuOverlayMask->show();
  m_menuOverlayMask->raise();
  m_menuOverlayMask->setProperty("includeInLayout", true);
  // Drops a view change left pending by a closing that this opening interrupts.
  m_switchViewAfterHideMenu = false;
  // Deleted at once, so an interrupted closing slide can no longer emit finished and run
  // endClosing() during the opening.
  delete m_slide.data();
  auto* slide = new FlexibleMenuSlide({m_menuOverlayMask.data(), m_navigator.data()}, -menuWidth(), SLIDE_MS, this);
  m_slide = slide;
  m_opening = true;
  connect(slide, &FlexibleMenuSlide::started, this, [this] {
    setVisibleAndIncluded(true);
    notifyObserver(QString::fromLatin1(IMenuObserver::MENU_OPEN));
  });
  connect(slide, &FlexibleMenuSlide::finished, this, [this, slide] {
    // hideMenu() may have reversed this slide on its way, so only its end shows whether the menu
    // is open or closed.
    if (slide->isReversed()) endClosing();
    else onOpened();
  });
  slide->play();
}

void FlexibleMenu_Mobile::onOpened() {
  m_opening = false;
  m_open = true;
  setShadow(true);
  if (m_menuOverlayMask) {
    m_menuOverlayMask->setEnabled(true);
    m_menuOverlayMask->show();
    m_menuOverlayMask->setProperty("includeInLayout", true);
  }
  // This runs inside the slide's own finished signal, so the slide may not be deleted directly.
  if (m_slide) m_slide->deleteLater();
  // Cleared by hand because the object lives on until the event loop deletes it. Until then
  // isMoving() would stay true and hideMenu() would return as if already closing.
  m_slide = nullptr;
  m_swipe->start(this);
}

// ---- Closing

void FlexibleMenu_Mobile::hideMenu() {
  m_swipe->stop();
  setShadow(false);
  if (m_menuOverlayMask) m_menuOverlayMask->setEnabled(false);
  if (m_slide && m_opening) {
    // The opening slide still plays: it returns from where it stands.
    m_opening = false;
    // The handler connected in showMenu() then ends in endClosing(). With m_opening now false, a
    // second hideMenu() returns at the next check instead of reversing again.
    m_slide->reverse();
    return;
  }
  if (m_slide) return;  // already closing
  if (!m_open) return;
  m_open = false;
  QList<QWidget*> targets{m_menuOverlayMask.data(), m_navigator.data()};
  // Target 0 brings both widgets back to x = 0, from minus the menu's width when fully open.
  auto* slide = new FlexibleMenuSlide(targets, 0, SLIDE_MS, this);
  m_slide = slide;
  connect(slide, &FlexibleMenuSlide::finished, this, &FlexibleMenu_Mobile::endClosing);
  slide->play();
}

void FlexibleMenu_Mobile::endClosing() {
  m_opening = false;
  m_open = false;
  if (m_menuOverlayMask) {
    m_menuOverlayMask->hide();
    m_menuOverlayMask->setProperty("includeInLayout", false);
  }
  if (auto* navigator = qobject_cast<ViewNavigator*>(m_navigator.data()))
    if (View* active = navigator->activeView()) active->setFocus();
  setVisibleAndIncluded(false);
  if (m_slide) m_slide->deleteLater();
  // Cleared before the observers are told, so isMoving() is already false when they react.
  m_slide = nullptr;
  notifyObserver(QString::fromLatin1(IMenuObserver::MENU_CLOSE));
  if (m_switchViewAfterHideMenu) {
    // Cleared first, so the change runs once even if the new view leads back to this menu.
    m_switchViewAfterHideMenu = false;
    ViewController::goToViewBasedOnSelectedItem(selectedItem());
  }
}

void FlexibleMenu_Mobile::onSwipe(int offsetX) {
  if (offsetX == 1 && m_open) hideMenu();
}

void FlexibleMenu_Mobile::setShadow(bool on) {
  if (!m_navigator) return;
  auto* current = qobject_cast<QGraphicsDropShadowEffect*>(m_navigator->graphicsEffect());
  const bool ours = current && current->objectName() == QLatin1String(kShadowName);
  if (!on) {
    // Removes only the shadow set here; an effect from elsewhere stays.
    if (ours) m_navigator->setGraphicsEffect(nullptr);
    return;
  }
  if (ours) return;
  auto* shadow = new QGraphicsDropShadowEffect(m_navigator);
  shadow->setObjectName(QString::fromLatin1(kShadowName));
  QColor color = QColor::fromRgb(QRgb(SHADOW_COLOR));
  // fromRgb() gives an opaque colour, so the alpha has to be set after it.
  color.setAlphaF(SHADOW_ALPHA);
  shadow->setColor(color);
  shadow->setBlurRadius(SHADOW_BLUR);
  const double angle = qDegreesToRadians(SHADOW_ANGLE);
  // With angle 0 and distance 5 the offset is (5, 0): the shadow falls to the right, onto the menu
  // that the navigator has uncovered.
  shadow->setOffset(SHADOW_DISTANCE * qCos(angle), SHADOW_DISTANCE * qSin(angle));
  m_navigator->setGraphicsEffect(shadow);
}

// ---- The mask's taps

bool FlexibleMenu_Mobile::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_menuOverlayMask) return FlexibleMenu::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    m_maskPressed = true;
    m_maskPressAt = static_cast<QMouseEvent*>(event)->position().toPoint();
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    // Read and cleared together, so a release whose press did not land on the mask closes nothing.
    const bool wasPressed = m_maskPressed;
    m_maskPressed = false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // While a slide plays the mask is disabled: the tap is still swallowed, but has no effect.
    if (wasPressed && m_menuOverlayMask->isEnabled() && (at - m_maskPressAt).manhattanLength() <= kMaskTapSlop) {
      // A tap on the mask only closes the menu; it never changes the view.
      m_switchViewAfterHideMenu = false;
      hideMenu();
    }
    return true;
  }
  return FlexibleMenu::eventFilter(watched, event);
}

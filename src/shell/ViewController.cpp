#include "shell/ViewController.h"

#include "framework/ViewNavigator.h"

#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "kit/ImageCache.h"
#include "services/ConfigData.h"
#include "services/DataService.h"
#include "services/LinkListUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/IApplicationMenu.h"
#include "shell/MobileUtils.h"
#include "shell/ProcessIndicator.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewsUtils.h"

namespace {

struct State {
  QPointer<ViewNavigator> navigator;
  QPointer<QWidget> menuWidget;
  IApplicationMenu* menu = nullptr;
};

State& state() {
  static State s;
  return s;
}

const char* const kScreenClass = "screenClass";
const char* const kViewId = "viewId";

}  // namespace

NavigationTable::Inputs ViewController::currentInputs() {
  NavigationTable::Inputs in;
  in.isMobile = MobileUtils::isMobile();
  in.signedIn = AIRAppUtils::isValidLoggedInUser();
  in.checkoutWebviewEnabled = ConfigData::checkoutWebviewEnabled;
  in.serviceInfo = [](const QString& key) {
    const QVariant text = DataService::getServiceInfoWithKey(key);
    return text.isValid() && !text.isNull() ? text.toString() : QString();
  };
  in.shoppingCartLink = LinkListUtils::shoppingCartLink;
  in.registerLink = LinkListUtils::registerLink;
  in.helpLink = LinkListUtils::helpLink;
  in.updateBillingAddressLink = LinkListUtils::updateBillingAddressLink;
  in.watchMoviesPath = DataService::AJAX_WATCH_MOVIES;
  in.newReleaseMoviePath = DataService::API_GET_MOVIE_NEW_RELEASE;
  in.popularMoviesPath = DataService::AJAX_POPULAR_MOVIES;
  in.kidzPath = DataService::AJAX_KIDZ;
  in.watchTvPath = DataService::AJAX_WATCH_TV;
  in.newReleaseTvPath = DataService::API_GET_TV_NEW_RELEASE;
  in.popularTvPath = DataService::AJAX_POPULAR_TV_SHOW;
  return in;
}

ViewNavigator* ViewController::navigator() {
  State& s = state();
  if (!s.navigator) {
    if (auto* app = CustomViewNavigatorApplication::instance()) s.navigator = app->navigator();
  }
  return s.navigator;
}

IApplicationMenu* ViewController::menu() {
  State& s = state();
  if (!s.menuWidget) {
    s.menu = nullptr;
    if (auto* app = CustomViewNavigatorApplication::instance()) {
      if (IApplicationMenu* m = app->mainApplicationMenu()) {
        s.menu = m;
        s.menuWidget = m->menuWidget();
      }
    }
  }
  return s.menuWidget ? s.menu : nullptr;
}

void ViewController::reset() {
  state().navigator = nullptr;
  state().menuWidget = nullptr;
  state().menu = nullptr;
}

void ViewController::goToViewBasedOnSelectedItem(const QVariantMap& item) {
  bool ok = false;
  const int index = item.value(QStringLiteral("index")).toInt(&ok);
  if (item.isEmpty() || !ok) return;
  goToViewBasedOnSelectedItem(index);
}

void ViewController::goToViewBasedOnSelectedItem(int index) {
  const NavigationTable::MenuTarget target = NavigationTable::targetForMenuIndex(index, currentInputs());
  pushViewWithData(target.viewId, ViewData::create(target.data), index);
}

void ViewController::pushViewWithData(const QString& viewName, ViewDataPtr passData, int requiredHighlightIndex) {
  // 1. Every screen has data.
  ViewDataPtr data = passData ? std::move(passData) : ViewData::create();
  // 2. The busy overlay closes on every navigation.
  ProcessIndicator::close();
  // 3. Class, stack mode and data from the tables.
  const NavigationTable::Inputs in = currentInputs();
  const NavigationTable::Route route = NavigationTable::routeForView(viewName, in);
  NavigationTable::applyFills(route.fills, data->values());
  ViewNavigator* nav = navigator();
  // 4. Home while home shows: nothing more.
  View* active = nav ? nav->activeView() : nullptr;
  if (active && screenClassOf(active) == QLatin1String("View_HomeView") &&
      route.screenClass == QLatin1String("View_HomeView"))
    return;
  // 5. The highlight (a tablet lights the section head), 6. none for search.
  if (IApplicationMenu* m = menu()) {
    if (requiredHighlightIndex >= 0)
      m->setSelectedForItemByIndex(in.isMobile ? requiredHighlightIndex
                                               : NavigationTable::tabletHighlightIndex(requiredHighlightIndex));
    if (viewName == ViewsUtils::VIEW_SEARCH_CONTENT) m->reset();
  }
  if (!nav) return;
  const ViewNavigator::ViewFactory made = ScreenRegistry::factoryFor(route.screenClass);
  if (!made) return;
  const QString screenClass = route.screenClass;
  ViewNavigator::ViewFactory factory = [made, screenClass, viewName]() -> View* {
    View* view = made();
    if (view) {
      view->setProperty(kScreenClass, screenClass);
      view->setProperty(kViewId, viewName);
    }
    return view;
  };
  // 7. Push or replace; the first screen when nothing shows yet.
  if (!active) {
    nav->setFirstView(factory, data);
  } else if (route.replaceStack) {
    ImageCache::clearCache();
    nav->replaceAll(factory, data);
  } else {
    nav->pushView(factory, data);
  }
}

void ViewController::popToPreviousView() {
  if (ViewNavigator* nav = navigator()) nav->popView();
}

View* ViewController::getCurrentView() {
  ViewNavigator* nav = navigator();
  return nav ? nav->activeView() : nullptr;
}

void ViewController::setFocusBackToCurrentView() {
  if (View* view = getCurrentView()) view->setFocus();
}

void ViewController::enableViewNavigatorBackground(bool on) {
  // Nothing before the controller knows the navigator.
  if (ViewNavigator* nav = state().navigator.data())
    nav->setStyle(QStringLiteral("contentBackgroundAlpha"), on ? 1.0 : 0.0);
}

QString ViewController::screenClassOf(const View* view) {
  if (!view) return {};
  const QVariant cls = view->property(kScreenClass);
  return cls.isValid() ? cls.toString() : QString::fromLatin1(view->metaObject()->className());
}

QString ViewController::viewIdOf(const View* view) { return view ? view->property(kViewId).toString() : QString(); }

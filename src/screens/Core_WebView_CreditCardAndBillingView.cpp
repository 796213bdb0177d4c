/*
 * Puts a two-tab bar above a web view and lets the selected tab decide which shop page is loaded.
 * The bar is built disabled, then the web view and the first load follow in nested CallLater
 * steps. Once the page at embedSessionIDurl completes, the bar is enabled and the selected tab's
 * page is loaded through onTabChange, the same path a later tab change takes. A completion address
 * interrupts this with an alert, and closing the alert loads the next page.
 */
#include "screens/Core_WebView_CreditCardAndBillingView.h"

#include "framework/ButtonBar.h"
#include "framework/ButtonBarButton.h"
#include "framework/CallLater.h"
#include "kit/CustomAlert.h"
#include "kit/IconLabel.h"
#include "kit/MobileWebViewComponent.h"
#include "services/AIRMessageUtils.h"
#include "services/LinkListUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ScreenRegistry.h"

RYV_REGISTER_STARTUP_SCREEN(Core_WebView_CreditCardAndBillingView)

Core_WebView_CreditCardAndBillingView::Core_WebView_CreditCardAndBillingView(QWidget* parent)
    : Core_WebView(parent) {}

void Core_WebView_CreditCardAndBillingView::createWebviewWithUrl(const QString& url) {
  if (!m_siteButtonBar) {
    m_siteButtonBar = new ButtonBar(this);
    m_siteButtonBar->setObjectName(QStringLiteral("siteButtonBar"));
    m_siteButtonBar->setRequireSelection(true);
    m_siteButtonBar->setDataProvider({BILLING_TAB_LABEL, PAYMENT_TAB_LABEL});
    m_siteButtonBar->setSelectedIndex(INDEX_BILLING_ADDRESS_PAGE);
    m_siteButtonBar->setEnabled(false);
    // Connected after the initial selection, so that selection does not reach onTabChange; the
    // first tab page is loaded from onStageWebviewComplete instead.
    connect(m_siteButtonBar, &ButtonBar::changed, this, &Core_WebView_CreditCardAndBillingView::onTabChange);
    placeBar(width());
    m_siteButtonBar->show();
  }
  CallLater::run(
      [this, url] {
        // Checked again when the step runs, because an earlier queued call may already have made
        // the web view.
        if (webViewUI()) return;
        makeWebView();
        CallLater::run([this, url] { loadUrl(url); }, this);
      },
      this);
}

void Core_WebView_CreditCardAndBillingView::placeBar(int width) {
  if (!m_siteButtonBar) return;
  const QSize hint = m_siteButtonBar->sizeHint();
  // On tablets each tab keeps room for its spinner beside its label.
  const int spinnerRoom = 2 * (SPINNER_SIZE + SPINNER_RIGHT_GAP);
  // With a hint width of 300 on a tablet 1024 wide, spinnerRoom is 2 * (24 + 20) = 88, so the bar
  // is 300 + 2 * 88 = 476 wide and starts at x = 274.
  const int barWidth = MobileUtils::isMobile() ? width : qMin(width, hint.width() + 2 * spinnerRoom);
  m_siteButtonBar->setGeometry((width - barWidth) / 2, 0, barWidth, hint.height());
}

QRect Core_WebView_CreditCardAndBillingView::webViewArea(int width, int height) const {
  const int barHeight = m_siteButtonBar ? m_siteButtonBar->height() : 0;
  // With a bar 48 high in a screen 600 high the web view starts at 50 and is 550 high; qMax keeps
  // the height from going negative on a very small screen.
  return QRect(0, barHeight + WEB_VIEW_GAP, width, qMax(0, height - barHeight - WEB_VIEW_GAP));
}

void Core_WebView_CreditCardAndBillingView::updateDisplayList(int width, int height) {
  // The bar goes first, since webViewArea reads its current height.
  placeBar(width);
  Core_WebView::updateDisplayList(width, height);
}

void Core_WebView_CreditCardAndBillingView::onTabChange(int index) {
  removeSpinner();
  MobileWebViewComponent* web = webViewUI();
  if (!web || !m_siteButtonBar) return;
  const QList<ButtonBarButton*> tabs = m_siteButtonBar->buttons();
  // An index outside the list yields null: no spinner is made then, but the page is still loaded.
  if (ButtonBarButton* tab = tabs.value(index)) {
    m_spinner = new IconLabel(tab);
    m_spinner->setObjectName(QStringLiteral("tabSpinner"));
    m_spinner->setStyleName(QStringLiteral("extendedIconLabel"));
    m_spinner->setGeometry(tab->width() - SPINNER_RIGHT_GAP - SPINNER_SIZE, (tab->height() - SPINNER_SIZE) / 2,
                           SPINNER_SIZE, SPINNER_SIZE);
    // IconLabel has a show of its own with a text and a flag, so the widget's show is named
    // explicitly.
    m_spinner->QWidget::show();
    m_spinner->show(QString(), true);
  }
  web->setCoverVisible(true);
  loadUrl(index == INDEX_PAYMENT_PAGE ? LinkListUtils::updateCreditCardLink : LinkListUtils::updateBillingAddressLink);
}

void Core_WebView_CreditCardAndBillingView::removeSpinner() {
  if (!m_spinner) return;
  m_spinner->hide();
  // Deleting the label also clears the QPointer, so a non-null m_spinner means that a tab page is
  // loading.
  delete m_spinner;
}

void Core_WebView_CreditCardAndBillingView::onStageWebviewComplete() {
  MobileWebViewComponent* web = webViewUI();
  if (!web) return;
  if (m_spinner) {
    removeSpinner();
    web->setCoverVisible(false);
  }
  // This comes after the spinner step: onTabChange makes a new spinner and raises the cover, which
  // that step would otherwise remove at once.
  if (isSameAddress(web->location(), embedSessionIDurl()) && m_siteButtonBar) {
    m_siteButtonBar->setEnabled(true);
    onTabChange(m_siteButtonBar->selectedIndex());
  }
}

// Needs an existing web view, which onStageWebviewLocationChange checks before calling. The alert
// can outlive the screen, so afterClose, whose lambdas capture a plain this, runs only after self
// is found alive.
void Core_WebView_CreditCardAndBillingView::confirmThen(const QString& message, std::function<void()> afterClose) {
  MobileWebViewComponent* web = webViewUI();
  web->stop();
  web->setSnapshotMode(true);
  QPointer<Core_WebView_CreditCardAndBillingView> self(this);
  CustomAlert::show(message, {}, {}, [self, afterClose](const CustomAlertEvent&) {
    if (!self || !self->webViewUI()) return;
    self->webViewUI()->setSnapshotMode(false);
    afterClose();
  });
}

void Core_WebView_CreditCardAndBillingView::onStageWebviewLocationChange(const QString& location) {
  if (!webViewUI()) return;
  if (containsAddress(location, LinkListUtils::updateCreditCardCompleteLink)) {
    confirmThen(AIRMessageUtils::UPDATE_CREDIT_CARD_COMPLETE,
                [this] { loadUrl(LinkListUtils::updateCreditCardLink); });
  } else if (containsAddress(location, LinkListUtils::updateBillingAddressCompleteLink)) {
    confirmThen(AIRMessageUtils::UPDATE_BILLING_ADDRESS_COMPLETE, [this] {
      if (!m_siteButtonBar) return;
      // With the card tab already selected the page is loaded directly, without relying on a
      // change of selection.
      if (m_siteButtonBar->selectedIndex() == INDEX_PAYMENT_PAGE) onTabChange(INDEX_PAYMENT_PAGE);
      else m_siteButtonBar->setSelectedIndex(INDEX_PAYMENT_PAGE);
    });
  }
}

void Core_WebView_CreditCardAndBillingView::onViewDeActiveHandler() {
  // Cuts the bar's signals first, so that no tab change can start a load while the screen is being
  // left.
  if (m_siteButtonBar) m_siteButtonBar->disconnect(this);
  removeSpinner();
  Core_WebView::onViewDeActiveHandler();
}

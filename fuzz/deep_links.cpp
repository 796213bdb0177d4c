// Deep links, before and after start-up: the input's lines are a launch's
// command line. Before start-up the link waits; once the start-up is done the
// kept link is followed (against the local shop) and a new one at once.
#include <QStringList>

#include "shell/DeepLinkUtils.h"
#include "shell/MobileUtils.h"
#include "support/ShopHarness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::ShopHarness::instance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ShopHarness& h = fuzz::ShopHarness::instance();
  const QStringList lines = QString::fromUtf8(fuzz::bytes(data, size)).split(QLatin1Char('\n'));
  const QStringList first = DeepLinkUtils::invokeFromCommandLine(lines.mid(0, 1));
  const QStringList later = DeepLinkUtils::invokeFromCommandLine(lines.mid(1, 1));
  DeepLinkUtils::resetForTests();
  MobileUtils::resetSetupCompleteForTests();
  DeepLinkUtils::setInvokeArguments(first);
  DeepLinkUtils::setInvokeArguments(lines);  // a raw invoke of any length
  const std::optional<QStringList> kept = DeepLinkUtils::getInvokeArguments();
  fuzz::check(!DeepLinkUtils::hasBeenInvokedByDeepLink() || (kept && kept->size() >= 3), "invoked without a link");
  const qsizetype before = h.shop.requests().size();
  fuzz::check(h.settle(), "a request still open");
  fuzz::check(h.shop.requests().size() == before, "a link followed before the start-up");
  MobileUtils::setApplicationHasSetupComplete(true);
  DeepLinkUtils::invokeDeepLink();
  DeepLinkUtils::setInvokeArguments(later);
  fuzz::check(h.settle(), "a followed link still open");
  return 0;
}

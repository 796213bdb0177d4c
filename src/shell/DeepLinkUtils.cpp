/*
 * Turns a launch link into its path parts, keeps the latest usable one and opens the details
 * screen of the title it names. A link that arrives during start-up waits in the kept parts until
 * the shell calls invokeDeepLink(); after the set-up it is followed on arrival.
 */
#include "shell/DeepLinkUtils.h"

#include <QJsonObject>
#include <QVariant>

#include "framework/ViewData.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "shell/MobileDataService.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "kit/ProcessIndicator.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

namespace {
std::optional<QStringList>& keptParts() {
  // One store shared by all the methods. Following a link does not empty it; the parts stay until
  // another link or resetForTests() replaces them.
  static std::optional<QStringList> parts;
  return parts;
}
}  // namespace

std::optional<QStringList> DeepLinkUtils::partsOf(const QString& link) {
  const int start = link.indexOf(LINK_SEPARATOR);
  if (start < 0) return std::nullopt;
  // Only the text between the first and second separator counts: with "::" as separator,
  // "x::a/b/7::y" would give a, b and 7. Nothing after the separator still gives a list, holding
  // one empty part.
  QString rest = link.mid(start + LINK_SEPARATOR.size());
  const int second = rest.indexOf(LINK_SEPARATOR);
  if (second >= 0) rest.truncate(second);
  return rest.split(QLatin1Char('/'));
}

void DeepLinkUtils::setInvokeArguments(const QStringList& args) {
  // Expects exactly the link and its source, the pair invokeFromCommandLine() builds. Other input
  // leaves the earlier link in place.
  if (args.size() != 2) return;
  const std::optional<QStringList> parts = partsOf(args.first());
  if (!parts) return;
  keptParts() = parts;
  if (parts->size() >= 3 && MobileUtils::applicationHasSetupComplete()) invokeDeepLink();
}

std::optional<QStringList> DeepLinkUtils::getInvokeArguments() {
  return keptParts();
}

bool DeepLinkUtils::hasBeenInvokedByDeepLink() {
  return keptParts() && keptParts()->size() >= 3;
}

void DeepLinkUtils::invokeDeepLink() {
  const std::optional<QStringList>& parts = keptParts();
  if (!parts || parts->size() < 2 || parts->at(1) != ACTION_WATCH_MOBILE) return;
  // With only two parts value(2) is an empty string, and loadTitle() then returns without a
  // request.
  loadTitle(parts->value(2));
}

void DeepLinkUtils::loadTitle(const QString& vendorId) {
  if (vendorId.isEmpty()) return;
  MobileDataService::callAjaxService(
      DataService::API_PRODUCT_DETAILS,
      [](const QJsonValue& data) {
        const DigitalItemPtr item = AIRAppUtils::convertToDigitalItem(data.toObject());
        if (!item) return;
        // Every type other than movies opens the TV show screen.
        const QString view = item->videoType() == AIRAppUtils::TYPE_MOVIES ? ViewsUtils::VIEW_MOVIE_DETAILS
                                                                           : ViewsUtils::VIEW_TV_SHOW_DETAILS;
        ViewDataPtr passData = ViewData::create();
        passData->setValue(QStringLiteral("info"), QVariant::fromValue(item));
        ViewController::pushViewWithData(view, passData);
      },
      [](const ServiceError& error) {
        ProcessIndicator::close();
        ProcessIndicator::error(error.message());
      },
      {{QStringLiteral("vendorID"), vendorId}}, !AIRAppUtils::isValidLoggedInUser(), AIRMessageUtils::LOADING);
}

QStringList DeepLinkUtils::invokeFromCommandLine(const QStringList& arguments) {
  if (arguments.isEmpty()) return {};
  return {arguments.first(), COMMAND_LINE_SOURCE};
}

void DeepLinkUtils::resetForTests() {
  keptParts().reset();
}

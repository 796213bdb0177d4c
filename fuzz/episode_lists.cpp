// A season's episode answer ("SD" and "HD" lists of records): any bytes read
// as the answer, each list turned into episodes, merged with episodes on the
// device and sorted by the numbers their titles give.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "screens/Core_DetailView_TVShow.h"
#include "shell/AIRAppUtils.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QJsonObject answer = QJsonDocument::fromJson(fuzz::bytes(data, size)).object();
  // The device's episodes: one twin of the answer's first SD record, one of no record.
  QList<DigitalItemPtr> local;
  for (const char* vendor : {"PARA-5001", "NONE-1"}) {
    DigitalItemPtr item = DigitalItemVO::create();
    item->setVendorId(QString::fromLatin1(vendor));
    item->setTitle(QStringLiteral("Episode 2: on the device"));
    item->setDownloadLink(QStringLiteral("http://127.0.0.1/x.mp4"));
    local.append(item);
  }
  for (const QString& definition : {Core_DetailView_TVShow::SD, Core_DetailView_TVShow::HD}) {
    const QList<DigitalItemPtr> catalogue =
        AIRAppUtils::convertToDigitalItemList(answer.value(definition).toArray(), AIRAppUtils::TYPE_EPISODE);
    const QList<DigitalItemPtr> listed = Core_DetailView_TVShow::mergeEpisodes(local, catalogue);
    fuzz::check(listed.size() <= local.size() + catalogue.size(), "the merge listed more than it was given");
    fuzz::check(listed.size() >= catalogue.size(), "the merge hid more than one twin per device episode");
    for (const DigitalItemPtr& item : local) fuzz::check(listed.contains(item), "a device episode is not listed");
    for (int i = 1; i < listed.size(); ++i)
      fuzz::check(Core_DetailView_TVShow::getEpisodeNumber(listed[i - 1]->title()) <=
                      Core_DetailView_TVShow::getEpisodeNumber(listed[i]->title()),
                  "the episodes are out of order");
  }
  return 0;
}

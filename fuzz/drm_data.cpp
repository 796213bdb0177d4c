// The DRM service's readers of outside bytes: content metadata, the header of
// a protected file (from bytes and from a device), a stored licence, a
// dynamic stream manifest and a licence server's answer. The first byte picks
// the reader; the rest is its input. Oracles: what reads is written again and
// reads back the same; a header reads the same from a device as from bytes
// and, when its content id is sound UTF-8, is written back to the very bytes;
// a manifest's renditions are bounded, http(s) and ordered by bit rate; a
// licence answer's licence is complete and names the content it was asked for.
#include <QBuffer>
#include <QJsonObject>

#include "platform/DRMContentData.h"
#include "platform/DRMContentHeader.h"
#include "platform/DRMError.h"
#include "platform/DRMLicense.h"
#include "platform/DRMManager.h"
#include "platform/DynamicStreamManifest.h"
#include "support/FuzzSupport.h"

namespace {

bool sameHeader(const DRMContentHeader& a, const DRMContentHeader& b) {
  return a.keyId == b.keyId && a.nonce == b.nonce && a.clearSize == b.clearSize && a.contentId == b.contentId;
}

bool sameLicense(const DRMLicense& a, const DRMLicense& b) {
  return a.contentId == b.contentId && a.keyId == b.keyId && a.key == b.key && a.viewer == b.viewer &&
         a.offlineUntilMs == b.offlineUntilMs && a.outputProtection == b.outputProtection;
}

void contentData(const QByteArray& input) {
  try {
    const DRMContentData data = DRMContentData::fromMetadata(input);
    const DRMContentData again = DRMContentData::fromMetadata(data.toMetadata());
    fuzz::check(again.contentId() == data.contentId() && again.keyId() == data.keyId() &&
                    again.domain() == data.domain() && again.serverURL() == data.serverURL(),
                "content metadata reads back what was written");
  } catch (const DRMError&) {
  }
}

void header(const QByteArray& input) {
  const std::optional<DRMContentHeader> parsed = DRMContentHeader::parse(input);
  QBuffer device;
  device.setData(input);
  device.open(QIODevice::ReadOnly);
  const std::optional<DRMContentHeader> read = DRMContentHeader::read(&device);
  fuzz::check(parsed.has_value() == read.has_value() && (!parsed || sameHeader(*parsed, *read)),
              "a header reads the same from a device as from bytes");
  if (!parsed) return;
  const QByteArray written = parsed->toBytes();
  fuzz::check(written.size() == parsed->headerSize(), "a written header is as long as it says");
  const std::optional<DRMContentHeader> again = DRMContentHeader::parse(written);
  fuzz::check(again && sameHeader(*again, *parsed), "a written header reads back the same");
  const QByteArray rawId = input.mid(DRMContentHeader::kFixedBytes, parsed->headerSize() - DRMContentHeader::kFixedBytes);
  if (parsed->contentId.toUtf8() == rawId)
    fuzz::check(written == input.left(written.size()), "a sound header is written back to its own bytes");
}

void license(const QByteArray& input) {
  const std::optional<DRMLicense> read = DRMLicense::fromBytes(input);
  if (!read) return;
  fuzz::check(read->isComplete() && read->offlineUntilMs >= 0, "a stored licence that reads is complete");
  const std::optional<DRMLicense> again = DRMLicense::fromBytes(read->toBytes());
  fuzz::check(again && sameLicense(*again, *read), "a stored licence reads back what was written");
}

void manifest(const QByteArray& input) {
  const QUrl address(QStringLiteral("http://127.0.0.1:1/titles/a/title.f4m"));
  QString error;
  const std::optional<DynamicStreamManifest> m = DynamicStreamManifest::parse(input, address, &error);
  if (!m) {
    fuzz::check(!error.isEmpty(), "a refused manifest says why");
    return;
  }
  fuzz::check(m->renditions.size() <= DynamicStreamManifest::kMaxRenditions, "a manifest's renditions are bounded");
  for (qsizetype i = 0; i < m->renditions.size(); ++i) {
    const DynamicStreamManifest::Rendition& r = m->renditions.at(i);
    const QString scheme = r.url.scheme();
    fuzz::check((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !r.url.host().isEmpty(),
                "a rendition plays from an http(s) address");
    fuzz::check(i == 0 || m->renditions.at(i - 1).bitrate <= r.bitrate, "renditions come lowest bit rate first");
  }
}

void licenceAnswer(const QByteArray& input) {
  QJsonObject answer;
  const int id = DRMManager::answerOf(200, input, &answer);
  if (id != 0) return;
  const QByteArray keyId = QByteArray::fromHex("00112233445566778899aabbccddeeff");
  const std::optional<DRMLicense> l =
      DRMManager::licenseOf(answer.value("license").toObject(), QStringLiteral("c1"), keyId, QStringLiteral("d/u/dev"), 1000);
  if (!l) return;
  fuzz::check(l->isComplete() && l->contentId == QLatin1String("c1") && l->keyId == keyId,
              "an answer's licence is complete and for the content asked");
  fuzz::check(l->offlineUntilMs == 0 || l->offlineUntilMs >= 1000, "an offline period never ends before it began");
  const std::optional<DRMLicense> stored = DRMLicense::fromBytes(l->toBytes());
  fuzz::check(stored && sameLicense(*stored, *l), "an answer's licence is stored and read back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QByteArray input = fuzz::bytes(data + 1, size - 1);
  switch (data[0] % 5) {
    case 0: contentData(input); break;
    case 1: header(input); break;
    case 2: license(input); break;
    case 3: manifest(input); break;
    case 4: licenceAnswer(input); break;
  }
  return 0;
}

// Makes protected samples from a clear video: the protected file, its
// ".metadata", and the key record the local shop's licence server reads
// (written to a folder of its own, never beside the video).
//
//   drmpackager --in clip.webm --out media/clip.webm --content-id CLIP-1
//       --domain demo.localshop --server http://127.0.0.1:8088/drm/ --keys keys/
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include "DRMPackager.h"

// Runs the steps in a fixed order: check the options, package the video, then store its key
// record. It returns 2 when a needed option is missing, 1 when a step fails and 0 on success. The
// two paths it made go to standard output and errors go to standard error, so a script can read
// the paths alone.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption in(QStringLiteral("in"), QStringLiteral("The clear video"), QStringLiteral("file"));
  const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The protected video to write"),
                               QStringLiteral("file"));
  const QCommandLineOption content(QStringLiteral("content-id"), QStringLiteral("The content id"),
                                   QStringLiteral("id"));
  const QCommandLineOption domain(QStringLiteral("domain"), QStringLiteral("The DRM domain"), QStringLiteral("domain"),
                                  QStringLiteral("demo.localshop"));
  const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("The licence server"),
                                  QStringLiteral("url"), QStringLiteral("http://127.0.0.1:8088/drm/"));
  const QCommandLineOption keys(QStringLiteral("keys"), QStringLiteral("Folder for the key record"),
                                QStringLiteral("folder"));
  const QCommandLineOption offline(QStringLiteral("offline-seconds"), QStringLiteral("Offline period granted"),
                                   QStringLiteral("seconds"), QStringLiteral("86400"));
  const QCommandLineOption protection(QStringLiteral("output-protection"),
                                      QStringLiteral("Output protection demanded (digital, analog, unknown)"),
                                      QStringLiteral("demand"));
  parser.addOptions({in, out, content, domain, server, keys, offline, protection});
  parser.process(app);
  QTextStream err(stderr);
  // Only these four must be given. The domain, the server and the offline period have defaults,
  // and an output protection left out becomes an empty string in the record.
  if (!parser.isSet(in) || !parser.isSet(out) || !parser.isSet(content) || !parser.isSet(keys)) {
    err << "drmpackager: --in, --out, --content-id and --keys are needed\n";
    return 2;
  }
  DRMPackager::Package package;
  QString error;
  if (!DRMPackager::package(parser.value(in), parser.value(out), parser.value(content), parser.value(domain),
                            parser.value(server), &package, &error)) {
    err << "drmpackager: " << error << "\n";
    return 1;
  }
  QDir().mkpath(parser.value(keys));
  // The record is named after the content id, so CLIP-1 gives CLIP-1.json, and a second run with
  // the same id and folder replaces the earlier record.
  const QString recordPath = QDir(parser.value(keys)).filePath(package.contentId + QStringLiteral(".json"));
  QSaveFile record(recordPath);
  // Without the fallback, open() fails where no temporary file can be made, instead of writing
  // straight over an existing record.
  record.setDirectWriteFallback(false);
  // The offline period is converted here: "86400" becomes one day, and text that is not a whole
  // number becomes 0.
  if (!record.open(QIODevice::WriteOnly) ||
      !record.write(DRMPackager::keyRecord(package, parser.value(offline).toInt(), parser.value(protection))) ||
      !record.commit()) {
    err << "drmpackager: cannot write the key record\n";
    return 1;
  }
  // This comes after commit() because the file has its final name only then.
  QFile::setPermissions(recordPath, QFile::ReadOwner | QFile::WriteOwner);
  QTextStream(stdout) << package.videoPath << "\n" << package.metadataPath << "\n";
  return 0;
}

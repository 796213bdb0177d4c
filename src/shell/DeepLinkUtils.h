#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Links from other applications to one title: scheme://host/watch-mobile/<vendorId>.
// An invoke is usable when its argument list has exactly two elements and the
// first (the link) holds "://"; the second (the launching source) is not read.
// The text after the first "://" (up to a second one) split at every "/" gives
// the link parts: host, action, vendor id, and whatever follows (ignored).
// The parts of the last usable invoke are kept for the whole run (never
// cleared). Before the start-up has set up the navigator a link waits for it;
// afterwards every usable link with at least three parts is followed at once.
// Static members only.
class DeepLinkUtils {
 public:
  DeepLinkUtils() = delete;

  inline static const QString ACTION_WATCH_MOBILE = QStringLiteral("watch-mobile");
  inline static const QString LINK_SEPARATOR = QStringLiteral("://");
  // The launching source of a link given on this desktop's command line.
  inline static const QString COMMAND_LINE_SOURCE = QStringLiteral("command-line");

  // Every invoke's argument list.
  static void setInvokeArguments(const QStringList& args);
  // The kept link parts; none before the first usable invoke.
  static std::optional<QStringList> getInvokeArguments();
  // Loads and opens the title of the kept link when its action is "watch-mobile".
  static void invokeDeepLink();
  // True once a link of at least three parts is kept.
  static bool hasBeenInvokedByDeepLink();

  // The link parts of a link text; none when it holds no "://".
  static std::optional<QStringList> partsOf(const QString& link);

  // The invoke of a desktop launch: none without an argument, else the first
  // argument (the link) and the launching source, so that a command line
  // holding one link is a usable invoke.
  static QStringList invokeFromCommandLine(const QStringList& arguments);

  // Forgets the kept parts (a fresh run, tests).
  static void resetForTests();

 private:
  static void loadTitle(const QString& vendorId);
};

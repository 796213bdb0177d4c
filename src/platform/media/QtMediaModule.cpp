/*
 * Creates the media players and hands out the one module object through a C-named entry point.
 */
#include "platform/media/QtMediaModule.h"

#include "platform/media/QtMediaPlayer.h"

MediaPlayer* QtMediaModule::createPlayer(QObject* parent) { return new QtMediaPlayer(parent); }

QString QtMediaModule::backendName() const {
  const QByteArray env = qgetenv("QT_MEDIA_BACKEND");
  return env.isEmpty() ? QStringLiteral("default") : QString::fromLatin1(env);
}

extern "C" Q_DECL_EXPORT MediaModule* ryvCreateMediaModule() {
  // Built on the first call and shared by later ones; being static, it must not be deleted by a
  // caller.
  static QtMediaModule module;
  return &module;
}

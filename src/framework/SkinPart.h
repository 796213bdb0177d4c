#pragma once

#include <QMetaObject>
#include <QString>

// A skin part that a skinnable component declares: its name, whether every
// skin must supply it, the type it must have (nullptr: any QObject), and
// whether it is dynamic (the skin supplies a factory; the component makes
// instances with createDynamicPartInstance).
struct SkinPart {
  QString name;
  bool required = false;
  const QMetaObject* type = nullptr;
  bool dynamic = false;
};

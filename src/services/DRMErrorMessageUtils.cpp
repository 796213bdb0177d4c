#include "services/DRMErrorMessageUtils.h"

QString DRMErrorMessageUtils::getErrorMessage(int id) {
  QString text;
  switch (id) {
    case 3301: text = ERROR_3301; break;
    case 3305: text = ERROR_3305; break;
    case 3325: text = ERROR_3325; break;
    case 3333: text = ERROR_3333; break;
    case 3347: text = ERROR_3347; break;
    default: text = DEFAULT_ERROR; break;
  }
  return QStringLiteral("[%1] - %2").arg(id).arg(text);
}

/*
 * Compares the stored key code with the Qt keys that count as Enter or Next.
 */
#include "platform/NativeKeyEvent.h"

#include <Qt>

bool NativeKeyEvent::isEnter() const { return keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter; }

bool NativeKeyEvent::isNext() const { return keyCode == Qt::Key_Go; }

/*
 * Registers the notification class and answers type questions by name; a name that doesn't match,
 * null included, goes on to QAXNotification.
 */
#include "QAXJomQueryChangedNotification.h"

#include <cstring>

#include "QAXKelvoryRegistration.h"

QAXKelvoryClass(QAXJomQueryChangedNotification, 1, QAXNotification, "QAXNull");

QAXJomQueryChangedNotification::~QAXJomQueryChangedNotification() = default;

int QAXJomQueryChangedNotification::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomQueryChangedNotification") == 0)
    return 1;
  return QAXNotification::IsAKindOf(iName);
}

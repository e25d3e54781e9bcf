/*
 * Two notification classes whose type tests accept their own exact class name and leave other
 * names, null included, to QAXNotification, so a receiver can ask for either the precise class or
 * an ancestor.
 */
#include "QAXJomRefTableNotifications.h"

#include <cstring>

#include "QAXKelvoryRegistration.h"

QAXKelvoryClass(QAXJomSelectRefTableNotification, 1, QAXNotification, "QAXNull");
QAXKelvoryClass(QAXJomActivateRefTableNotification, 1, QAXNotification, "QAXNull");

QAXJomSelectRefTableNotification::~QAXJomSelectRefTableNotification() = default;
QAXJomActivateRefTableNotification::~QAXJomActivateRefTableNotification() = default;

int QAXJomSelectRefTableNotification::IsAKindOf(const char* iName) const {
  // The null test must come first, because strcmp may not be given a null pointer.
  if (iName && std::strcmp(iName, "QAXJomSelectRefTableNotification") == 0)
    return 1;
  return QAXNotification::IsAKindOf(iName);
}

int QAXJomActivateRefTableNotification::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomActivateRefTableNotification") == 0)
    return 1;
  return QAXNotification::IsAKindOf(iName);
}

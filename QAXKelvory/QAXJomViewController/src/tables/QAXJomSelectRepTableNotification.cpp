/*
 * A notification without data whose type test accepts its exact class name and passes other names,
 * null included, on to QAXNotification.
 */
#include "QAXJomSelectRepTableNotification.h"

#include <cstring>

#include "QAXKelvoryRegistration.h"

QAXKelvoryClass(QAXJomSelectRepTableNotification, 1, QAXNotification, "QAXNull");

QAXJomSelectRepTableNotification::~QAXJomSelectRepTableNotification() = default;

int QAXJomSelectRepTableNotification::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomSelectRepTableNotification") == 0)
    return 1;
  return QAXNotification::IsAKindOf(iName);
}

/*
 * Makes the line-activated notification known to the class system; type names other than its own,
 * or null, are left to QAXNotification.
 */
#include "QAXJomActivateRepTableNotification.h"

#include <cstring>

#include "QAXKelvoryRegistration.h"

QAXKelvoryClass(QAXJomActivateRepTableNotification, 1, QAXNotification, "QAXNull");

QAXJomActivateRepTableNotification::~QAXJomActivateRepTableNotification() = default;

int QAXJomActivateRepTableNotification::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomActivateRepTableNotification") == 0)
    return 1;
  return QAXNotification::IsAKindOf(iName);
}

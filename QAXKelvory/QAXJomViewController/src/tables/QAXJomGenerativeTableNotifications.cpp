/*
 * Registers the two notification classes of the generative table under QAXNotification and defines
 * their out-of-line destructors and kind tests.
 */
#include "QAXJomGenerativeTableNotifications.h"

#include <cstring>

#include "QAXKelvoryRegistration.h"

QAXKelvoryClass(QAXJomSelectGenerativeTableNotification, 1, QAXNotification, "QAXNull");
QAXKelvoryClass(QAXJomActivateGenerativeTableNotification, 1, QAXNotification, "QAXNull");

QAXJomSelectGenerativeTableNotification::~QAXJomSelectGenerativeTableNotification() = default;
QAXJomActivateGenerativeTableNotification::~QAXJomActivateGenerativeTableNotification() = default;

// Compares the exact, case-sensitive name; strcmp is skipped for null, which goes to the base
// class like every other name.
int QAXJomSelectGenerativeTableNotification::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomSelectGenerativeTableNotification") == 0)
    return 1;
  return QAXNotification::IsAKindOf(iName);
}

int QAXJomActivateGenerativeTableNotification::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomActivateGenerativeTableNotification") == 0)
    return 1;
  return QAXNotification::IsAKindOf(iName);
}

/*
 * Fills the inherited workshop and command names on demand. Both getters call ReadDocument before
 * the base class answers, so either may be asked first.
 */
#include "QAXJomContainerUIActivate.h"

#include <cstring>

#include "QAXDocument.h"
#include "QAXILinkableObject.h"
#include "TIE_QAXIUIActivate.h"

QAXKelvoryClass(QAXJomContainerUIActivate, 2, QAXExtIUIActivate, "catalogContainer");
QAXImplementTIE(QAXIUIActivate, QAXJomContainerUIActivate, 7);

QAXJomContainerUIActivate::QAXJomContainerUIActivate() = default;

QAXJomContainerUIActivate::~QAXJomContainerUIActivate() = default;

void QAXJomContainerUIActivate::ReadDocument() {
  if (_read)
    return;
  QAXBaseUnknown* container = GetImpl();
  if (!container)
    return; // not bound yet: asked again next time
  // Set before the lookups that can fail: a container that is not linkable or has no document is
  // not asked again, and the names stay as they are.
  _read = true;
  QAXILinkableObject_var linkable(container);
  if (!linkable)
    return;
  QAXDocument* document = linkable->GetDocument();
  if (!document)
    return;
  const char* type = document->IsA();
  // Another document type leaves the workshop name untouched but still gets the default command
  // below.
  if (type && std::strcmp(type, "catalog") == 0)
    _workshop = "CATALOGWorkshop";
  _defaultCommand = "SelectHeader";
}

QAXString QAXJomContainerUIActivate::GetWorkshop() {
  ReadDocument();
  return QAXExtIUIActivate::GetWorkshop();
}

QAXString QAXJomContainerUIActivate::GetDefaultCommand() {
  ReadDocument();
  return QAXExtIUIActivate::GetDefaultCommand();
}

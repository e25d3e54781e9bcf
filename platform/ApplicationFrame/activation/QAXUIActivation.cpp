/*
 * Applies the workshop, default command and in-place site of the object that becomes UI-active.
 * Run reads both names and releases the activation interface before it changes anything. The
 * command is one string shared by all editors: Run overwrites it, GetDefaultCommand reads it and
 * Reset clears it.
 */
#include "QAXUIActivation.h"

#include "QAXApplicationFrame.h"
#include "QAXFrmEditor.h"
#include "QAXIUIActivate.h"
#include "QAXInPlaceSite.h"
#include "QAXPathElement.h"
#include "QAXWorkshopManager.h"

namespace {

QAXString& DefaultCommand() {
  // A local static is built on first use, so it is ready whatever the start-up order.
  static QAXString command;
  return command;
}

// The first element from the leaf up that answers QAXIUIActivate, and that interface with one
// reference; null when none does.
QAXIUIActivate* FindActivation(QAXPathElement* iPath, QAXBaseUnknown*& oObject) {
  oObject = nullptr;
  // Positions count from 1 with the leaf last, so a path of three is asked in the order 3, 2, 1.
  for (int i = iPath->GetSize(); i >= 1; --i) {
    QAXBaseUnknown* element = (*iPath)[i];
    void* found = nullptr;
    if (element && SUCCEEDED(element->QueryInterface(IID_QAXIUIActivate, &found)) && found) {
      // The element gets no reference of its own; the path must keep it alive until Run is done
      // with it.
      oObject = element;
      return static_cast<QAXIUIActivate*>(found);
    }
  }
  return nullptr;
}

} // namespace

void QAXUIActivation::Run(QAXFrmEditor* iEditor, QAXPathElement* iPath) {
  if (!iPath || iPath->GetSize() == 0 || !QAXApplicationFrame::GetFrame())
    return;
  QAXFrmEditor* current = QAXFrmEditor::GetCurrentEditor();
  if (current && current != iEditor)
    return;
  QAXBaseUnknown* object = nullptr;
  QAXIUIActivate* activation = FindActivation(iPath, object);
  if (!activation)
    return;
  const QAXString workshop = activation->GetWorkshop();
  const QAXString command = activation->GetDefaultCommand();
  activation->Release();
  if (command != "")
    DefaultCommand() = command;
  if (workshop != "")
    QAXWorkshopManager::Activate(workshop);
  void* site = nullptr;
  if (SUCCEEDED(object->QueryInterface(IID_QAXInPlaceSite, &site)) && site) {
    static_cast<QAXInPlaceSite*>(site)->OnUIActivate();
    static_cast<QAXInPlaceSite*>(site)->Release();
  }
}

const QAXString& QAXUIActivation::GetDefaultCommand() {
  return DefaultCommand();
}

void QAXUIActivation::Reset() {
  DefaultCommand() = "";
}

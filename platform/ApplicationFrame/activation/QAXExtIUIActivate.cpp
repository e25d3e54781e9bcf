/*
 * Provides neutral answers to the UI-activation operations, for derived classes to override where
 * they need more. Only the workshop and the default command come from stored fields. The setters
 * succeed without keeping their argument, so the matching getters still answer null afterwards.
 */
#include "QAXExtIUIActivate.h"

QAXImplementClass(QAXExtIUIActivate, QAXMetaClass::DataExtension, QAXBaseUnknown, nullptr,
                  "ApplicationFrame");

QAXExtIUIActivate::QAXExtIUIActivate() = default;

QAXExtIUIActivate::~QAXExtIUIActivate() = default;

HRESULT QAXExtIUIActivate::UIActivate(QAXPathElement*) {
  return S_OK;
}

HRESULT QAXExtIUIActivate::UIDeactivate(QAXPathElement*) {
  return S_OK;
}

// Answers a copy, which stays usable after the caller has released the interface, as
// QAXUIActivation::Run does.
QAXString QAXExtIUIActivate::GetWorkshop() {
  return _workshop;
}

QAXString QAXExtIUIActivate::GetDefaultCommand() {
  return _defaultCommand;
}

QAXCmdAccess* QAXExtIUIActivate::GetContextualMenu() {
  return nullptr;
}

QAXBaseUnknown* QAXExtIUIActivate::GetGlobalUndo() {
  return nullptr;
}

QAXDocument* QAXExtIUIActivate::GetDocument() {
  return nullptr;
}

HRESULT QAXExtIUIActivate::SetDocument(QAXDocument*) {
  return S_OK;
}

HRESULT QAXExtIUIActivate::SetDropSource(QAXCCPDropSource*) {
  return S_OK;
}

QAXCCPDropSource* QAXExtIUIActivate::GetDropSource() {
  return nullptr;
}

HRESULT QAXExtIUIActivate::SetDropTarget(QAXCCPDropTarget*) {
  return S_OK;
}

QAXCCPDropTarget* QAXExtIUIActivate::GetDropTarget() {
  return nullptr;
}

HRESULT QAXExtIUIActivate::ChangePathToActivate(QAXPathElement&) {
  return S_OK;
}

HRESULT QAXExtIUIActivate::ObjectEdition() {
  return S_OK;
}

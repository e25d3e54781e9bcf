/*
 * Forwards each redraw operation of the interface, as a slot number, to the process-wide
 * QAXRedrawEventLog. The operations share Request and hold no state of their own, so nothing here
 * pairs BeginRedraw with EndRedraw.
 */
#include "QAXRedrawEventExt.h"

#include "QAXDictionaryMacros.h"
#include "QAXIRedrawEvent.h"
#include "QAXRedrawEventLog.h"
#include "TIE_QAXIRedrawEvent.h"

QAXImplementClass(QAXRedrawEventExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXFeature",
                  "Visualization");
QAXImplementTIE(QAXIRedrawEvent, QAXRedrawEventExt, 6);
// Every feature answers it and it keeps nothing: made for a use, gone after it.
static const bool kTransient = (QAXRedrawEventExt::MetaObject()->SetTransient(), true);
QAXExtensionOfRow(QAXRedrawEventExt, "QAXContainer");
QAXDictionaryRow(QAXRedrawEventExt, QAXIRedrawEvent, TIE, nullptr);

QAXRedrawEventExt::~QAXRedrawEventExt() = default;

HRESULT QAXRedrawEventExt::Request(int iSlot) {
  // The component is recorded, not this extension: the extension is gone after its use, so its own
  // address could not serve as a lasting identity.
  QAXRedrawEventLog::Record(GetImpl(), iSlot);
  // The answer is the same whether or not anything is recording or handling requests.
  return S_OK;
}

HRESULT QAXRedrawEventExt::BeginRedraw() {
  // The qualified name is a Slot enumerator, not a call to a method.
  return Request(QAXRedrawEventLog::BeginRedraw);
}
HRESULT QAXRedrawEventExt::EndRedraw() {
  return Request(QAXRedrawEventLog::EndRedraw);
}
HRESULT QAXRedrawEventExt::RedrawAll() {
  return Request(QAXRedrawEventLog::RedrawAll);
}
HRESULT QAXRedrawEventExt::RedrawChildren() {
  return Request(QAXRedrawEventLog::RedrawChildren);
}
HRESULT QAXRedrawEventExt::RedrawNode() {
  return Request(QAXRedrawEventLog::RedrawNode);
}
HRESULT QAXRedrawEventExt::Redraw() {
  return Request(QAXRedrawEventLog::Redraw);
}
HRESULT QAXRedrawEventExt::RedrawFather() {
  return Request(QAXRedrawEventLog::RedrawFather);
}
HRESULT QAXRedrawEventExt::RedrawLabel() {
  return Request(QAXRedrawEventLog::RedrawLabel);
}
HRESULT QAXRedrawEventExt::RedrawHierarchy() {
  return Request(QAXRedrawEventLog::RedrawHierarchy);
}

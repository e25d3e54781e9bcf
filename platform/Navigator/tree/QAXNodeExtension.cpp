/*
 * Gives tree nodes their default behaviour through QAXINavigElement and QAXINavigModify,
 * registered on the late type "QAXDefault_node". Nearly everything about the tree is reached in
 * one chain: the component this extension lives on, its QAXIGraphNode, the associated instance,
 * then the graph. When a link is missing, the methods return null or do nothing. Selection, mark
 * and short help are plain state kept in the extension itself.
 */
#include "QAXNodeExtension.h"

#include <memory>

#include "QAXDictionaryMacros.h"
#include "QAXGraph.h"
#include "QAXIGraphNode.h"
#include "QAXINavigElement.h"
#include "QAXINavigModify.h"
#include "QAXINavigateObject.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXNavigInstance.h"
#include "TIE_QAXINavigElement.h"
#include "TIE_QAXINavigModify.h"

QAXImplementClass(QAXNodeExtension, QAXMetaClass::DataExtension, QAXBaseUnknown, "QAXDefault_node",
                  "Navigator");
QAXImplementTIE(QAXINavigElement, QAXNodeExtension, 7);
QAXImplementTIE(QAXINavigModify, QAXNodeExtension, 7);
QAXDictionaryRow(QAXNodeExtension, QAXINavigElement, TIE, nullptr);
QAXDictionaryRow(QAXNodeExtension, QAXINavigModify, TIE, nullptr);

QAXNodeExtension::QAXNodeExtension() = default;

// The base part is built afresh instead of copied; only the selection, mark and short help are
// carried over.
QAXNodeExtension::QAXNodeExtension(const QAXNodeExtension& iOther)
    : QAXBaseUnknown(), _selected(iOther._selected), _marked(iOther._marked),
      _shortHelp(iOther._shortHelp) {}

QAXNodeExtension& QAXNodeExtension::operator=(const QAXNodeExtension& iOther) {
  _selected = iOther._selected;
  _marked = iOther._marked;
  _shortHelp = iOther._shortHelp;
  return *this;
}

QAXNodeExtension::~QAXNodeExtension() = default;

QAXIGraphNode* QAXNodeExtension::GetGraphNode() {
  void* node = nullptr;
  QAXBaseUnknown* impl = GetImpl();
  if (!impl || FAILED(impl->QueryInterface(IID_QAXIGraphNode, &node)) || !node)
    return nullptr;
  // The node is the component this extension lives on: it outlives the call.
  static_cast<QAXIGraphNode*>(node)->Release();
  return static_cast<QAXIGraphNode*>(node);
}

void QAXNodeExtension::ProcessAfterSelect() {}
void QAXNodeExtension::ProcessAfterExtSelect() {}

void QAXNodeExtension::ProcessAfterAction() {
  // The default action opens a collapsed node and closes an expanded one; a node detached from its
  // tree has no instance, so nothing happens.
  if (QAXNavigInstance* instance = GetAssociatedInstance())
    instance->GetGraph()->Toggle(instance);
}

void QAXNodeExtension::ProcessAfterExpand() {}
void QAXNodeExtension::ProcessAfterMethod() {}

QAXBaseUnknown* QAXNodeExtension::GetFatherContainer() {
  QAXNavigInstance* instance = GetAssociatedInstance();
  // Null for a root. The father's object comes without a reference, so the caller must not release
  // it.
  return instance && instance->GetFather() ? instance->GetFather()->GetObjectNoRef() : nullptr;
}

HRESULT QAXNodeExtension::Update() {
  return S_OK;
}

QAXNavigController* QAXNodeExtension::GetController() {
  QAXNavigInstance* instance = GetAssociatedInstance();
  return instance ? instance->GetGraph()->GetController() : nullptr;
}

QAXNavigInstance* QAXNodeExtension::GetAssociatedInstance() {
  QAXIGraphNode* node = GetGraphNode();
  // The instance is asked for at each call and not cached, because the node forgets it on Detach.
  return node ? node->GetAssociatedInstance() : nullptr;
}

HRESULT QAXNodeExtension::Remove() {
  return S_OK;
}

void QAXNodeExtension::SetMarked(int iMarked) {
  _marked = iMarked;
}

int QAXNodeExtension::GetMarked() {
  return _marked;
}

void QAXNodeExtension::UpdateElem(QAXNavigInstance* iInstance) {
  if (!iInstance)
    return;
  // An object that does not answer QAXINavigateObject leaves the label as it was.
  QAXINavigateObject_var navigate(iInstance->GetObjectNoRef());
  if (!navigate)
    return;
  // The list returned belongs to this call and is deleted on leaving.
  std::unique_ptr<QAXListValQAXUnicodeString> texts(navigate->GetIdentificators());
  // The list counts from 1, so [1] is the first text; a null or empty list keeps the present
  // label.
  if (texts && texts->Size() >= 1)
    iInstance->SetLabel((*texts)[1]);
}

HRESULT QAXNodeExtension::ModifyShortHelp(const QAXUnicodeString& iHelp) {
  _shortHelp = iHelp;
  return S_OK;
}

void QAXNodeExtension::Select(int iSelected) {
  // Any non-zero value is stored as 1, so IsSelected answers 0 or 1, whereas SetMarked keeps its
  // value unchanged.
  _selected = iSelected ? 1 : 0;
}

int QAXNodeExtension::IsSelected() {
  return _selected;
}

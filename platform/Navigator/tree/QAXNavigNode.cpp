/*
 * Keeps the pixmap, decoration and masks a node is drawn with, and answers questions about
 * fathers, owner and locking through its instance. After Detach the instance is null, so those
 * answers become null or 0 while the drawn values stay. Each method that needs the instance
 * therefore tests it first.
 */
#include "QAXNavigNode.h"

#include "QAXGraph.h"
#include "QAXINavigElement.h"
#include "QAXNavigInstance.h"

QAXNavigNode::QAXNavigNode(QAXNavigInstance* iInstance, std::vector<std::string> iLateTypes)
    : _instance(iInstance), _lateTypes(std::move(iLateTypes)) {}

QAXNavigNode::~QAXNavigNode() = default;

void QAXNavigNode::SetPixmap(const char* iIconName) {
  _pixmap = iIconName ? iIconName : "";
}

// Keeps the name alone, in call order; position and mode are ignored.
void QAXNavigNode::AddMask(const char* iIconName, int, int, int) {
  if (iIconName && *iIconName)
    _masks.emplace_back(iIconName);
}

int QAXNavigNode::GetFatherCount() {
  return _instance && _instance->GetFather() ? 1 : 0;
}

QAXIGraphNode* QAXNavigNode::GetFather(int iIndex) {
  // Indices start at 1: a child node answers for 1, and 0 or 2 gives null.
  if (iIndex != 1 || !GetFatherCount())
    return nullptr;
  return _instance->GetFather()->GetNode();
}

QAXINavigElement* QAXNavigNode::GetTreeElement() {
  void* element = nullptr;
  QueryInterface(IID_QAXINavigElement, &element);
  return static_cast<QAXINavigElement*>(element);
}

QAXBaseUnknown* QAXNavigNode::GetObject() {
  QAXBaseUnknown* owner = _instance ? _instance->GetGraph()->GetOwner() : nullptr;
  // Unlike GetFather, this hands the caller a reference to release.
  if (owner)
    owner->AddRef();
  return owner;
}

int QAXNavigNode::IsActionLocked() {
  return _instance ? _instance->GetGraph()->IsLocked() : 0;
}

HRESULT QAXNavigNode::QueryInterface(const IID& iIID, void** oPtr) {
  if (oPtr && iIID == IID_QAXIGraphNode) {
    AddRef();
    *oPtr = static_cast<QAXIGraphNode*>(this);
    return S_OK;
  }
  return QAXIGraphNode::QueryInterface(iIID, oPtr);
}

void QAXNavigNode::GetLateTypeChain(std::vector<const char*>& oChain) const {
  // The pointers lead into _lateTypes, so they hold only while this node lives.
  for (const std::string& type : _lateTypes)
    oChain.push_back(type.c_str());
}

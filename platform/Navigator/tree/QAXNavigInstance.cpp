/*
 * Keeps one reference on the object from construction to destruction, and gives back the node's
 * reference when the instance dies. Level and label path are not stored but worked out by walking
 * the father links up to the root.
 */
#include "QAXNavigInstance.h"

#include "QAXBaseUnknown.h"
#include "QAXNavigNode.h"

QAXNavigInstance::QAXNavigInstance(QAXGraph* iGraph, QAXNavigInstance* iFather,
                                   QAXBaseUnknown* iObject)
    : _graph(iGraph), _father(iFather), _object(iObject) {
  if (_object)
    _object->AddRef();
}

QAXNavigInstance::~QAXNavigInstance() {
  // Children go first, while the father they point to is still whole.
  _children.clear();
  if (_node) {
    // Another holder may keep the node alive after Release, so its pointer to this instance is
    // cleared first.
    _node->Detach();
    _node->Release();
  }
  if (_object)
    _object->Release();
}

QAXIGraphNode* QAXNavigInstance::GetNode() const {
  return _node;
}

QAXBaseUnknown* QAXNavigInstance::GetReference() const {
  if (_object)
    _object->AddRef();
  return _object;
}

std::vector<QAXNavigInstance*> QAXNavigInstance::GetChildren() const {
  std::vector<QAXNavigInstance*> children;
  children.reserve(_children.size());
  for (const auto& child : _children)
    children.push_back(child.get());
  return children;
}

int QAXNavigInstance::GetLevel() const {
  int level = 0;
  for (const QAXNavigInstance* f = _father; f; f = f->_father)
    ++level;
  return level;
}

std::string QAXNavigInstance::GetLabelPath() const {
  // Built from the leaf upwards: "C" becomes "B/C", then "A/B/C".
  std::string path = _label.ToUTF8();
  for (const QAXNavigInstance* f = _father; f; f = f->_father)
    path = f->_label.ToUTF8() + "/" + path;
  return path;
}

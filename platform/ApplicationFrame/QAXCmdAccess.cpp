/*
 * Links description elements into an owning tree, where replacing a link releases the element it
 * held.
 */
#include "QAXCmdAccess.h"

QAXCmdAccess::QAXCmdAccess(const QAXString& iName) : _name(iName) {}

QAXCmdAccess::~QAXCmdAccess() {
  if (_child)
    _child->Release();
  // A long chain of siblings is released in a loop, not by recursion.
  QAXCmdAccess* next = _next;
  _next = nullptr;
  // TakeNext empties each sibling's link before its Release, so the nested destructor frees that
  // sibling's children but not the rest of the chain.
  while (next) {
    QAXCmdAccess* after = next->TakeNext();
    next->Release();
    next = after;
  }
}

void QAXCmdAccess::SetNext(QAXCmdAccess* iNext) {
  // Without this test, setting the same element again would destroy it and keep its pointer.
  if (iNext == _next)
    return;
  if (_next)
    _next->Release();
  _next = iNext;
}

void QAXCmdAccess::SetChild(QAXCmdAccess* iChild) {
  if (iChild == _child)
    return;
  if (_child)
    _child->Release();
  _child = iChild;
}

QAXCmdAccess* QAXCmdAccess::TakeNext() {
  QAXCmdAccess* next = _next;
  _next = nullptr;
  return next;
}

void QAXCmdAccess::Release() {
  delete this;
}

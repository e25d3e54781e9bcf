// The model-event notification classes.
#include <cstring>

#include "QAXCreate.h"
#include "QAXDelete.h"
#include "QAXModify.h"

namespace {
// A null name matches nothing here instead of reaching strcmp.
bool Is(const char* iName, const char* iClass) {
  return iName && std::strcmp(iName, iClass) == 0;
}
} // namespace

QAXModelEntityNotification::QAXModelEntityNotification(QAXBaseUnknown* iObject) {
  SetObject(iObject);
}
QAXModelEntityNotification::~QAXModelEntityNotification() = default;
// Each class compares its own name, then asks its base: a QAXModify asked for
// "QAXModelEntityNotification" fails on its own name and gets 1 from here.
int QAXModelEntityNotification::IsAKindOf(const char* iName) const {
  return Is(iName, "QAXModelEntityNotification") || QAXNotification::IsAKindOf(iName);
}

QAXDelete::QAXDelete(QAXBaseUnknown* iObject) : QAXModelEntityNotification(iObject) {}
QAXDelete::~QAXDelete() = default;
int QAXDelete::IsAKindOf(const char* iName) const {
  return Is(iName, "QAXDelete") || QAXModelEntityNotification::IsAKindOf(iName);
}

// The notification keeps its own reference on the owner until its destructor, so the owner lives
// at least as long; null is accepted.
QAXCreate::QAXCreate(QAXBaseUnknown* iObject, QAXBaseUnknown* iOwner)
    : QAXModelEntityNotification(iObject), _owner(iOwner) {
  if (_owner)
    _owner->AddRef();
}
QAXCreate::~QAXCreate() {
  if (_owner)
    _owner->Release();
}
// The caller gets a reference of its own to release, or null without an owner.
QAXBaseUnknown* QAXCreate::GetOwner() const {
  if (_owner)
    _owner->AddRef();
  return _owner;
}
int QAXCreate::IsAKindOf(const char* iName) const {
  return Is(iName, "QAXCreate") || QAXModelEntityNotification::IsAKindOf(iName);
}

// The IID is copied into the notification, so the caller's need not outlive this call.
QAXModify::QAXModify(QAXBaseUnknown* iObject, const IID& iIID, int iFlag)
    : QAXModelEntityNotification(iObject), _iid(iIID), _flag(iFlag) {}
QAXModify::~QAXModify() = default;
int QAXModify::IsAKindOf(const char* iName) const {
  return Is(iName, "QAXModify") || QAXModelEntityNotification::IsAKindOf(iName);
}

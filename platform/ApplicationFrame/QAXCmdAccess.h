// An element of a workshop description: a named node with a next sibling and a first child.
// Each element owns its child and its next sibling: Release destroys the element with everything
// hanging after and below it. Elements are made with new and never deleted otherwise.
#pragma once

#include "QAXString.h"

class QAXCmdAccess {
public:
  explicit QAXCmdAccess(const QAXString& iName);
  QAXCmdAccess(const QAXCmdAccess&) = delete;
  QAXCmdAccess& operator=(const QAXCmdAccess&) = delete;

  const QAXString& GetName() const { return _name; }

  // The element takes ownership; the one it held before is released.
  void SetNext(QAXCmdAccess* iNext);
  void SetChild(QAXCmdAccess* iChild);
  // Without ownership; null when none.
  QAXCmdAccess* GetNext() const { return _next; }
  QAXCmdAccess* GetChild() const { return _child; }
  // Hands the next sibling back to the caller, who then owns it; null when none.
  QAXCmdAccess* TakeNext();

  // 1 in workshops, 2 in sub-menus; stored only.
  void SetPersistence(int iPersistence) { _persistence = iPersistence; }
  int GetPersistence() const { return _persistence; }

  // The identifier the element is known by to the user's customisation; stored only.
  void SetCustomerName(const QAXString& iName) { _customer = iName; }
  const QAXString& GetCustomerName() const { return _customer; }

  void Release();

protected:
  virtual ~QAXCmdAccess();

private:
  QAXString _name;
  QAXCmdAccess* _next = nullptr;
  QAXCmdAccess* _child = nullptr;
  int _persistence = 0;
  QAXString _customer;
};

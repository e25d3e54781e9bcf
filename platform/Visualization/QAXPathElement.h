// An ordered list of objects from the top (the root) down to the leaf, each held with one
// reference: how a selection or a UI-active object is reached from its root. A counted object
// that may also live on the stack (its owner never releases it then). Element access ([],
// NextChildElement, NextFatherElement) answers the path's own pointers, without a reference.
#pragma once

#include <vector>

#include "QAXBaseUnknown.h"

class QAXPathElement : public QAXBaseUnknown {
public:
  // A path holding iTop alone, or an empty path for null.
  explicit QAXPathElement(QAXBaseUnknown* iTop = nullptr);
  QAXPathElement(const QAXPathElement& iOther);
  QAXPathElement& operator=(const QAXPathElement& iOther);
  ~QAXPathElement() override;

  // Appends at the leaf end; null appends nothing.
  void AddChildElement(QAXBaseUnknown* iChild);

  int GetSize() const { return (int)_elements.size(); }
  // 1 is the top, GetSize() the leaf; null out of range.
  QAXBaseUnknown* operator[](int iIndex) const;

  // Walks from the top down: the top first, null after the leaf.
  void InitToTopElement();
  QAXBaseUnknown* NextChildElement();
  // Walks from the leaf up: the leaf first, null after the top.
  void InitToLeafElement();
  QAXBaseUnknown* NextFatherElement();

  // The deepest element answering iIID, as that interface with one reference; null when none.
  QAXBaseUnknown* Search(const IID& iIID);
  // A new path (one reference) from the top down to the deepest element answering the named
  // interface; null when none does or the name is null or unknown.
  QAXPathElement* GetSubPath(const char* iInterfaceName);

  // QAXBaseUnknown is the path itself; every other interface is asked of the leaf (an empty
  // path answers none).
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  using QAXBaseUnknown::QueryInterface;

  const char* IsA() const override { return "QAXPathElement"; }
  int IsAKindOf(const char* iName) const override;

private:
  void Clear();

  std::vector<QAXBaseUnknown*> _elements;
  int _cursor = -1; // next index of the walk in progress; -1: none
  int _step = 0;    // +1 down, -1 up
};

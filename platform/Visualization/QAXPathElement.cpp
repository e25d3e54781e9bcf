/*
 * Keeps an ordered list of counted objects that can be walked from either end, searched from the
 * leaf, or queried as if it were its leaf. Pointers enter through AddChildElement or assignment,
 * which take a reference, and Clear gives those references back. Both walks share _cursor and
 * _step, so starting one ends the other, and a Next call answers null unless its own Init call
 * came last.
 */
#include "QAXPathElement.h"

#include <cstring>

QAXPathElement::QAXPathElement(QAXBaseUnknown* iTop) {
  AddChildElement(iTop);
}

QAXPathElement::QAXPathElement(const QAXPathElement& iOther) : QAXBaseUnknown() {
  *this = iOther;
}

QAXPathElement& QAXPathElement::operator=(const QAXPathElement& iOther) {
  if (this == &iOther)
    return *this;
  // New references are taken before the old ones are released, so an object in both paths keeps a
  // nonzero count throughout.
  for (QAXBaseUnknown* e : iOther._elements)
    e->AddRef();
  Clear();
  _elements = iOther._elements;
  // A walk in progress is copied too: the copy goes on from the same element.
  _cursor = iOther._cursor;
  _step = iOther._step;
  return *this;
}

QAXPathElement::~QAXPathElement() {
  Clear();
}

// The list is emptied before the first Release, so a destructor that calls back into this path
// finds it empty rather than half released.
void QAXPathElement::Clear() {
  std::vector<QAXBaseUnknown*> old;
  old.swap(_elements);
  _cursor = -1;
  _step = 0;
  for (QAXBaseUnknown* e : old)
    e->Release();
}

void QAXPathElement::AddChildElement(QAXBaseUnknown* iChild) {
  if (!iChild)
    return;
  iChild->AddRef();
  _elements.push_back(iChild);
}

QAXBaseUnknown* QAXPathElement::operator[](int iIndex) const {
  if (iIndex < 1 || iIndex > GetSize())
    return nullptr;
  return _elements[iIndex - 1];
}

void QAXPathElement::InitToTopElement() {
  _cursor = 0;
  _step = 1;
}

QAXBaseUnknown* QAXPathElement::NextChildElement() {
  // With three elements the walk returns indexes 0, 1 and 2, then stops at _cursor 3. The size is
  // read at each call, so an element appended meanwhile is still reached.
  if (_step != 1 || _cursor < 0 || _cursor >= GetSize())
    return nullptr;
  return _elements[_cursor++];
}

void QAXPathElement::InitToLeafElement() {
  _cursor = GetSize() - 1;
  _step = -1;
}

QAXBaseUnknown* QAXPathElement::NextFatherElement() {
  if (_step != -1 || _cursor < 0 || _cursor >= GetSize())
    return nullptr;
  return _elements[_cursor--];
}

QAXBaseUnknown* QAXPathElement::Search(const IID& iIID) {
  for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
    void* found = nullptr;
    if (SUCCEEDED((*it)->QueryInterface(iIID, &found)) && found)
      return static_cast<QAXBaseUnknown*>(found);
  }
  return nullptr;
}

QAXPathElement* QAXPathElement::GetSubPath(const char* iInterfaceName) {
  if (!iInterfaceName)
    return nullptr;
  for (int i = GetSize(); i >= 1; --i) {
    void* found = nullptr;
    if (FAILED(_elements[i - 1]->QueryInterface(iInterfaceName, &found)) || !found)
      continue;
    // The query only tests for the interface, so its reference is given back at once. If only the
    // second of three elements answers, i is 2 and the new path holds the first two.
    static_cast<QAXBaseUnknown*>(found)->Release();
    auto* sub = new QAXPathElement;
    for (int k = 0; k < i; ++k)
      sub->AddChildElement(_elements[k]);
    return sub;
  }
  return nullptr;
}

HRESULT QAXPathElement::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  if (iIID == IID_QAXBaseUnknown)
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  if (_elements.empty()) {
    *oPtr = nullptr;
    return E_NOINTERFACE;
  }
  return _elements.back()->QueryInterface(iIID, oPtr);
}

int QAXPathElement::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXPathElement") == 0)
    return 1;
  return QAXBaseUnknown::IsAKindOf(iName);
}

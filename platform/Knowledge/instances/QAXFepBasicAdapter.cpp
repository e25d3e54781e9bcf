/*
 * Answers the knowledge-instance operations with fixed neutral results and keeps state only for
 * the user's comment and links. The links live in one vector of url and name pairs, shared by the
 * list getters, the positional getters, SetURL and the removers. Positions therefore follow the
 * order of insertion and shift down after a removal. SetURL keeps each url unique in the vector,
 * while names may repeat.
 */
#include "QAXFepBasicAdapter.h"

#include <algorithm>

QAXImplementClass(QAXFepBasicAdapter, QAXMetaClass::DataExtension, QAXBaseUnknown, nullptr,
                  "Knowledge");

QAXFepBasicAdapter::QAXFepBasicAdapter() = default;
QAXFepBasicAdapter::~QAXFepBasicAdapter() = default;

QAXIType* QAXFepBasicAdapter::Type() const {
  return nullptr;
}

int QAXFepBasicAdapter::IsSupporting(const QAXIType*) const {
  return 0;
}

// The list stays as the caller passed it, earlier entries included, because the operation appends
// and has nothing to add.
void QAXFepBasicAdapter::ListSupportedTypes(QAXListValQAXBaseUnknown_var&) const {}

HRESULT QAXFepBasicAdapter::AddInstanceListener(QAXBaseUnknown*) {
  return S_OK;
}

HRESULT QAXFepBasicAdapter::RemoveInstanceListener(QAXBaseUnknown*) {
  return S_OK;
}

HRESULT QAXFepBasicAdapter::AdviseAttributeChanged(const QAXUnicodeString&) {
  return S_OK;
}

HRESULT QAXFepBasicAdapter::AdviseDynamicAttributeAdded(const QAXUnicodeString&) {
  return S_OK;
}

HRESULT QAXFepBasicAdapter::AdviseDynamicAttributeRemoved(const QAXUnicodeString&) {
  return S_OK;
}

HRESULT QAXFepBasicAdapter::AdviseDynamicAttributeRenamed(const QAXUnicodeString&,
                                                          const QAXUnicodeString&) {
  return S_OK;
}

HRESULT QAXFepBasicAdapter::AdviseRemoved() {
  return S_OK;
}

HRESULT QAXFepBasicAdapter::AdviseModification() {
  return S_OK;
}

HRESULT QAXFepBasicAdapter::AdviseTypeChanged() {
  return S_OK;
}

// E_FAIL, unlike the S_OK of the Advise operations, tells the caller that the value was not
// stored.
HRESULT QAXFepBasicAdapter::SetValue(const QAXUnicodeString&, const QAXIValue_var&) {
  return E_FAIL;
}

QAXIValue* QAXFepBasicAdapter::GetValue(const QAXUnicodeString&) {
  return nullptr;
}

QAXIInstance* QAXFepBasicAdapter::GetOwner() const {
  return nullptr;
}

HRESULT QAXFepBasicAdapter::AdviseSpecificEvent(const QAXUnicodeString&, QAXBaseUnknown*) {
  return S_OK;
}

void QAXFepBasicAdapter::List(QAXListVal<QAXAttributeInfos*>&) const {}

HRESULT QAXFepBasicAdapter::FindByName(const QAXUnicodeString&, QAXAttributeInfos*&) const {
  return E_FAIL;
}

HRESULT QAXFepBasicAdapter::FindByNLSName(const QAXUnicodeString&, QAXAttributeInfos*&) const {
  return E_FAIL;
}

QAXUnicodeString QAXFepBasicAdapter::GetComment() const {
  return _comment;
}

HRESULT QAXFepBasicAdapter::SetComment(const QAXUnicodeString& iComment) {
  _comment = iComment;
  return S_OK;
}

HRESULT QAXFepBasicAdapter::GetURLs(QAXListValQAXUnicodeString& oURLs) const {
  // Emptied first so that a reused list holds just the current links. Both list getters walk the
  // same vector, so equal indexes in the two lists belong to one link while the links stay
  // unchanged.
  oURLs.RemoveAll();
  for (const Link& l : _links)
    oURLs.Append(l.url);
  return S_OK;
}

HRESULT QAXFepBasicAdapter::GetNameOfURLs(QAXListValQAXUnicodeString& oNames) const {
  oNames.RemoveAll();
  for (const Link& l : _links)
    oNames.Append(l.name);
  return S_OK;
}

QAXUnicodeString QAXFepBasicAdapter::GetNameOfURL(int iPosition) const {
  // With two links, position 1 reads _links[0], position 2 reads _links[1], and 0 or 3 gives an
  // empty string. The range test must come before the indexing, which is unchecked.
  return iPosition >= 1 && iPosition <= (int)_links.size() ? _links[iPosition - 1].name
                                                           : QAXUnicodeString();
}

QAXUnicodeString QAXFepBasicAdapter::GetURL(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_links.size() ? _links[iPosition - 1].url
                                                           : QAXUnicodeString();
}

HRESULT QAXFepBasicAdapter::SetURL(const QAXUnicodeString& iURL, const QAXUnicodeString& iName) {
  // Refused before the search, so no stored link has an empty url. An empty name is accepted.
  if (iURL.IsEmpty())
    return E_FAIL;
  // A url already present keeps its position and only its name changes. Removal by url relies on
  // this uniqueness when it erases a single match.
  for (Link& l : _links)
    if (l.url == iURL) {
      l.name = iName;
      return S_OK;
    }
  _links.push_back({iURL, iName});
  return S_OK;
}

HRESULT QAXFepBasicAdapter::RemoveURL(int iPosition) {
  if (iPosition < 1 || iPosition > (int)_links.size())
    return E_FAIL;
  // Later links move down by one: after position 1 of three is removed, the former position 2
  // answers to 1. A caller removing several by position should go from the highest down.
  _links.erase(_links.begin() + (iPosition - 1));
  return S_OK;
}

HRESULT QAXFepBasicAdapter::RemoveURL(const QAXUnicodeString& iURL) {
  auto it =
      std::find_if(_links.begin(), _links.end(), [&](const Link& l) { return l.url == iURL; });
  if (it == _links.end())
    return E_FAIL;
  _links.erase(it);
  return S_OK;
}

HRESULT QAXFepBasicAdapter::RemoveURLByName(const QAXUnicodeString& iName) {
  // Names can repeat, so this takes the first link in insertion order that bears the name; another
  // call is needed for the next one.
  auto it =
      std::find_if(_links.begin(), _links.end(), [&](const Link& l) { return l.name == iName; });
  if (it == _links.end())
    return E_FAIL;
  _links.erase(it);
  return S_OK;
}

// The class, its registration, its lifetime and the operations built elsewhere.
#include "QAXCatalogChapterExt.h"

#include "QAXKelvoryRegistration.h"

// Ties the class to the late type "QAXCatalogChapter". The text must equal strPevCatalogChapter in
// QAXPevContainerModule.cpp, the persistent model's name for that type, or chapter features would
// not get this extension.
QAXKelvoryClass(QAXCatalogChapterExt, 2, QAXICatalogChapter, "QAXCatalogChapter");
// BOA means the object itself implements the interface by inheritance, so the row of this class in
// the module's table has to say BOA as well.
QAXImplementBOA(QAXICatalogChapter, QAXCatalogChapterExt);

// The other members take their defaults from the header: version -1 and both valid flags 0, so a
// new extension starts with a stale list and a stale index.
QAXCatalogChapterExt::QAXCatalogChapterExt() : _index(10) {}

QAXCatalogChapterExt::~QAXCatalogChapterExt() {
  ClearIndex();
}

// Not built yet: name, end-chapter flag, default values, descriptions, persistent queries, icon,
// dictionary type and family creation.
QAXUnicodeString QAXCatalogChapterExt::GetName() {
  return QAXUnicodeString();
}
unsigned char QAXCatalogChapterExt::IsEndChapter() {
  return 0;
}
HRESULT QAXCatalogChapterExt::SetDefaultValue(const QAXUnicodeString&, const QAXUnicodeString&) {
  return E_NOTIMPL;
}
// A C++ bool argument promotes to int and would pick the int overload; a truth value has to be
// passed as unsigned char to arrive here.
HRESULT QAXCatalogChapterExt::SetDefaultValue(const QAXUnicodeString&, unsigned char) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::SetDefaultValue(const QAXUnicodeString&, double) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::SetDefaultValue(const QAXUnicodeString&, int) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::UnsetDefaultValue(const QAXUnicodeString&) {
  return E_NOTIMPL;
}
unsigned char QAXCatalogChapterExt::GetDefaultValue(const QAXUnicodeString&,
                                                    QAXUnicodeString& oValue) {
  // Cleared before 0 is returned, so a caller that ignores the answer does not go on with the text
  // its variable held before.
  oValue = QAXUnicodeString();
  return 0;
}
unsigned char QAXCatalogChapterExt::GetDefaultValue(const QAXUnicodeString&,
                                                    unsigned char& oValue) {
  oValue = 0;
  return 0;
}
unsigned char QAXCatalogChapterExt::GetDefaultValue(const QAXUnicodeString&, double& oValue) {
  oValue = 0.0;
  return 0;
}
unsigned char QAXCatalogChapterExt::GetDefaultValue(const QAXUnicodeString&, int& oValue) {
  // 0 could also be a real default, so the returned flag and not oValue tells whether a value was
  // found.
  oValue = 0;
  return 0;
}
HRESULT QAXCatalogChapterExt::GetNumberOfDescriptions(int& oCount) {
  oCount = 0;
  return E_NOTIMPL;
}
QAXListValQAXICatalogDescription_var* QAXCatalogChapterExt::ListDescriptions() {
  return nullptr;
}
// The caller's pointer is left as it was, unlike the nulled output of AddDescription, so it must
// be initialised before the call.
HRESULT QAXCatalogChapterExt::ListDescriptions(QAXListValQAXICatalogDescription_var*&) {
  return E_NOTIMPL;
}
QAXICatalogDescription* QAXCatalogChapterExt::AddDescription(QAXILinkableObject*) {
  return nullptr;
}
HRESULT QAXCatalogChapterExt::AddDescription(QAXICatalogDescription*& oDescription,
                                             QAXILinkableObject*) {
  oDescription = nullptr;
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::RemoveDescription(QAXICatalogDescription*) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::CreateFamilyFromDesignTable(QAXIDesignTable*) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::AddPersistentQuery(const QAXUnicodeString&,
                                                 QAXICatalogPersistentQuery*& oQuery) {
  oQuery = nullptr;
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::RemovePersistentQuery(QAXICatalogPersistentQuery*, int) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::ListPersistentQueries(QAXListValQAXICatalogPersistentQuery_var*&) {
  return E_NOTIMPL;
}
QAXICatalogDescription* QAXCatalogChapterExt::GetDefaultValues() {
  return nullptr;
}
HRESULT QAXCatalogChapterExt::SetIconName(const QAXUnicodeString&) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::GetIconName(QAXUnicodeString&) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::SetDictionaryType(const QAXUnicodeString&) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::GetDictionaryType(QAXUnicodeString&) {
  return E_NOTIMPL;
}
QAXISpecAttrAccess* QAXCatalogChapterExt::GetAttrAccessValue(const QAXUnicodeString&) {
  return nullptr;
}

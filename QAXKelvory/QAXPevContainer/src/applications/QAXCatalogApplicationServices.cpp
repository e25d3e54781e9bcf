/*
 * Turns an application name into display texts or into the application's catalog object. The
 * standard name is answered from constants and the message catalog; other names go through
 * AskApplication, which makes a short-lived object of that type and asks it for one interface. The
 * lookup for a description reduces to the one for its chapter, which reduces to a name. Nothing is
 * kept between calls, so each such request makes a new object.
 */
#include "QAXCatalogApplicationServices.h"

#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXILoxApplicationDictionary.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXMetaClass.h"
#include "QAXMsgCatalog.h"
#include "QAXObject.h"

namespace {

// Serves both as the name GetApplicationInfo recognises and as the first list entry, so the two
// stay in step.
const char* const kStandard = "None";

// The transient object of the application's late type asked for iIID.
HRESULT AskApplication(const QAXUnicodeString& iName, const IID& iIID, void** oInterface) {
  *oInterface = nullptr;
  QAXObject* application = new QAXObject(iName.ToUTF8().c_str());
  const HRESULT hr = application->QueryInterface(iIID, oInterface);
  // Gives back the reference from new. An interface that was found carries its own reference and
  // keeps the object alive; when the query failed, the object goes here.
  application->Release();
  return hr;
}

} // namespace

HRESULT QAXCatalogApplicationServices::GetApplicationInfo(const QAXUnicodeString& iApplicationName,
                                                          QAXUnicodeString& oDisplayName,
                                                          QAXUnicodeString& oIconName) {
  if (iApplicationName.Compare(QAXUnicodeString(kStandard)) == QAXUnicodeString::Identical) {
    oDisplayName = QAXMsgCatalog::BuildMessage("QAXPevMsg", "CatalogDocument", nullptr, 0,
                                               QAXUnicodeString("Standard"));
    oIconName = QAXUnicodeString("I_Catalog");
    return S_OK;
  }
  void* found = nullptr;
  const HRESULT hr = AskApplication(iApplicationName, IID_QAXILoxApplicationDictionary, &found);
  // The pointer is tested rather than hr, so the names are read only when there is a dictionary to
  // ask.
  if (auto* dictionary = static_cast<QAXILoxApplicationDictionary*>(found)) {
    dictionary->GetDisplayName(oDisplayName);
    dictionary->GetIconName(oIconName);
    dictionary->Release();
  }
  return hr;
}

QAXListValQAXUnicodeString* QAXCatalogApplicationServices::GetApplicationList() {
  auto* list = new QAXListValQAXUnicodeString;
  // Appended before the registered types are collected, which puts "None" at position 1.
  list->Append(QAXUnicodeString(kStandard));
  QAXMetaClass::ListOfSupportedClass("QAXILoxApplicationDictionary", *list);
  return list;
}

HRESULT
QAXCatalogApplicationServices::GetApplicationObject(QAXICatalogChapter* iChapter,
                                                    QAXILoxApplicationCatalog*& oApplication) {
  oApplication = nullptr;
  if (!iChapter)
    return E_FAIL;
  QAXUnicodeString name;
  // An empty name counts as no application at all, so no object is made for it.
  if (FAILED(iChapter->GetDictionaryType(name)) || name.IsEmpty())
    return E_FAIL;
  void* found = nullptr;
  const HRESULT hr = AskApplication(name, IID_QAXILoxApplicationCatalog, &found);
  oApplication = static_cast<QAXILoxApplicationCatalog*>(found);
  return hr;
}

HRESULT
QAXCatalogApplicationServices::GetApplicationObject(QAXICatalogDescription* iDescription,
                                                    QAXILoxApplicationCatalog*& oApplication) {
  oApplication = nullptr;
  if (!iDescription)
    return E_FAIL;
  QAXICatalogChapter* chapter = nullptr;
  // A successful call may still give no chapter, so both the result and the pointer are tested.
  if (FAILED(iDescription->GetChapter(chapter)) || !chapter)
    return E_FAIL;
  const HRESULT hr = GetApplicationObject(chapter, oApplication);
  // The chapter was needed only for its dictionary type; the application object has its own
  // reference and does not depend on this one.
  chapter->Release();
  return hr;
}

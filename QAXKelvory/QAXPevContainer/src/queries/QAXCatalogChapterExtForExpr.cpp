// The class, its registration and its attributes: type, values and attribute descriptions.
#include "QAXCatalogChapterExtForExpr.h"
#include "QAXCatalogValueSlots.h"

#include "QAXAttributeInfos.h"
#include "QAXGlobalFunctions.h"
#include "QAXIAllowUserInfo.h"
#include "QAXIAttributesDescription.h"
#include "QAXICatalogChapter.h"
#include "QAXIFepType.h"
#include "QAXIInstance.h"
#include "QAXIInstanceAttributes.h"
#include "QAXKelvoryRegistration.h"
#include "QAXParmDictionary.h"
#include "TIE_QAXIAllowUserInfo.h"
#include "TIE_QAXIAttributesDescription.h"
#include "TIE_QAXIInstance.h"
#include "TIE_QAXIInstanceAttributes.h"

QAXKelvoryClass(QAXCatalogChapterExtForExpr, 2, QAXBaseUnknown, "QAXCatalogChapter");
QAXImplementTIE(QAXIAllowUserInfo, QAXCatalogChapterExtForExpr, 7);
QAXImplementTIE(QAXIAttributesDescription, QAXCatalogChapterExtForExpr, 7);
QAXImplementTIE(QAXIInstanceAttributes, QAXCatalogChapterExtForExpr, 7);
QAXImplementTIE(QAXIInstance, QAXCatalogChapterExtForExpr, 7);

// Defined here and not in the header because the class owns a QAXCatalogValueSlots through
// unique_ptr, and the header merely declares that type. Constructor and destructor both need it
// complete.
QAXCatalogChapterExtForExpr::QAXCatalogChapterExtForExpr() = default;

QAXCatalogChapterExtForExpr::~QAXCatalogChapterExtForExpr() {
  DropList();
}

QAXIType* QAXCatalogChapterExtForExpr::Type() const {
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  QAXIType* type = nullptr;
  // A failed lookup may still have filled in the pointer; it is released and nulled so that
  // failure answers null.
  if (dictionary && FAILED(dictionary->FindType("QAXCatalogChapter", type)) && type) {
    type->Release();
    type = nullptr;
  }
  return type;
}

// ioAttribute is replaced on success and left untouched when no keyword matches. The object it
// held before is deleted, so the caller must pass null or an object made with new.
HRESULT QAXCatalogChapterExtForExpr::FindByName(const QAXUnicodeString& iName,
                                                QAXAttributeInfos*& ioAttribute) const {
  // Without the keyword map, the keyword found is described into this object, so it has to live as
  // long as the pointer is used.
  Keyword scratch;
  // The lookup changes nothing the caller can see.
  const Keyword* found =
      const_cast<QAXCatalogChapterExtForExpr*>(this)->FindKeywordByName(iName, scratch, nullptr);
  if (!found)
    return E_FAIL;
  QAXIFepType* type = found->keyword->GetType();
  // The attribute bears the name that was asked for: a keyword found by its display name is
  // reported under that one. The keyword's hidden flag is passed inverted.
  auto* made = new QAXAttributeInfos(type, iName, iName, false, false,
                                     found->keyword->IsHidden() == 0, QAXUnicodeString());
  if (type)
    type->Release();
  delete ioAttribute;
  ioAttribute = made;
  return S_OK;
}

QAXIValue* QAXCatalogChapterExtForExpr::GetValue(const QAXUnicodeString& iName) {
  Keyword scratch;
  Keyword* keyword = FindKeywordByName(iName, scratch, "listKwd_i != NULL_var");
  QAXICatalogDescription* current = GetCurrentDescription();
  if (!keyword || !current)
    return nullptr;
  QAXIFepParm* parm = nullptr;
  // During a query the parameter comes from the map and may be reused; otherwise one is created
  // for this single call through the volatile factory.
  if (_mapOn) {
    parm = ValueParm(*keyword);
  } else {
    QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
    QAXBaseUnknown* volatiles = dictionary ? dictionary->GetVolatileFactory() : nullptr;
    QAXIFepParmFactory_var factory(volatiles);
    if (volatiles)
      volatiles->Release();
    parm = factory ? MakeParm(factory, *keyword) : nullptr;
  }
  // The value is handed out only after a successful read. A new parameter starts with a default
  // and a reused one still carries the previous description's value, so without this test a
  // missing value would look like a real one.
  QAXIValue* value = parm && ReadInto(current, *keyword, parm) ? parm->GetValue() : nullptr;
  if (parm)
    parm->Release();
  return value;
}

HRESULT QAXCatalogChapterExtForExpr::SetValue(const QAXUnicodeString& iName,
                                              const QAXIValue_var& iValue) {
  Keyword scratch;
  const Keyword* keyword = FindKeywordByName(iName, scratch, "listKwd_i!=NULL_var");
  QAXICatalogDescription* description = GetCurrentDescription();
  if (!keyword || !description || !iValue)
    return E_FAIL;
  QAXIValue* value = iValue;
  // The description's answer is handed back: a value it could not store is a failure.
  switch (keyword->kind) {
  case Kind::Integer:
    return description->SetInteger(keyword->name, value->AsInteger());
  case Kind::Boolean:
    // Only True is written as 1; False and whatever else AsBoolean may answer become 0.
    return description->SetBoolean(keyword->name, value->AsBoolean() == QAXFep::True ? 1 : 0);
  case Kind::String:
    return description->SetString(keyword->name, value->AsString());
  case Kind::Real:
    // Reals leave the switch and are written by the statement after it, which gives the function a
    // return on each path.
    break;
  }
  return description->SetDouble(keyword->name, value->AsReal());
}

// The description is asked first, and the parameter is valuated only if that succeeded. On false
// the parameter may thus still hold its old content, which the caller must not use.
bool QAXCatalogChapterExtForExpr::ReadInto(QAXICatalogDescription* iDescription,
                                           const Keyword& iKeyword, QAXIFepParm* ioParm) {
  QAXICatalogDescription* description = iDescription;
  switch (iKeyword.kind) {
  case Kind::Integer: {
    int value = 0;
    return SUCCEEDED(description->GetInteger(iKeyword.name, value)) &&
           SUCCEEDED(ioParm->Valuate(value));
  }
  case Kind::Boolean: {
    unsigned char value = 0;
    return SUCCEEDED(description->GetBoolean(iKeyword.name, value)) &&
           SUCCEEDED(ioParm->Valuate(value ? QAXFep::True : QAXFep::False));
  }
  case Kind::String: {
    QAXUnicodeString value;
    return SUCCEEDED(description->GetString(iKeyword.name, value)) &&
           SUCCEEDED(ioParm->Valuate(value));
  }
  case Kind::Real:
    break;
  }
  double value = 0.0;
  return SUCCEEDED(description->GetDouble(iKeyword.name, value)) &&
         SUCCEEDED(ioParm->Valuate(value));
}

// The initial values are placeholders that ReadInto overwrites. The kind chosen here must agree
// with the type ReadInto passes to Valuate; both switch on the same keyword kind. The parameter
// bears the display name, while the description is read under the other name.
QAXIFepParm* QAXCatalogChapterExtForExpr::MakeParm(QAXIFepParmFactory* iFactory,
                                                   const Keyword& iKeyword) {
  switch (iKeyword.kind) {
  case Kind::Integer:
    return iFactory->CreateInteger(iKeyword.displayName, 0);
  case Kind::Boolean:
    return iFactory->CreateBoolean(iKeyword.displayName, QAXFep::True);
  case Kind::String:
    return iFactory->CreateString(iKeyword.displayName, QAXUnicodeString());
  case Kind::Real:
    break;
  }
  return iFactory->CreateReal(iKeyword.displayName, 0.0);
}

QAXIFepParm* QAXCatalogChapterExtForExpr::ValueParm(Keyword& ioKeyword) {
  // A kept parameter that only the map holds can carry the next value: nobody sees the change.
  if (ioKeyword.parm) {
    QAXIFepParm* kept = ioKeyword.parm;
    kept->AddRef();
    // Release answers the remaining count, so this AddRef and Release pair reads it. Held by the
    // map alone, the count goes 1, 2, 1 and the parameter is reused, with a further reference for
    // the caller. If somebody still holds an earlier value's parameter, it goes 2, 3, 2 and a new
    // one is made, since changing the old one would alter what that holder sees.
    if (kept->Release() == 1) {
      kept->AddRef();
      return kept;
    }
  }
  QAXIFepParm* made = _factory ? MakeParm(_factory, ioKeyword) : nullptr;
  // The map's handle moves to the new parameter; the former one lives on with its other holders.
  // When none could be made, the former one stays in the map and may be reused later.
  if (made)
    ioKeyword.parm = made;
  return made;
}

// The class, its registration, the owning and pointed chapters, the expression, the stamps and
// the stored results.
#include "QAXCatalogPersistentQueryExt.h"

#include <memory>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogPersistentQueryStamp.h"
#include "QAXCatalogQueryMode.h"
#include "QAXCatalogQueryResult.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIContainer.h"
#include "QAXIFepExpression.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIFepSignature.h"
#include "QAXILinkableObject.h"
#include "QAXISpecObject.h"
#include "QAXIType.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXParmDictionary.h"
#include "QAXPevNames.h"
#include "QAXSpecDUAServices.h"

using namespace QAXCatalogChapterExtInternal;

// Registers the extension on the late type of the query feature, so GetImpl() in the methods below
// is the query whose attributes they read and write.
QAXKelvoryClass(QAXCatalogPersistentQueryExt, 2, QAXICatalogPersistentQuery,
                "QAXCatalogPersistentQuery");
QAXImplementBOA(QAXICatalogPersistentQuery, QAXCatalogPersistentQueryExt);

// Finds the owner through the feature tree: the query's father, or failing that the father of its
// reference. Only one reference step is taken. The result carries one reference that the caller
// must release; it is null when no father is found or the father is no chapter.
QAXICatalogChapter* QAXCatalogPersistentQueryExt::GetChapter() {
  QAXISpecObject_var feature(GetImpl());
  if (!feature)
    return nullptr;
  QAXISpecObject_var father = QAXAdopt(feature->GetFather());
  if (!father) {
    // A query not yet placed answers for the chapter of the query it was made from.
    QAXISpecObject_var reference = QAXAdopt(QAXSpecDUAServices::GetReference(feature));
    if (!!reference)
      father = QAXAdopt(reference->GetFather());
  }
  void* chapter = nullptr;
  if (!!father)
    father->QueryInterface(IID_QAXICatalogChapter, &chapter);
  return static_cast<QAXICatalogChapter*>(chapter);
}

HRESULT QAXCatalogPersistentQueryExt::GetPointedChapter(QAXICatalogChapter*& oChapter,
                                                        int iBindMode) {
  oChapter = nullptr;
  QAXISpecAttrAccess_var access(GetImpl());
  QAXISpecAttrKey_var key = KeyOf(access, strPevExternalObject);
  if (!key)
    return E_FAIL;
  // Bind mode 1 is passed on as 0 and every other value as 2, so modes other than 1 are not told
  // apart.
  QAXBaseUnknown_var pointed = QAXAdopt(access->GetExternalObject(key, iBindMode == 1 ? 0 : 2));
  if (!pointed)
    return E_FAIL;
  // oChapter was set to null at the start, so it stays null on the failures above; on success the
  // caller owns the reference that QueryInterface adds.
  return pointed->QueryInterface(IID_QAXICatalogChapter, (void**)&oChapter);
}

// Only reads the attribute. Null means either that the attribute is missing or that it holds no
// object, which is why SetPointedChapter checks the key by itself before it asks for the values.
QAXISpecObject* QAXCatalogPersistentQueryExt::QueryDefaultValues() {
  QAXISpecAttrAccess_var access(GetImpl());
  QAXISpecAttrKey_var key = KeyOf(access, strPevDefaultValues);
  return !key ? nullptr : access->GetSpecObject(key);
}

QAXISpecObject* QAXCatalogPersistentQueryExt::MakeQueryDefaultValues() {
  QAXISpecAttrAccess_var access(GetImpl());
  QAXISpecAttrKey_var key = KeyOf(access, strPevDefaultValues);
  QAXICatalogChapter_var owner = QAXAdopt(GetChapter());
  if (!key || !owner)
    return nullptr;
  QAXICatalogDescription_var ownerValues = QAXAdopt(owner->GetDefaultValues());
  QAXISpecObject_var chapterValues(ownerValues);
  if (!chapterValues)
    return nullptr;
  QAXIContainer_var container = QAXAdopt(chapterValues->GetFeatContainer());
  // The instance is made from the owning chapter's default values, in the same container as they
  // are, so it has them as its reference. Stored results are in turn instances of this object,
  // which is how GetResultDescriptions recognises them.
  QAXISpecObject* instance = chapterValues->Instanciate(QAXUnicodeString(), container);
  if (!instance)
    return nullptr;
  if (FAILED(access->SetSpecObject(key, instance))) {
    // The creation reference is given up here because the caller receives null and could not
    // release it.
    instance->Release();
    return nullptr;
  }
  return instance;
}

HRESULT QAXCatalogPersistentQueryExt::SetPointedChapter(QAXBaseUnknown* iObject) {
  QAXISpecAttrAccess_var access(GetImpl());
  QAXISpecAttrKey_var key = KeyOf(access, strPevExternalObject);
  if (!key)
    return E_FAIL;
  // A null object means unpointing. It succeeds only when a pointer was set, so a second call in a
  // row answers E_FAIL.
  if (!iObject) {
    if (!access->IsValuated(key))
      return E_FAIL;
    access->Unset(key);
    return S_OK;
  }
  QAXILinkableObject_var linkable(iObject);
  if (!!linkable)
    access->SetExternalObject(key, linkable);

  if (!KeyOf(access, strPevDefaultValues))
    return E_FAIL;
  QAXISpecObject_var values = QAXAdopt(QueryDefaultValues());
  // S_FALSE tells that the query already had default values, which are kept even when the pointed
  // chapter changes: replacing them would cut the link to the results already stored. S_OK means
  // that this call made them.
  if (!!values)
    return S_FALSE;
  values = QAXAdopt(MakeQueryDefaultValues());
  return !values ? E_FAIL : S_OK;
}

HRESULT QAXCatalogPersistentQueryExt::GetExpression(QAXIFepExpression*& oExpression) {
  oExpression = nullptr;
  QAXISpecAttrAccess_var access(GetImpl());
  QAXISpecAttrKey_var key = KeyOf(access, strPevFepQuery);
  if (!key)
    return E_FAIL;
  QAXISpecObject_var function = QAXAdopt(access->GetSpecObject(key));
  if (!function)
    return E_FAIL;
  // The expression is handed out with a reference of its own, which the caller releases, as
  // GetQuery does.
  return function->QueryInterface(IID_QAXIFepExpression, (void**)&oExpression);
}

HRESULT QAXCatalogPersistentQueryExt::GetQuery(QAXUnicodeString& oQuery) {
  QAXIFepExpression* expression = nullptr;
  HRESULT hr = GetExpression(expression);
  if (expression) {
    oQuery = expression->GetBody();
    expression->Release();
  } else {
    // Clears the caller's text so that an old query is not taken for the current one; the failure
    // code of GetExpression is returned along with it.
    oQuery = QAXUnicodeString();
  }
  return hr;
}

HRESULT QAXCatalogPersistentQueryExt::SetQuery(const QAXUnicodeString& iQuery) {
  QAXICatalogChapter_var owner = QAXAdopt(GetChapter());
  if (!owner)
    return E_FAIL;
  // The signature names its argument's type, so a type describing the owning chapter is created
  // first. For a type called T the signature reads "(x : #In T ) : BooleanType" followed by a line
  // break.
  QAXIType_var type;
  if (FAILED(CreateChapterType(owner, type)) || !type)
    return E_FAIL;
  QAXUnicodeString signature("(x : #In ");
  signature += type->GetName();
  signature += QAXUnicodeString(" ) : BooleanType \n");
  HRESULT hr = MakeQueryExpression(iQuery, signature);
  // The type is needed only while the function is made. It is removed after MakeQueryExpression,
  // whether that succeeded or not, and the result saved in hr is what the caller gets.
  if (QAXParmDictionary* dictionary = QAXParmDictionary::Get())
    dictionary->RemoveType(type);
  return hr;
}

HRESULT QAXCatalogPersistentQueryExt::SetExpression(QAXIFepExpression* iExpression) {
  if (!iExpression)
    return E_FAIL;
  QAXUnicodeString body = iExpression->GetBody();
  QAXIFepSignature* signature = iExpression->GetSignature();
  // Without a signature the body alone is used and SetQuery builds a signature from the owning
  // chapter, which must then exist. With one, its text is reused as it stands and no chapter is
  // needed.
  if (!signature)
    return SetQuery(body);
  QAXUnicodeString text = signature->GetText();
  signature->Release();
  return MakeQueryExpression(body, text);
}

HRESULT QAXCatalogPersistentQueryExt::MakeQueryExpression(const QAXUnicodeString& iBody,
                                                          const QAXUnicodeString& iSignature) {
  if (iBody.IsEmpty() || iSignature.IsEmpty())
    return E_FAIL;
  QAXISpecObject_var feature(GetImpl());
  if (!feature)
    return E_FAIL;
  QAXIContainer_var container = QAXAdopt(feature->GetFeatContainer());
  // The factory is asked of the query's own container, so the function is created where the query
  // lives.
  QAXIFepRelationFactory_var factory(container);
  if (!factory)
    return E_FAIL;
  QAXUnicodeString name("Exp");
  QAXBaseUnknown_var function = QAXAdopt(factory->CreateFunction(name, name, iSignature, iBody));
  QAXISpecAttrAccess_var access(feature);
  QAXISpecAttrKey_var key = KeyOf(access, strPevFepQuery);
  QAXISpecObject_var functionFeature(function);
  if (!functionFeature || !key)
    return E_FAIL;
  return FAILED(access->SetSpecObject(key, functionFeature)) ? E_FAIL : S_OK;
}

HRESULT QAXCatalogPersistentQueryExt::GetLocalStamp(QAXTime& oTime) {
  oTime = QAXTime();
  QAXBaseUnknown* impl = GetImpl();
  if (!impl)
    return E_FAIL;
  // Any answer of Read other than S_OK, success codes included, becomes E_FAIL; callers need to
  // test only for these two values.
  return QAXCatalogPersistentQueryStamp::Read(*impl, oTime) == S_OK ? S_OK : E_FAIL;
}

HRESULT QAXCatalogPersistentQueryExt::SetLocalStamp(const QAXTime& iTime) {
  QAXBaseUnknown* impl = GetImpl();
  return impl ? QAXCatalogPersistentQueryStamp::Write(*impl, iTime) : E_FAIL;
}

HRESULT QAXCatalogPersistentQueryExt::GetResultDescriptions(
    QAXListValQAXICatalogDescription_var*& ioDescriptions) {
  // The incoming list is deleted first, so the caller must pass null or a list made with new, and
  // must not keep another pointer to it. After E_FAIL the pointer is null; after S_OK it is a
  // list, possibly empty, that the caller deletes.
  delete ioDescriptions;
  ioDescriptions = nullptr;
  QAXICatalogChapter_var owner = QAXAdopt(GetChapter());
  QAXISpecAttrAccess_var ownerAccess(owner);
  QAXISpecAttrKey_var descriptionsKey = KeyOf(ownerAccess, strPevDescriptions);
  QAXISpecAttrAccess_var access(GetImpl());
  if (!descriptionsKey || !KeyOf(access, strPevDefaultValues))
    return E_FAIL;
  QAXISpecObject_var values = QAXAdopt(QueryDefaultValues());
  if (!values)
    return E_FAIL;
  const int count = ownerAccess->GetListSize(descriptionsKey);
  ioDescriptions = new QAXListValQAXICatalogDescription_var(count);
  for (int i = 1; i <= count; ++i) {
    QAXISpecObject_var element = QAXAdopt(ownerAccess->GetSpecObject(descriptionsKey, i));
    if (!element)
      continue;
    QAXISpecObject_var reference = QAXAdopt(QAXSpecDUAServices::GetReference(element));
    // Membership is decided by the reference alone: of three descriptions where the first and
    // third are instances of this query's default values, those two are returned in chapter order.
    // Other descriptions of the chapter, such as results of another query, are passed over.
    if (!SameImpl(reference, values))
      continue;
    QAXICatalogDescription_var description(element);
    if (!!description)
      ioDescriptions->Append(description);
  }
  return S_OK;
}

HRESULT QAXCatalogPersistentQueryExt::GetQueryResult(QAXICatalogQueryResult*& oResult) {
  oResult = nullptr;
  // Must start as null, because GetResultDescriptions deletes whatever list it is given.
  QAXListValQAXICatalogDescription_var* descriptions = nullptr;
  HRESULT listed = GetResultDescriptions(descriptions);
  std::unique_ptr<QAXListValQAXICatalogDescription_var> owned(descriptions);
  QAXICatalogChapter_var owner = QAXAdopt(GetChapter());
  if (FAILED(listed) || !descriptions || !owner)
    return E_FAIL;
  // The result is built from the descriptions already stored, not from a new run, and its chapter
  // is the owning one, not the pointed one.
  QAXCatalogQueryResult* result =
      new QAXCatalogQueryResult(owner, QAXUnicodeString(), descriptions, CatalogQueryOnEndChapters);
  HRESULT hr = result->QueryInterface(IID_QAXICatalogQueryResult, (void**)&oResult);
  // Drops the creation reference. After a successful QueryInterface oResult keeps the object
  // alive; after a failed one this call frees it.
  result->Release();
  return hr;
}

// The four Reserved methods fill entries of the interface; each answers E_NOTIMPL and changes
// nothing.
HRESULT QAXCatalogPersistentQueryExt::Reserved1() {
  return E_NOTIMPL;
}
HRESULT QAXCatalogPersistentQueryExt::Reserved2() {
  return E_NOTIMPL;
}
HRESULT QAXCatalogPersistentQueryExt::Reserved3() {
  return E_NOTIMPL;
}
HRESULT QAXCatalogPersistentQueryExt::Reserved4() {
  return E_NOTIMPL;
}

/*
 * Compiles a query text into a boolean function of x and runs it on a chapter's knowledge instance
 * at the cursor's position. The constructor finds the instance, compiles the text and turns the
 * keyword map on, and the destructor turns it off. Prepare must come before any evaluation, since
 * it builds the call and derives the filter from the compiled function. SelectKept then settles
 * what the kept columns can answer, and EvaluateLeft takes the descriptions that remain.
 */
#include "QAXCatalogQueryExtWalk.h"

#include "QAXCatalogChapterExtForExpr.h"
#include "QAXGlobalFunctions.h"
#include "QAXIFepRelationFactory.h"
#include "QAXParmDictionary.h"

// For the type QAXCatalogChapter this gives "(x : #In QAXCatalogChapter ) : BooleanType" and a
// line end. The query text itself is passed separately, as the function's body.
QAXUnicodeString QAXCatalogQuerySignature(const QAXUnicodeString& iTypeName) {
  return QAXUnicodeString("(x : #In ") + iTypeName + QAXUnicodeString(" ) : BooleanType \n");
}

namespace {

// The volatile factory, one reference held by the handle.
QAXBaseUnknown_var VolatileFactory() {
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  QAXBaseUnknown* made = dictionary ? dictionary->GetVolatileFactory() : nullptr;
  QAXBaseUnknown_var factory(made);
  if (made)
    made->Release();
  return factory;
}

} // namespace

QAXCatalogQueryExtWalk::QAXCatalogQueryExtWalk(QAXICatalogChapter* iChapter,
                                               const QAXUnicodeString& iTypeName,
                                               const QAXUnicodeString& iQuery) {
  if (iChapter) {
    void* instance = nullptr;
    if (SUCCEEDED(iChapter->QueryInterface(IID_QAXIInstance, &instance)) && instance) {
      _instanceItf = static_cast<QAXIInstance*>(instance);
      static_cast<QAXIInstance*>(instance)->Release();
    }
  }
  QAXIFepRelationFactory_var relations(VolatileFactory());
  // Without a factory there is no function to compile, and the keyword map is not turned on.
  if (!relations)
    return;
  const QAXUnicodeString name("Exp");
  QAXBaseUnknown* made =
      relations->CreateFunction(name, name, QAXCatalogQuerySignature(iTypeName), iQuery);
  _function = made;
  if (made)
    made->Release();
  _valid = _function && _function->IsValid() == QAXFep::True;
  // The tied object is asked for only when the text compiled. Its class is checked before the
  // cast, and an object of another class leaves _instance null, which the callers take as a walk
  // they cannot make.
  QAXBaseUnknown* tied = _valid && _instanceItf ? _instanceItf->GetTiedObject() : nullptr;
  if (tied && tied->IsAKindOf("QAXCatalogChapterExtForExpr"))
    _instance = static_cast<QAXCatalogChapterExtForExpr*>(tied);
  if (_instance)
    _instance->UseKeywordMap(true);
}

QAXCatalogQueryExtWalk::~QAXCatalogQueryExtWalk() {
  if (_instance)
    _instance->UseKeywordMap(false);
}

// A filter is derived only when _instance is set, so a valid filter implies an instance and
// SelectKept may use it unchecked.
bool QAXCatalogQueryExtWalk::Prepare() {
  if (!_function || !_instanceItf)
    return false;
  _call = std::make_unique<QAXFepFunctionCall>(_function, _instanceItf);
  const qax::knowledge::Function* compiled = _instance ? _call->GetCompiled() : nullptr;
  _filter =
      compiled ? qax::knowledge::AttributeFilter::Of(*compiled) : qax::knowledge::AttributeFilter();
  return _call->IsReady();
}

// Returning iIndex unchanged tells the caller to evaluate that description itself. The slots and
// the layout are kept between calls, so the filter's names are looked up once per layout.
int QAXCatalogQueryExtWalk::SelectKept(int iIndex,
                                       QAXListValQAXICatalogDescription_var& ioSelected) {
  if (!_filter.IsValid())
    return iIndex;
  return _instance->SelectKept(_filter, _filterSlots, _filterLayout, ioSelected);
}

// Once the call no longer has a compiled form, the filter taken from it is given up, and
// SelectKept leaves the remaining descriptions to the evaluator.
bool QAXCatalogQueryExtWalk::EvaluateLeft() {
  const bool selected = Evaluate();
  // The evaluation may have changed what the function is.
  if (_filter.IsValid() && !_call->GetCompiled())
    _filter = qax::knowledge::AttributeFilter();
  return selected;
}

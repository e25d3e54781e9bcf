// What one query operation needs over one chapter, made once and used for every description: the
// function "Exp" of x, typed by the dictionary type named iTypeName, with the query text as body
// (made by the volatile factory, so no document holds it); the chapter's knowledge instance with
// its cursor; the argument x and the result parameter. While it lives the instance keeps its
// keyword map; the destructor drops the map and every object made here.
//
// IsValid is false when the function could not be made or the evaluator found it not valid.
// Instance is null when the chapter gives no knowledge instance. Evaluate answers whether the
// function selects the description under the cursor: the result parameter is set to False before
// each evaluation, so a description whose evaluation fails is never selected.
#pragma once

#include "QAXFepEvalContextImpl.h"
#include "QAXICatalogChapter.h"
#include "QAXIFepFunction.h"
#include "QAXIFepParm.h"
#include "QAXIInstance.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXUnicodeString.h"

class QAXCatalogChapterExtForExpr;

class QAXCatalogQueryExtWalk {
public:
  QAXCatalogQueryExtWalk(QAXICatalogChapter* iChapter, const QAXUnicodeString& iTypeName,
                         const QAXUnicodeString& iQuery);
  ~QAXCatalogQueryExtWalk();
  QAXCatalogQueryExtWalk(const QAXCatalogQueryExtWalk&) = delete;
  QAXCatalogQueryExtWalk& operator=(const QAXCatalogQueryExtWalk&) = delete;

  bool IsValid() const { return _valid; }
  // The extension behind the chapter's QAXIInstance, without a reference; null when none.
  QAXCatalogChapterExtForExpr* Instance() const { return _instance; }
  // Makes the argument x and the result parameter; false when they cannot be made.
  bool Prepare();
  bool Evaluate();

private:
  bool _valid = false;
  QAXIFepFunction_var _function;
  QAXIInstance_var _instanceItf;
  QAXCatalogChapterExtForExpr* _instance = nullptr;
  QAXIFepParm_var _result;
  QAXListValQAXBaseUnknown_var _arguments;
  QAXFepEvalContextImpl _context{nullptr, 0};
};

// The signature of a query function over the type named iTypeName.
QAXUnicodeString QAXCatalogQuerySignature(const QAXUnicodeString& iTypeName);

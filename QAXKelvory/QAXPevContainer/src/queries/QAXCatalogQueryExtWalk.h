// What one query operation needs over one chapter, made once and used for every description: the
// function "Exp" of x, typed by the dictionary type named iTypeName, with the query text as body
// (made by the volatile factory, so no document holds it); the chapter's knowledge instance with
// its cursor; the call of the function with the instance as x. While it lives the instance keeps
// its keyword map; the destructor drops the map and every object made here.
//
// IsValid is false when the function could not be made or the evaluator found it not valid.
// Instance is null when the chapter gives no knowledge instance. Evaluate answers whether the
// function selects the description under the cursor: only an evaluation that succeeds with True
// selects, so a description whose evaluation fails is never selected.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QAXFepFunctionCall.h"
#include "QAXICatalogChapter.h"
#include "QAXIFepFunction.h"
#include "QAXIInstance.h"
#include "QAXKnowledgeAttributeFilter.h"
#include "QAXListValQAXICatalogDescription_var.h"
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
  // Makes the call of the function with x; false when it cannot be made.
  bool Prepare();
  // Only an evaluation that succeeds with True selects.
  bool Evaluate() { return _call && _call->IsTrue(); }
  // From the cursor at iIndex on, the descriptions that Evaluate would select, appended to
  // ioSelected, as long as the instance's kept columns answer the function (a filter of its
  // attributes); the position of the first description left to Evaluate, 0 past the list's end
  // (see QAXCatalogChapterExtForExpr::SelectKept). iIndex when the columns answer none.
  int SelectKept(int iIndex, QAXListValQAXICatalogDescription_var& ioSelected);
  // Evaluate for a description that SelectKept left to it.
  bool EvaluateLeft();

private:
  bool _valid = false;
  QAXIFepFunction_var _function;
  QAXIInstance_var _instanceItf;
  QAXCatalogChapterExtForExpr* _instance = nullptr;
  std::unique_ptr<QAXFepFunctionCall> _call;
  qax::knowledge::AttributeFilter _filter;
  std::vector<int> _filterSlots;
  std::uint32_t _filterLayout = 0;
};

// The signature of a query function over the type named iTypeName.
QAXUnicodeString QAXCatalogQuerySignature(const QAXUnicodeString& iTypeName);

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
  // Evaluate's answer for the description under the cursor, from the instance's kept columns
  // when the function is a filter of its attributes and they answer it.
  bool Selects();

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

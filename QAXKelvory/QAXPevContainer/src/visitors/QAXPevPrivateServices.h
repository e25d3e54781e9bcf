// The walks of the catalog model: each submits to a visitor, in order, the features that an
// attribute of a chapter, description or keyword points to, with the pointing relation whole.
// Static members only; never instantiated.
//
// A walk answers S_OK when it went to its end, S_FALSE when the visitor accepted no more, the
// negative result of a Submit, or E_FAIL. What the visitor received stays received. Every
// error-type argument may be null; otherwise it says why the walk ended.
// Objects handed out through out parameters carry one reference for the caller.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"

class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXICatalogPersistentQuery;
class QAXICatalogKeyword;
class QAXISpecObject;
class QAXPevPntdSpecObjVisitor;

class ExportedByQAXKelvory QAXPevPrivateServices {
public:
  // 0 nothing to report; 1 the walked list attribute is missing (no attribute of that name, or
  // its key is a null object); 2 the visitor accepted no more.
  enum AttrErrorType { NoAttrError = 0, AttrMissing = 1, VisitorFull = 2 };

  QAXPevPrivateServices() = delete;

  // The chapter's default values, the default values of each family, the default values of each
  // persistent query, then the descriptions. Missing family and query lists are tolerated; a
  // missing "Descriptions" is E_FAIL with error type 1.
  static HRESULT GetChapterAllDesc(QAXICatalogChapter& iChapter, QAXPevPntdSpecObjVisitor& iVisitor,
                                   AttrErrorType* oError);
  // The keyword values of every description GetChapterAllDesc submits.
  static HRESULT GetChapterAllKV(QAXICatalogChapter& iChapter, QAXPevPntdSpecObjVisitor& iVisitor,
                                 AttrErrorType* oError);
  // "ListDefaultValues": missing is S_OK with error type 1.
  static HRESULT GetChapterListOfDV(QAXICatalogChapter& iChapter,
                                    QAXPevPntdSpecObjVisitor& iVisitor, AttrErrorType* oError);
  // "Descriptions": missing is E_FAIL with error type 1.
  static HRESULT GetChapterListOfDesc(QAXICatalogChapter& iChapter,
                                      QAXPevPntdSpecObjVisitor& iVisitor, AttrErrorType* oError);
  // "PersistentQueryRUV7": missing is S_OK with error type 1.
  static HRESULT GetChapterListOfPQ(QAXICatalogChapter& iChapter,
                                    QAXPevPntdSpecObjVisitor& iVisitor, AttrErrorType* oError);

  // The chapter's "DefaultValues" as a description (null with S_OK when unset). E_FAIL without
  // attribute access, key or for a null object; a feature that is not a description answers the
  // failure of that request.
  static HRESULT GetChapterDefaultValues(QAXICatalogChapter& iChapter,
                                         QAXICatalogDescription*& oDefaultValues);
  // The same for a persistent query's "DefaultValues".
  static HRESULT GetPQDefaultValues(QAXICatalogPersistentQuery& iQuery,
                                    QAXICatalogDescription*& oDefaultValues);

  // "KeywordsValues" of the description; a missing list is S_OK below catalog version 7 (the
  // values are then attributes of the description), E_FAIL from 7 on.
  static HRESULT GetDescKeywordsValues(QAXICatalogDescription& iDescription,
                                       QAXPevPntdSpecObjVisitor& iVisitor);

  // Every keyword value of the chapter's descriptions that refers to iKeyword, then every
  // instance of those, each once, submitted as (description, its access, key of
  // "KeywordsValues", keyword value). AcceptsMore is not consulted. E_FAIL when no keyword value
  // of the chapter refers to the keyword.
  static HRESULT GetChapterPointingKV(QAXICatalogChapter& iChapter, QAXICatalogKeyword& iKeyword,
                                      QAXPevPntdSpecObjVisitor& iVisitor);

  // The description's catalog version, -1 (with a soft check) when it is not a catalog
  // description.
  static int GetDescCatalogVersion(QAXICatalogDescription& iDescription);

  // The chapter holding the description: its father, or the father of the persistent query
  // that holds it. E_FAIL, oChapter null, when there is none.
  static HRESULT GetDescContainingChapter(QAXICatalogDescription& iDescription,
                                          QAXICatalogChapter*& oChapter);
  // The description holding a keyword-value feature (its father); E_FAIL when the father is no
  // description.
  static HRESULT GetKVContainingDesc(QAXISpecObject& iKeywordValue,
                                     QAXICatalogDescription*& oDescription);
  // The chapter of that description.
  static HRESULT GetKVContainingChapter(QAXISpecObject& iKeywordValue,
                                        QAXICatalogChapter*& oChapter);
  // The keyword of the keyword value's "KeywordRef". E_FAIL when unset or without the attribute;
  // the failure of the keyword request otherwise.
  static HRESULT GetKVKeyword(QAXISpecObject& iKeywordValue, QAXICatalogKeyword*& oKeyword);
};

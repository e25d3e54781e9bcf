// A catalog description: its name and chapter, the object it points to and its kind, its preview,
// its object filter, its keyword values, and the instantiation of what it points to.
//
// Pointers handed out carry one reference for the caller. The typed value getters clear their
// output first and answer E_FAIL when no value is stored; GetValue answers S_FALSE for a keyword
// that a relation computes.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXCatalogComponentKind.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXICatalogBrowser;
class QAXICatalogChapter;
class QAXIDocId;
class QAXILinkableObject;
class QAXPixelImage;

ExportedByQAXKelvory extern const IID IID_QAXICatalogDescription;

class ExportedByQAXKelvory QAXICatalogDescription : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // What the description points to; there is no value 3.
  enum QAXCatalogDescriptionType {
    TypeDocument = 0,
    TypeFeature = 1,
    TypeUnset = 2,
    TypeDescription = 4
  };

  // Null when the description lies in no chapter.
  virtual QAXICatalogChapter* GetChapter() = 0;
  virtual HRESULT GetChapter(QAXICatalogChapter*& oChapter) = 0;
  // The chapter a sub-chapter description points to; null (E_FAIL) for any other.
  virtual QAXICatalogChapter* GetSubChapter() = 0;
  virtual HRESULT GetSubChapter(QAXICatalogChapter*& oChapter) = 0;
  virtual HRESULT GetName(QAXUnicodeString& oName) = 0;
  // E_FAIL, nothing changed, for a name another description of the chapter bears.
  virtual HRESULT SetName(const QAXUnicodeString& iName) = 0;
  virtual unsigned char IsObjectASubchapter() = 0;
  virtual HRESULT GetDescriptionType(QAXCatalogDescriptionType& oType) = 0;
  virtual HRESULT SetDocumentName(const QAXUnicodeString& iDocumentName) = 0;
  // Null unlinks.
  virtual HRESULT SetObject(QAXILinkableObject* iObject) = 0;
  // A sub-chapter description answers the query result of its object filter.
  virtual HRESULT GetObject(QAXBaseUnknown*& oObject) = 0;
  virtual HRESULT SetPreview(QAXILinkableObject* iPreview) = 0;
  virtual HRESULT SetPreview(QAXPixelImage* iImage) = 0;
  virtual HRESULT GetPreview(QAXILinkableObject*& oPreview) = 0;
  // S_OK with a null image when none is stored.
  virtual HRESULT GetPreview(QAXPixelImage** oImage) = 0;
  virtual HRESULT SetPreviewName(const QAXUnicodeString& iPath) = 0;
  virtual HRESULT GetPreviewName(QAXUnicodeString& oPath) = 0;

  virtual HRESULT SetValue(const QAXUnicodeString& iKeyword, const QAXUnicodeString& iValue) = 0;
  virtual HRESULT SetDouble(const QAXUnicodeString& iKeyword, double iValue) = 0;
  virtual HRESULT SetInteger(const QAXUnicodeString& iKeyword, int iValue) = 0;
  virtual HRESULT SetBoolean(const QAXUnicodeString& iKeyword, unsigned char iValue) = 0;
  virtual HRESULT SetString(const QAXUnicodeString& iKeyword, const QAXUnicodeString& iValue) = 0;
  virtual HRESULT UnsetKeyword(const QAXUnicodeString& iKeyword) = 0;
  virtual HRESULT GetValue(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue) = 0;
  virtual HRESULT GetDouble(const QAXUnicodeString& iKeyword, double& oValue) = 0;
  virtual HRESULT GetInteger(const QAXUnicodeString& iKeyword, int& oValue) = 0;
  virtual HRESULT GetBoolean(const QAXUnicodeString& iKeyword, unsigned char& oValue) = 0;
  virtual HRESULT GetString(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue) = 0;

  virtual HRESULT ResolvedDocumentFromDesignTable() = 0;
  // oState: a QAXCatalogComputedState.
  virtual HRESULT IsResolvedObjectComputed(int& oState) = 0;
  virtual HRESULT RunInstantiationCmd(const QAXICatalogBrowser* iBrowser, int iLinkMode,
                                      int iFlag) = 0;
  virtual HRESULT GetObjectDisplayName(QAXUnicodeString& oName) = 0;
  virtual HRESULT SetObjectDocId(QAXIDocId* iDocId) = 0;
  // S_OK with a null identifier when nothing is pointed.
  virtual HRESULT GetObjectDocId(QAXIDocId*& oDocId) = 0;
  virtual HRESULT SetObjectName(const QAXUnicodeString& iDocumentName, int iIsAChapter) = 0;
  virtual HRESULT GetObjectName(QAXUnicodeString& oName) = 0;
  virtual unsigned char IsAComputedValue(const QAXUnicodeString& iKeyword) = 0;
  // A query text applied to a pointed sub-chapter.
  virtual HRESULT SetObjectFilter(const QAXUnicodeString& iQuery) = 0;
  virtual QAXUnicodeString GetObjectFilter() = 0;
  virtual HRESULT KindOf(COMPONENT_KINDOF& oKind) = 0;
  // S_OK when the pointed document can be had (or nothing is pointed), S_FALSE when not.
  virtual HRESULT IsPointedDocumentAvailable() = 0;
  virtual HRESULT ResetLinkToPointedDocument() = 0;

protected:
  ~QAXICatalogDescription() override = default;
};

typedef QAX_var<QAXICatalogDescription> QAXICatalogDescription_var;

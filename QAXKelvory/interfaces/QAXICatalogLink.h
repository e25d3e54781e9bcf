// A transient link naming one catalog item for whoever instantiates it: the description, the
// catalog it comes from, and optionally the chapter path and the query text that led to it. Never
// stored.
//
// Getters of objects hand out one reference and leave their output untouched on E_FAIL. Setters
// first drop what was stored; a null argument then gives E_FAIL, except for the path.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXICatalogDescription;
class QAXIDocId;
class QAXILinkableObject;
class QAXListValQAXBaseUnknown_var;
class QAXListValQAXUnicodeString;

ExportedByQAXKelvory extern const IID IID_QAXICatalogLink;

class ExportedByQAXKelvory QAXICatalogLink : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetPointedDescription(QAXICatalogDescription** oDescription) const = 0;
  virtual HRESULT GetRootPointedCatalog(QAXILinkableObject** oCatalog) const = 0;
  // A link has no document identifier of its own: always E_FAIL.
  virtual HRESULT GetPointedCatalogDocId(QAXIDocId** oDocId) const = 0;
  virtual HRESULT SetPointedDescription(const QAXICatalogDescription* iDescription) = 0;
  virtual HRESULT SetRootPointedCatalog(const QAXILinkableObject* iCatalog) = 0;
  // Appends the chapter names, in order, to *oPath; a null *oPath receives a new list that the
  // caller deletes.
  virtual HRESULT GetPointedChapterString(QAXListValQAXUnicodeString** oPath) const = 0;
  // A null iPath leaves an empty path (S_OK).
  virtual HRESULT SetPointedChapterString(const QAXListValQAXUnicodeString* iPath) = 0;
  virtual HRESULT GetCatalogQuery(QAXUnicodeString& oQuery) const = 0;
  virtual HRESULT SetCatalogQuery(const QAXUnicodeString* iQuery) = 0;
  // A link has no keyword values of its own: always E_FAIL.
  virtual HRESULT GetKeywordValues(QAXListValQAXBaseUnknown_var** oValues) const = 0;

protected:
  ~QAXICatalogLink() override = default;
};

typedef QAX_var<QAXICatalogLink> QAXICatalogLink_var;

// A catalog link: the transient record that names a description to instantiate, the catalog it
// comes from, and optionally the chapter path and query text that led to it. A component of its
// own (late type "QAXnull") that answers QAXICatalogLink through a TIE adapter; its members are
// the interface's operations (contracts in QAXICatalogLink.h).
//
// Made only with the constructor, which gives the maker one reference; the object modeler never
// makes one (CreateItself answers null). The link holds one reference on the description and on
// the catalog it names, and owns its path.
#pragma once

#include <memory>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXICatalogDescription.h"
#include "QAXKelvoryExport.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXUnicodeString.h"

class QAXIDocId;
class QAXILinkableObject;
class QAXListValQAXBaseUnknown_var;

class ExportedByQAXKelvory QAXCatalogLink : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXCatalogLink();
  // The class identifier; no interface request answers it.
  static const IID& ClassId();

  HRESULT GetPointedDescription(QAXICatalogDescription** oDescription) const;
  HRESULT GetRootPointedCatalog(QAXILinkableObject** oCatalog) const;
  HRESULT GetPointedCatalogDocId(QAXIDocId** oDocId) const;
  HRESULT SetPointedDescription(const QAXICatalogDescription* iDescription);
  HRESULT SetRootPointedCatalog(const QAXILinkableObject* iCatalog);
  HRESULT GetPointedChapterString(QAXListValQAXUnicodeString** oPath) const;
  HRESULT SetPointedChapterString(const QAXListValQAXUnicodeString* iPath);
  HRESULT GetCatalogQuery(QAXUnicodeString& oQuery) const;
  HRESULT SetCatalogQuery(const QAXUnicodeString* iQuery);
  HRESULT GetKeywordValues(QAXListValQAXBaseUnknown_var** oValues) const;

protected:
  // Links die with their last reference.
  ~QAXCatalogLink() override;

private:
  QAXILinkableObject* _rootPointedCatalog = nullptr; // one reference held
  QAXICatalogDescription_var _pointedDescription;
  QAXUnicodeString _catalogQuery;
  std::unique_ptr<QAXListValQAXUnicodeString> _pointedChapterPath;
};

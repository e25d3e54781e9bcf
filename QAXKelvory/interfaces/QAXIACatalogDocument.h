// The automation interface of a catalog document: the host's document automation (name, path,
// save, close, filters ...) with the platform's behaviour, and three operations of its own.
// BSTRs handed out belong to the caller (QAXSysFreeString); objects carry one reference.
//   - CreateCatalogFromcsv builds a whole catalog in the document from a description file, saves
//     it under iCatalogPath (extension "catalog") and writes the report file beside it (the
//     file-name part's extension replaced by "report", appended when it has none). S_OK when the
//     whole file was built and saved; E_FAIL when the build aborted, the report then ending with
//     the aborted message, and no catalog written at iCatalogPath.
//   - CreateCatalogFromLibrary checks its paths and passes the request on to the catalog
//     document's library import service; S_OK whatever happens, the outcome told to the user.
//   - CreateChapterFromDesignTable makes a part-family chapter from the one design table of a
//     part document; S_OK whatever happens, the outcome traced.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

ExportedByQAXKelvory extern const IID IID_QAXIACatalogDocument;

class ExportedByQAXKelvory QAXIACatalogDocument : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT get_Application(QAXBaseUnknown*& oApplication) = 0;
  virtual HRESULT get_Parent(QAXBaseUnknown*& oParent) = 0;
  virtual HRESULT get_Name(BSTR& oName) = 0;
  virtual HRESULT put_Name(const BSTR& iName) = 0;
  virtual HRESULT GetItem(const BSTR& iName, QAXBaseUnknown*& oItem) = 0;
  virtual HRESULT get_FullName(BSTR& oName) = 0;
  virtual HRESULT get_Path(BSTR& oPath) = 0;
  virtual HRESULT get_ReadOnly(short& oReadOnly) = 0;
  virtual HRESULT get_Saved(short& oSaved) = 0;
  virtual HRESULT get_SeeHiddenElements(short& oSee) = 0;
  virtual HRESULT put_SeeHiddenElements(short iSee) = 0;
  virtual HRESULT get_Cameras(QAXBaseUnknown*& oCameras) = 0;
  virtual HRESULT get_Selection(QAXBaseUnknown*& oSelection) = 0;
  virtual HRESULT get_CurrentLayer(BSTR& oLayer) = 0;
  virtual HRESULT put_CurrentLayer(const BSTR& iLayer) = 0;
  virtual HRESULT get_CurrentFilter(BSTR& oFilter) = 0;
  virtual HRESULT put_CurrentFilter(const BSTR& iFilter) = 0;
  virtual HRESULT CreateFilter(const BSTR& iName, const BSTR& iDefinition) = 0;
  virtual HRESULT RemoveFilter(const BSTR& iName) = 0;
  virtual HRESULT Indicate2D(const BSTR& iMessage, QAXBaseUnknown*& oResult) = 0;
  virtual HRESULT Indicate3D(QAXBaseUnknown* iPlane, const BSTR& iMessage,
                             QAXBaseUnknown*& oResult) = 0;
  virtual HRESULT CreateReferenceFromName(const BSTR& iName, QAXBaseUnknown*& oReference) = 0;
  virtual HRESULT NewWindow(QAXBaseUnknown*& oWindow) = 0;
  virtual HRESULT Activate() = 0;
  virtual HRESULT Save() = 0;
  virtual HRESULT SaveAs(const BSTR& iPath) = 0;
  virtual HRESULT ExportData(const BSTR& iPath, const BSTR& iFormat) = 0;
  virtual HRESULT Close() = 0;
  virtual HRESULT GetWorkbench(const BSTR& iName, QAXBaseUnknown*& oWorkbench) = 0;

  virtual HRESULT CreateCatalogFromcsv(const BSTR& iDescriptionFile, const BSTR& iCatalogPath) = 0;
  virtual HRESULT CreateCatalogFromLibrary(const BSTR& iPath1, const BSTR& iPath2,
                                           const BSTR& iPath3, const BSTR& iPath4, short iOption1,
                                           short iOption2) = 0;
  virtual HRESULT CreateChapterFromDesignTable(const BSTR& iChapterName,
                                               const BSTR& iDocumentPath) = 0;

protected:
  ~QAXIACatalogDocument() override = default;
};

typedef QAX_var<QAXIACatalogDocument> QAXIACatalogDocument_var;

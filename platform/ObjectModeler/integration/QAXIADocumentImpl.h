// The automation base of documents: the base of a document type's automation extension, whose
// component is the document. Every operation runs between ExitBeforeCall and ExitAfterCall.
// Strings go out as BSTRs the caller frees (QAXSysFreeString); objects go out with one reference.
//   - the application (and parent): the host's application object (SetApplication), else a
//     process-wide "QAXApplication" object;
//   - name: the display name; full name: the storage name; path: its directory;
//   - GetItem and CreateReferenceFromName: the first member of that name of the document's
//     containers (S_OK with null when none for GetItem, E_FAIL for the reference);
//   - read-only 0; saved: 1 when not dirty; hidden elements, layer, filters: kept per document;
//   - Save, SaveAs, Close (Remove) as the document services; ExportData through the export
//     manager found by name ("<type>_<format>", QAXIExportTypeManager);
//   - cameras, selection, new windows, workbenches and indications belong to the frame: E_NOTIMPL;
//     Activate: S_OK.
// Booleans are 1 (true) and 0 (false).
#pragma once

#include <map>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"

class QAXDocument;

class QAXIADocumentImpl : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXIADocumentImpl() = default;

  virtual HRESULT get_Application(QAXBaseUnknown*& oApplication);
  virtual HRESULT get_Parent(QAXBaseUnknown*& oParent);
  virtual HRESULT get_Name(BSTR& oName);
  virtual HRESULT put_Name(const BSTR& iName);
  virtual HRESULT GetItem(const BSTR& iName, QAXBaseUnknown*& oItem);
  virtual HRESULT get_FullName(BSTR& oName);
  virtual HRESULT get_Path(BSTR& oPath);
  virtual HRESULT get_ReadOnly(short& oReadOnly);
  virtual HRESULT get_Saved(short& oSaved);
  virtual HRESULT get_SeeHiddenElements(short& oSee);
  virtual HRESULT put_SeeHiddenElements(short iSee);
  virtual HRESULT get_Cameras(QAXBaseUnknown*& oCameras);
  virtual HRESULT get_Selection(QAXBaseUnknown*& oSelection);
  virtual HRESULT get_CurrentLayer(BSTR& oLayer);
  virtual HRESULT put_CurrentLayer(const BSTR& iLayer);
  virtual HRESULT get_CurrentFilter(BSTR& oFilter);
  virtual HRESULT put_CurrentFilter(const BSTR& iFilter);
  virtual HRESULT CreateFilter(const BSTR& iName, const BSTR& iDefinition);
  virtual HRESULT RemoveFilter(const BSTR& iName);
  virtual HRESULT Indicate2D(const BSTR& iMessage, QAXBaseUnknown*& oResult);
  virtual HRESULT Indicate3D(QAXBaseUnknown* iPlane, const BSTR& iMessage,
                             QAXBaseUnknown*& oResult);
  virtual HRESULT CreateReferenceFromName(const BSTR& iName, QAXBaseUnknown*& oReference);
  virtual HRESULT NewWindow(QAXBaseUnknown*& oWindow);
  virtual HRESULT Activate();
  virtual HRESULT Save();
  virtual HRESULT SaveAs(const BSTR& iPath);
  virtual HRESULT ExportData(const BSTR& iPath, const BSTR& iFormat);
  virtual HRESULT Close();
  virtual HRESULT GetWorkbench(const BSTR& iName, QAXBaseUnknown*& oWorkbench);

  // The host's application object (a reference is kept; null restores the default).
  static void SetApplication(QAXBaseUnknown* iApplication);

protected:
  ~QAXIADocumentImpl() override;
  // The live document this extends, else null.
  QAXDocument* Document();

private:
  QAXBaseUnknown* FindByName(const BSTR& iName);

  short _seeHidden = 0;
  QAXUnicodeString _layer, _filter;
  std::map<std::u16string, QAXUnicodeString> _filters;
};

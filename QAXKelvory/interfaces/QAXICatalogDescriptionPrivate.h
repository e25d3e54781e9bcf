// Private side of a description: what it points to, its role in a part family, the resolution of
// family members and the preparation of a document to instantiate. Every operation answers an
// HRESULT except GetTypeText.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXDocument;
class QAXICatalogFamily;
class _SEQUENCE_octet;

ExportedByQAXKelvory extern const IID IID_QAXICatalogDescriptionPrivate;

class ExportedByQAXKelvory QAXICatalogDescriptionPrivate : public QAXBaseUnknown {
  QAXDeclareInterface public :
      // The implementation of the pointed object, one reference for the caller.
      virtual HRESULT
      GetPointedObject(QAXBaseUnknown*& oObject) = 0;
  // The stored link name; E_FAIL when empty.
  virtual HRESULT GetPointedObjectLinkName(_SEQUENCE_octet& oLinkName) = 0;
  virtual HRESULT IsPointedObjectReachable(int iMode) = 0;
  // The localized type text for tables; always a text.
  virtual QAXUnicodeString GetTypeText() = 0;
  // oType: a QAXCatalogFamilyType.
  virtual HRESULT GetFamilyType(int& oType) = 0;
  virtual HRESULT GetPartNumber(QAXUnicodeString& oPartNumber) = 0;
  // oState: a QAXCatalogComputedState.
  virtual HRESULT IsResolvedObjectComputed(int& oState) = 0;
  virtual HRESULT ResolvedDocumentFromDesignTable(int iUpdateDocument) = 0;
  virtual HRESULT UpdatePreviewFromPointedDocument() = 0;
  virtual HRESULT PrepareDocument(int iFlags, QAXDocument*& oDocument,
                                  unsigned char& oAlreadyLoaded, QAXUnicodeString& oDocumentName,
                                  QAXUnicodeString& oMessage) = 0;
  virtual HRESULT PrepareDocumentForLoad(int iLoadMode, int iFlags, QAXDocument*& oDocument,
                                         unsigned char& oAlreadyLoaded,
                                         QAXUnicodeString& oDocumentName,
                                         QAXUnicodeString& oMessage) = 0;
  virtual HRESULT SetResolutionMode(QAXCatalogResolutionMode iMode) = 0;
  // oMode is untouched on E_FAIL.
  virtual HRESULT GetResolutionMode(QAXCatalogResolutionMode& oMode) = 0;
  virtual HRESULT SetSyncResolvedOnlyOnDT(unsigned char iFlag) = 0;
  // oFlag is untouched on E_FAIL.
  virtual HRESULT GetSyncResolvedOnlyOnDT(unsigned char& oFlag) = 0;
  virtual HRESULT ResolveDescription(int iUnused) = 0;
  virtual HRESULT UpdateFromDesignTable() = 0;
  virtual HRESULT ResolveFromDesignTable(QAXICatalogFamily*& iFamily) = 0;

protected:
  ~QAXICatalogDescriptionPrivate() override = default;
};

typedef QAX_var<QAXICatalogDescriptionPrivate> QAXICatalogDescriptionPrivate_var;

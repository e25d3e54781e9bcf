// The private side of a description feature (late type "QAXCatalogDescription"): a BOA data
// extension (contract in QAXICatalogDescriptionPrivate.h). It answers what the description points
// to and its role in a part family, computed afresh from the feature on every call; nothing of
// the family role is cached.
//
// Its fields hold, for the length of one resolution, the product-data-management reconciliation
// data of the document being replaced; nothing of them is stored in the catalog.
//
// Sources: pointed object, link name, reachability, part number and modes here; family type,
// computed state and type text in QAXCatalogDescriptionPrivateExtFamily.cpp; the resolution in
// QAXCatalogDescriptionPrivateExtResolution.cpp; the preparation of the document to instantiate
// in QAXCatalogDescriptionPrivateExtPrepare.cpp; the re-resolution
// into a copy of the reference document in QAXCatalogDescriptionPrivateExtReresolution.cpp.
#pragma once

#include "QAXICatalogDescriptionPrivate.h"
#include "QAXISpecAttrAccess.h"
#include "_SEQUENCE_octet.h"

class QAXIDocId;

class ExportedByQAXKelvory QAXCatalogDescriptionPrivateExt : public QAXICatalogDescriptionPrivate {
  QAXDeclareClass;

public:
  QAXCatalogDescriptionPrivateExt();

  HRESULT GetPointedObject(QAXBaseUnknown*& oObject) override;
  HRESULT GetPointedObjectLinkName(_SEQUENCE_octet& oLinkName) override;
  HRESULT IsPointedObjectReachable(int iMode) override;
  QAXUnicodeString GetTypeText() override;
  HRESULT GetFamilyType(int& oType) override;
  HRESULT GetPartNumber(QAXUnicodeString& oPartNumber) override;
  HRESULT IsResolvedObjectComputed(int& oState) override;
  HRESULT ResolvedDocumentFromDesignTable(int iUpdateDocument) override;
  HRESULT UpdatePreviewFromPointedDocument() override;
  HRESULT PrepareDocument(int iFlags, QAXDocument*& oDocument, unsigned char& oAlreadyLoaded,
                          QAXUnicodeString& oDocumentName, QAXUnicodeString& oMessage) override;
  HRESULT PrepareDocumentForLoad(int iLoadMode, int iFlags, QAXDocument*& oDocument,
                                 unsigned char& oAlreadyLoaded, QAXUnicodeString& oDocumentName,
                                 QAXUnicodeString& oMessage) override;
  HRESULT SetResolutionMode(QAXCatalogResolutionMode iMode) override;
  HRESULT GetResolutionMode(QAXCatalogResolutionMode& oMode) override;
  HRESULT SetSyncResolvedOnlyOnDT(unsigned char iFlag) override;
  HRESULT GetSyncResolvedOnlyOnDT(unsigned char& oFlag) override;
  HRESULT ResolveDescription(int iUnused) override;
  HRESULT UpdateFromDesignTable() override;
  HRESULT ResolveFromDesignTable(QAXICatalogFamily*& iFamily) override;

protected:
  ~QAXCatalogDescriptionPrivateExt() override;

private:
  QAXISpecAttrAccess_var Access();
  // PrepareDocument and PrepareDocumentForLoad: iArgument is handed on along a chain of
  // descriptions; iCopy and iReference are the decoded flags.
  HRESULT Prepare(bool iForLoad, int iArgument, bool iCopy, bool iReference,
                  QAXDocument*& oDocument, unsigned char& oAlreadyLoaded,
                  QAXUnicodeString& oDocumentName, QAXUnicodeString& oMessage);
  // The decision to resolve a member on demand: oHandedBack when the ordinary preparation goes
  // on; otherwise the result, with the resolved document on success and a message on refusal.
  HRESULT ResolveOnDemand(bool& oHandedBack, QAXDocument*& oDocument, QAXUnicodeString& oMessage);
  // The preview (130 x 110) of the file the identifier names, stored on the description and
  // shown again; E_FAIL without identifier or preview.
  HRESULT PreviewFromDocId(QAXIDocId* iDocId);

  unsigned char _reconcilePending = 0;
  int _reconcileState = 0;
  _SEQUENCE_octet _reconcileData1;
  _SEQUENCE_octet _reconcileData2;
};

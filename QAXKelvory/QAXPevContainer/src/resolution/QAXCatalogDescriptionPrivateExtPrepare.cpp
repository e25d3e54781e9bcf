// The preparation of the document to instantiate from a description: the pointed document
// itself, the family's reference, or (for a member not yet resolved) a resolution on demand.
//
// The NewFrom copies themselves are in QAXCatalogNewFromResolution.cpp.
#include <algorithm>
#include <vector>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogDescriptionPrivateExt.h"
#include "QAXCatalogModelServices.h"
#include "QAXCatalogNewFromResolution.h"
#include "QAXCatalogServices.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogDescription.h"
#include "QAXIDocId.h"
#include "QAXILinkableObject.h"
#include "QAXISpecObject.h"
#include "QAXJomSettings.h"
#include "QAXMsgCatalog.h"
#include "QAXPevFailureTrace.h"
#include "QAXSpecDUAServices.h"

namespace {

constexpr const char* kPevMsg = "QAXPevMsg";

QAXUnicodeString Message(const char* iKey, const QAXUnicodeString& iDefault,
                         const QAXUnicodeString* iParams = nullptr, int iCount = 0) {
  return QAXMsgCatalog::BuildMessage(kPevMsg, iKey, iParams, iCount, iDefault);
}

QAXDocument* DocumentOf(QAXBaseUnknown* iObject) {
  QAXILinkableObject_var linkable(iObject);
  return !!linkable ? linkable->GetDocument() : nullptr;
}

// The descriptions whose preparation is under way (the model runs on one thread): a chain of
// descriptions that points back to one of them is inconsistent, not an endless walk. No
// thread-local storage: the library is unloaded at run time, and its block would outlive it.
std::vector<const void*> tPreparing;

class Preparing {
public:
  explicit Preparing(const void* iDescription) : _entered(!Contains(iDescription)) {
    if (_entered)
      tPreparing.push_back(iDescription);
  }
  ~Preparing() {
    if (_entered)
      tPreparing.pop_back();
  }
  Preparing(const Preparing&) = delete;
  Preparing& operator=(const Preparing&) = delete;
  bool Entered() const { return _entered; }

private:
  static bool Contains(const void* iDescription) {
    return std::find(tPreparing.begin(), tPreparing.end(), iDescription) != tPreparing.end();
  }
  bool _entered;
};

// A description that points to a description hands the preparation on to it: true, with the
// answer in oResult, when it did.
bool HandOnToPointedDescription(QAXICatalogDescription& iSelf, bool iForLoad, int iArgument,
                                QAXDocument*& oDocument, unsigned char& oAlreadyLoaded,
                                QAXUnicodeString& oDocumentName, QAXUnicodeString& oMessage,
                                HRESULT& oResult) {
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  if (FAILED(iSelf.KindOf(kind)) || kind != COMPONENT_DESCRIPTION)
    return false;
  QAXBaseUnknown* object = nullptr;
  if (iSelf.GetObject(object) != S_OK || !object) {
    if (object)
      object->Release();
    return false;
  }
  QAXICatalogDescriptionPrivate_var next(object);
  object->Release();
  if (!next)
    oResult =
        QAXPevFailureTrace::Fail("PrepareDocument", "the pointed description has no private side");
  else if (iForLoad)
    oResult = next->PrepareDocumentForLoad(iArgument, 0, oDocument, oAlreadyLoaded, oDocumentName,
                                           oMessage);
  else
    oResult = next->PrepareDocument(iArgument, oDocument, oAlreadyLoaded, oDocumentName, oMessage);
  return true;
}

// A family member whose resolved object is not computed yet.
bool IsUnresolvedMember(QAXICatalogDescriptionPrivate& iSelf) {
  int type = DescriptionInstance;
  int state = NotComputed;
  return SUCCEEDED(iSelf.GetFamilyType(type)) && type == FamilyInstance &&
         (FAILED(iSelf.IsResolvedObjectComputed(state)) || state == NotComputed);
}

// The family's reference of a member, when it names the object it points to; null otherwise.
QAXICatalogDescription_var ReferenceDescription(QAXICatalogDescription& iSelf) {
  QAXISpecObject_var feature(&iSelf);
  QAXISpecObject_var referenceFeature =
      !!feature ? QAXAdopt(QAXSpecDUAServices::GetReference(feature)) : NULL_var;
  QAXICatalogDescription_var reference(referenceFeature);
  QAXUnicodeString id;
  if (!reference || FAILED(reference->GetObjectName(id)) || id.IsEmpty())
    return NULL_var;
  return reference;
}

// The document of what the description points to: the loaded object's document (only a document
// or a model may be pasted), or else the document opened from the object's name.
HRESULT PointedDocument(QAXICatalogDescription& iWorking, QAXDocument*& oDocument,
                        QAXUnicodeString& oMessage) {
  QAXBaseUnknown* object = nullptr;
  if (iWorking.GetObject(object) == S_OK && object) {
    COMPONENT_KINDOF pointed = COMPONENT_UNSET;
    iWorking.KindOf(pointed);
    QAXDocument* document = DocumentOf(object);
    object->Release();
    if (pointed != COMPONENT_DOCUMENT && pointed != COMPONENT_MODEL_OR_LIBRARY) {
      oMessage = Message("PasteAvailability.ErrorMessage", "Paste not available");
      return E_FAIL;
    }
    oDocument = document;
    return S_OK;
  }
  if (object)
    object->Release();
  QAXUnicodeString name;
  iWorking.GetObjectName(name);
  QAXDocument* opened = nullptr;
  // A fresh load serves as well as a document already loaded.
  if (!name.IsEmpty() && SUCCEEDED(QAXDocumentServices::Open(name, opened)) && opened) {
    oDocument = opened;
    return S_OK;
  }
  oMessage = Message("ObjectToCopy.ErrorMessage", "Document already loaded");
  return E_FAIL;
}

} // namespace

HRESULT QAXCatalogDescriptionPrivateExt::PrepareDocument(int iFlags, QAXDocument*& oDocument,
                                                         unsigned char& oAlreadyLoaded,
                                                         QAXUnicodeString& oDocumentName,
                                                         QAXUnicodeString& oMessage) {
  return Prepare(false, iFlags, (iFlags & 1) != 0, (iFlags & 2) != 0, oDocument, oAlreadyLoaded,
                 oDocumentName, oMessage);
}

HRESULT QAXCatalogDescriptionPrivateExt::PrepareDocumentForLoad(int iLoadMode, int,
                                                                QAXDocument*& oDocument,
                                                                unsigned char& oAlreadyLoaded,
                                                                QAXUnicodeString& oDocumentName,
                                                                QAXUnicodeString& oMessage) {
  const bool copy = iLoadMode == 0 || iLoadMode == 4 || iLoadMode == 7;
  const bool reference = iLoadMode == 6 || iLoadMode == 7;
  return Prepare(true, iLoadMode, copy, reference, oDocument, oAlreadyLoaded, oDocumentName,
                 oMessage);
}

HRESULT QAXCatalogDescriptionPrivateExt::Prepare(bool iForLoad, int iArgument, bool iCopy,
                                                 bool iReference, QAXDocument*& oDocument,
                                                 unsigned char& oAlreadyLoaded,
                                                 QAXUnicodeString& oDocumentName,
                                                 QAXUnicodeString& oMessage) {
  oDocument = nullptr;
  oAlreadyLoaded = 0;
  oDocumentName = QAXUnicodeString();
  oMessage = QAXUnicodeString();
  QAXICatalogDescription_var self(static_cast<QAXBaseUnknown*>(this));
  if (!self)
    return E_FAIL;
  Preparing preparing(self->GetImpl());
  if (!preparing.Entered()) {
    oMessage = Message("InconsistentDescription", "The description is inconsistent");
    return E_FAIL;
  }

  HRESULT handedOn = S_OK;
  if (HandOnToPointedDescription(*self, iForLoad, iArgument, oDocument, oAlreadyLoaded,
                                 oDocumentName, oMessage, handedOn))
    return handedOn;

  QAXICatalogDescription_var working = self;
  if (iReference) {
    working = ReferenceDescription(*self);
    if (!working) {
      oMessage = Message("InconsistentDescription", "The description is inconsistent");
      return E_FAIL;
    }
  } else if (IsUnresolvedMember(*this)) {
    bool handedBack = false;
    const HRESULT decided = ResolveOnDemand(handedBack, oDocument, oMessage);
    if (!handedBack) {
      if (FAILED(decided))
        return decided;
      QAXUnicodeString partNumber;
      GetPartNumber(partNumber);
      oDocument->SetDisplayName(QAXUnicodeString());
      oDocumentName = partNumber;
      oAlreadyLoaded = 1;
      return S_OK;
    }
  }

  if (!iCopy) {
    const HRESULT found = PointedDocument(*working, oDocument, oMessage);
    if (FAILED(found))
      return found;
  }
  if (iCopy) {
    const HRESULT copied = NewFromCopy(*working, oDocument, oMessage);
    // A copy that gave no document is answered as such, with its message.
    if (copied == S_FALSE)
      return S_FALSE;
    if (FAILED(copied))
      oDocument = nullptr;
  }

  if (!oDocument) {
    if (oMessage.IsEmpty())
      oMessage = Message("NoDocument.ErrorMessage", "No document to instantiate");
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QAXCatalogDescriptionPrivateExt::ResolveOnDemand(bool& oHandedBack, QAXDocument*& oDocument,
                                                         QAXUnicodeString& oMessage) {
  oHandedBack = false;
  oDocument = nullptr;
  QAXJomSettings* settings = QAXJomSettings::GetJomSettings(1);
  const int mode = settings ? settings->GetResolvedComponentsMode() : 0;
  if (mode & 4) {
    oMessage = Message("NotDynamicSolve2.ErrorMessage", "Dynamic solve not allowed");
    return E_FAIL;
  }
  QAXICatalogDescription_var self(static_cast<QAXBaseUnknown*>(this));
  QAXUnicodeString partNumber;
  if (mode & 2) {
    GetPartNumber(partNumber);
    QAXDocument* found = nullptr;
    if (SUCCEEDED(GetPartFromOrvane(partNumber, found)) && found) {
      QAXIDocId* id = nullptr;
      if (SUCCEEDED(found->GetDocId(id)) && id) {
        self->SetObjectDocId(id);
        id->Release();
      }
    } else if (FAILED(ResolveDescription(1))) {
      return E_FAIL;
    }
    oHandedBack = true;
    return S_OK;
  }
  if (FAILED(GetPartNumber(partNumber))) {
    oMessage = Message("ReferenceLoaded.ErrorMessage", "Reference already loaded");
    return E_FAIL;
  }
  QAXUnicodeString left;
  if (FAILED(NewFromResolution(self, partNumber, oDocument, left)) || !oDocument) {
    oDocument = nullptr;
    oMessage = Message("NewFromFailed.ErrorMessage", "New From failed", &left, 1);
    return E_FAIL;
  }
  return S_OK;
}

// The class and its registration; the intermediate flag, the supporting document, the preview and
// the search for a sub-chapter.
#include "QAXCatalogChapterPrivateExt.h"

#include <memory>

#include "QAXCatalogChapterExt.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogModelServices.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXILinkableObject.h"
#include "QAXDocumentLinkableName.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIDocId.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPath.h"
#include "QAXPevNames.h"
#include "QAXPixelImage.h"
#include "QAXStreamer.h"

using QAXCatalogChapterExtInternal::KeyOf;

QAXKelvoryClass(QAXCatalogChapterPrivateExt, 4, QAXICatalogChapterPrivate, "QAXCatalogChapter");
QAXImplementBOA(QAXICatalogChapterPrivate, QAXCatalogChapterPrivateExt);

QAXCatalogChapterPrivateExt::QAXCatalogChapterPrivateExt() = default;

QAXCatalogChapterPrivateExt::~QAXCatalogChapterPrivateExt() = default;

HRESULT QAXCatalogChapterPrivateExt::SetIntermediateChapter() {
  return SetIntermediateChapterFeature(static_cast<QAXBaseUnknown*>(this));
}

HRESULT QAXCatalogChapterPrivateExt::IsIntermediateChapter() {
  return IsIntermediateChapterFeature(static_cast<QAXBaseUnknown*>(this));
}

namespace {

// The storage comes with a reference, which is given back only after its type was asked. A
// document id without storage counts as not being a file.
bool IsFileStorage(QAXIDocId& iDocId) {
  QAXBaseUnknown* storage = iDocId.GetStorage();
  const bool file = storage && storage->IsAKindOf("File");
  if (storage)
    storage->Release();
  return file;
}

} // namespace

// The link takes one of two forms: a link name for a plain file, or an external object for a
// document found in the session. A null iDocId clears the link and still returns E_FAIL, so that
// code alone does not tell a caller that nothing changed.
HRESULT QAXCatalogChapterPrivateExt::SetSupportDocument(QAXIDocId*& iDocId) {
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strLinkSupportDocument);
  if (!iDocId) {
    // KeyOf gives a null key for a null access, so testing the key covers both.
    if (!!key)
      access->Unset(key);
    return E_FAIL;
  }
  if (!key)
    return E_FAIL;
  if (IsFileStorage(*iDocId)) {
    // A plain file is kept by its link name: path and extension.
    const QAXUnicodeString path = iDocId->GetPath();
    QAXUnicodeString name, extension;
    ExtractNameAndExtension(path, name, extension);
    return access->SetLinkName(key, GetDocumentLinkableName(name, extension));
  }
  QAXDocument* document = nullptr;
  const HRESULT found = QAXDocumentServices::GetDocumentInSession(iDocId, document);
  // A failure code is passed on as it is; a success without a document, such as S_FALSE with null,
  // becomes E_FAIL.
  if (FAILED(found) || !document)
    return FAILED(found) ? found : E_FAIL;
  QAXILinkableObject_var linkable(static_cast<QAXBaseUnknown*>(document));
  if (!linkable)
    return E_FAIL;
  return access->SetExternalObject(key, linkable);
}

// Reads the link back by its name, whichever form SetSupportDocument wrote, and makes a document
// id from it. After the link was cleared the attribute has no value and the answer is E_FAIL.
HRESULT QAXCatalogChapterPrivateExt::GetSupportDocument(QAXIDocId*& oDocId) {
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strLinkSupportDocument);
  if (!key || !access->IsValuated(key))
    return E_FAIL;
  _SEQUENCE_octet name;
  access->GetLinkName(key, name);
  NormalizePDMLinkName(name, 0);
  return QAXCreateDocIdFromNameB(name, oDocId);
}

// Stores the picture's own bytes in the chapter, not a path to the file, so GetPreview does not
// need the file. As with the supporting document, a null iDocId clears the attribute and returns
// E_FAIL.
HRESULT QAXCatalogChapterPrivateExt::SetPreview(QAXIDocId*& iDocId) {
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPreviewSupportDocument);
  if (!iDocId) {
    if (!!key)
      access->Unset(key);
    return E_FAIL;
  }
  if (!key || !IsFileStorage(*iDocId))
    return E_FAIL;
  // The resolved path is used only when resolving succeeds and gives some text; otherwise the path
  // of the document id stands.
  QAXUnicodeString path = iDocId->GetPath(), real;
  if (SUCCEEDED(QAXGetRealPath(path, real)) && !real.IsEmpty())
    path = real;
  QAXPixelImage* image = QAXPixelImage::CreateFromFile(path, 1);
  if (!image)
    return E_FAIL;
  QAXStreamer streamer;
  image->Stream(streamer, 0, 5);
  image->Release();
  // An image that streams to nothing overwrites the former preview with an empty list, which
  // GetPreview reports as no preview.
  if (streamer.GetLength() <= 0) {
    access->SetOctetList(key, _SEQUENCE_octet());
    return E_FAIL;
  }
  return access->SetOctetList(key, _SEQUENCE_octet(streamer.GetBytes(), streamer.GetLength()));
}

// The image is rebuilt from the stored bytes at each call. The output is set to null before the
// first step that can fail, so every E_FAIL leaves it null.
HRESULT QAXCatalogChapterPrivateExt::GetPreview(QAXPixelImage** oImage) {
  if (!oImage)
    return E_INVALIDARG;
  *oImage = nullptr;
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPreviewSupportDocument);
  if (!key || !access->IsValuated(key))
    return E_FAIL;
  _SEQUENCE_octet bytes;
  // The length test catches the empty list SetPreview writes: the attribute may then have a value
  // but hold no picture.
  if (FAILED(access->GetOctetList(key, bytes)) || bytes.length() == 0)
    return E_FAIL;
  QAXStreamer streamer;
  streamer.SetBytes(bytes.get_buffer(), static_cast<int>(bytes.length()));
  *oImage = QAXPixelImage::Unstream(streamer);
  return *oImage ? S_OK : E_FAIL;
}

HRESULT QAXCatalogChapterPrivateExt::FindSubChapter(QAXICatalogChapter*& ioChapter,
                                                    QAXUnicodeString iName) {
  // The starting chapter counts as visited, so a cycle leading back to it does not search it a
  // second time.
  std::unordered_set<QAXBaseUnknown*> visited{GetImpl()};
  return FindSubChapterIn(ioChapter, iName, visited);
}

// Searches depth first, testing each sub-chapter before going below it. With B and C in this
// chapter and D in B, the order is B, D, C. ioChapter follows the walk: searching for an unknown
// name ends in E_FAIL with C left in it, holding a reference the caller must release. On entry it
// must be null or hold a reference that may be released here.
HRESULT
QAXCatalogChapterPrivateExt::FindSubChapterIn(QAXICatalogChapter*& ioChapter,
                                              const QAXUnicodeString& iName,
                                              std::unordered_set<QAXBaseUnknown*>& ioVisited) {
  QAXICatalogChapter_var self(static_cast<QAXBaseUnknown*>(this));
  if (!self)
    return E_FAIL;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(self->ListDescriptions());
  for (int i = 1; descriptions && i <= descriptions->Size(); ++i) {
    QAXICatalogDescription* description = (*descriptions)[i];
    QAXBaseUnknown* object = nullptr;
    if (!description || FAILED(description->GetObject(object)) || !object)
      continue;
    QAXICatalogQueryResult_var result(object);
    object->Release();
    // Only a description whose object is a query result can lead to a sub-chapter; the others are
    // passed over.
    QAXICatalogChapter* sub = !!result ? result->GetChapter() : nullptr;
    if (!sub)
      continue;
    // ioChapter owns one reference at a time: the former candidate's is given back before the new
    // one's is stored.
    if (ioChapter)
      ioChapter->Release();
    ioChapter = sub;
    // The name "NONE" accepts the first sub-chapter met. The name is compared before the visited
    // set is asked, so a chapter reached again, even the starting one, can still be the answer.
    if (iName.Compare("NONE") == QAXUnicodeString::Identical ||
        sub->GetName().Compare(iName) == QAXUnicodeString::Identical)
      return S_OK;
    // A chapter met before gives nothing new: it was searched already, or is being searched.
    if (!ioVisited.insert(sub->GetImpl()).second)
      continue;
    QAXICatalogChapterPrivate_var below(static_cast<QAXBaseUnknown*>(sub));
    if (!below)
      continue;
    // The visited set can be handed on only to this class. Another implementation of the interface
    // is searched through its public method, which does not receive the set.
    auto* own =
        dynamic_cast<QAXCatalogChapterPrivateExt*>(static_cast<QAXICatalogChapterPrivate*>(below));
    const HRESULT found = own ? own->FindSubChapterIn(ioChapter, iName, ioVisited)
                              : below->FindSubChapter(ioChapter, iName);
    if (SUCCEEDED(found))
      return S_OK;
  }
  return E_FAIL;
}

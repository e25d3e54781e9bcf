// The preview of a description: a link to a preview object or document ("Preview"), or a stored
// JPEG image ("ImgData").
#include <memory>

#include "QAXCatalogDescriptionExt.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXDocumentLinkableName.h"
#include "QAXIDocId.h"
#include "QAXILinkableObject.h"
#include "QAXJPEGPixelImage.h"
#include "QAXPevNames.h"
#include "QAXPixelImage.h"

namespace {

// The pixel format the stored images are encoded from (RGB).
const int kPreviewPixelFormat = 2;
const int kPreviewJpegQuality = 75;

} // namespace

HRESULT QAXCatalogDescriptionExt::SetPreview(QAXILinkableObject* iPreview) {
  UpdateAttributes();
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var key = KeyOf(access, strPevPreview);
  if (!!access && !!key)
    access->SetExternalObject(key, iPreview);
  return S_OK;
}

// Having no preview is not an error: S_OK comes with a null pointer, so callers test the pointer.
// A preview that is returned must be released by the caller.
HRESULT QAXCatalogDescriptionExt::GetPreview(QAXILinkableObject*& oPreview) {
  oPreview = nullptr;
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var key = KeyOf(access, strPevPreview);
  if (!access || !key || !access->IsValuated(key))
    return S_OK;
  QAXBaseUnknown* object = access->GetExternalObject(key);
  if (!object)
    return S_OK;
  void* linkable = nullptr;
  // The query adds the reference that goes to the caller, so the one from GetExternalObject is
  // dropped right after. An object that is not linkable leaves a null result.
  object->QueryInterface(IID_QAXILinkableObject, &linkable);
  object->Release();
  oPreview = static_cast<QAXILinkableObject*>(linkable);
  return S_OK;
}

HRESULT QAXCatalogDescriptionExt::SetPreviewName(const QAXUnicodeString& iPath) {
  UpdateAttributes();
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var key = KeyOf(access, strPevPreview);
  if (!access || !key)
    return S_OK;
  // The old link is cleared first in every case, so an empty path simply removes the preview.
  if (access->IsValuated(key))
    access->Unset(key);
  if (!iPath.IsEmpty()) {
    QAXUnicodeString name, extension;
    ExtractNameAndExtension(iPath, name, extension);
    access->SetLinkName(key, GetDocumentLinkableName(name, extension));
  }
  return S_OK;
}

// A missing attribute, an unset one and an empty link name all count as no preview and give S_OK
// with a null identifier. Only the creation of the identifier from a real name can report a
// failure.
HRESULT QAXCatalogDescriptionExt::GetPreviewDocId(QAXIDocId*& oDocId) {
  oDocId = nullptr;
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var key = KeyOf(access, strPevPreview);
  if (!access || !key || !access->IsValuated(key))
    return S_OK;
  _SEQUENCE_octet name;
  if (FAILED(access->GetLinkName(key, name)) || name.length() == 0)
    return S_OK;
  return QAXCreateDocIdFromNameB(name, oDocId);
}

HRESULT QAXCatalogDescriptionExt::GetPreviewName(QAXUnicodeString& oPath) {
  oPath = QAXUnicodeString();
  QAXIDocId* docId = nullptr;
  const HRESULT hr = GetPreviewDocId(docId);
  if (docId) {
    oPath = docId->GetIdentifier();
    docId->Release();
  }
  return hr;
}

// Stores the image as JPEG octets in the description itself, apart from the preview link, which is
// not changed. A null image removes the stored one and succeeds even if there was none.
HRESULT QAXCatalogDescriptionExt::SetPreview(QAXPixelImage* iImage) {
  UpdateAttributes();
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var key = KeyOf(access, strPevImgData);
  if (!iImage) {
    if (!!access && !!key && access->IsValuated(key))
      access->Unset(key);
    return S_OK;
  }
  // The conversion is done on the caller's image, which keeps the new format afterwards. It is
  // tested first, so the image is converted even when the attribute turns out to be missing.
  if (iImage->ChangeFormat(kPreviewPixelFormat) != 0 || !access || !key)
    return E_FAIL;
  unsigned char* buffer = nullptr;
  int length = 0;
  if (FAILED(WriteToMemoryJPEGPixelImage(iImage, buffer, length, kPreviewJpegQuality, 0)))
    return E_FAIL;
  // Takes over the encoder's array as soon as it exists, so that it is freed on each way out; the
  // octets below are a copy.
  std::unique_ptr<unsigned char[]> owned(buffer);
  _SEQUENCE_octet octets;
  octets.length(static_cast<unsigned int>(length));
  for (int i = 0; i < length; ++i)
    octets[static_cast<unsigned int>(i)] = buffer[i];
  return SUCCEEDED(access->SetOctetList(key, octets)) ? S_OK : E_FAIL;
}

HRESULT QAXCatalogDescriptionExt::GetPreview(QAXPixelImage** oImage) {
  // A null output is the caller's error; it is refused rather than fatal.
  if (!oImage)
    return E_INVALIDARG;
  *oImage = nullptr;
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var key = KeyOf(access, strPevImgData);
  if (!access || !key)
    return E_FAIL;
  // An attribute without a value means that no image was stored and gives S_OK with null, whereas
  // a value of zero length is reported as a failure.
  if (!access->IsValuated(key))
    return S_OK;
  _SEQUENCE_octet octets;
  access->GetOctetList(key, octets);
  if (octets.length() == 0)
    return E_FAIL;
  *oImage = ReadMemoryJPEGPixelImage(octets.get_buffer(), static_cast<int>(octets.length()), 1);
  return S_OK;
}

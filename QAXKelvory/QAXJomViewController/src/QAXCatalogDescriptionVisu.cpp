#include "QAXCatalogDescriptionVisu.h"

#include <unordered_set>

#include "QAXCatalogInternalServices.h"
#include "QAXEnvironment.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXIDocId.h"
#include "QAXJomSettings.h"
#include "QAXPath.h"
#include "QAXPixelImage.h"

QAXKelvoryClass(QAXCatalogDescriptionVisu, 2, QAXICatalogVisu, "QAXCatalogDescription");
QAXImplementBOA(QAXICatalogVisu, QAXCatalogDescriptionVisu);

namespace {

const int kWidth = 130;
const int kHeight = 110;
const int kPictureFormat = QAXPixelImage::RGBA;
const int kKeepAspect = 2;

// The descriptions whose picture is being searched, so that a chain of descriptions pointing to
// each other ends.
std::unordered_set<QAXBaseUnknown*>& InSearch() {
  static std::unordered_set<QAXBaseUnknown*> descriptions;
  return descriptions;
}

QAXPixelImage* InPictureFormat(QAXPixelImage* iImage) {
  if (iImage && iImage->GetFormat() != kPictureFormat)
    iImage->ChangeFormat(kPictureFormat);
  return iImage;
}

// The file read and zoomed to the size; null when it cannot be read.
QAXPixelImage* ReadZoomed(const QAXUnicodeString& iPath, int iReadOnly, int iWidth, int iHeight) {
  QAXPixelImage* read = QAXPixelImage::CreateFromFile(iPath, iReadOnly);
  if (!read)
    return nullptr;
  QAXPixelImage* zoomed = read->CreateZoomedImage(iWidth, iHeight, kKeepAspect);
  read->Release();
  return zoomed;
}

// The icon's picture at the size; none while the platform offers no icon images.
QAXPixelImage* GetIconImage(const char*, int, int) {
  return nullptr;
}

} // namespace

QAXCatalogDescriptionVisu::~QAXCatalogDescriptionVisu() {
  if (_image)
    _image->Release();
}

HRESULT QAXCatalogDescriptionVisu::GetPixelImageStatus() {
  if (_imageState < 0)
    return E_FAIL;
  return _imageState == 0 ? S_FALSE : S_OK;
}

QAXPixelImage* QAXCatalogDescriptionVisu::ReadPreviewFile(const QAXUnicodeString& iName, int iWidth,
                                                          int iHeight) {
  if (iName.IsEmpty())
    return nullptr;
  QAXUnicodeString path = iName;
  QAXUnicodeString real;
  if (SUCCEEDED(QAXGetRealPath(iName, real)))
    path = real;
  if (QAXPixelImage* found = ReadZoomed(path, 1, iWidth, iHeight))
    return InPictureFormat(found);

  // Read at every search: the variable may change between two.
  const char* graphicPath = QAXGetEnv("QAXGraphicPath");
  const std::string directories = graphicPath ? graphicPath : "";
  size_t start = 0;
  while (start <= directories.size()) {
    size_t end = directories.find(';', start);
    if (end == std::string::npos)
      end = directories.size();
    if (end > start) {
      QAXUnicodeString joined;
      const std::string directory = directories.substr(start, end - start);
      if (SUCCEEDED(QAXMakePath(QAXUnicodeString(directory.c_str()), path, joined)) &&
          QAXIsRegularFile(joined)) {
        path = joined;
        break;
      }
    }
    start = end + 1;
  }
  return InPictureFormat(ReadZoomed(path, 0, iWidth, iHeight));
}

QAXPixelImage* QAXCatalogDescriptionVisu::GetPixelImage(int iMode) {
  if (iMode == 0 && _image)
    return _image->Duplicate();
  if (iMode != 0) {
    if (_image)
      _image->Release();
    _image = nullptr;
    _imageState = -1;
  }
  QAXBaseUnknown* self = GetImpl();
  QAXICatalogDescription_var description(static_cast<QAXBaseUnknown*>(this));
  if (!description || !InSearch().insert(self).second)
    return nullptr;
  QAXPixelImage* found = Search(*description, iMode);
  InSearch().erase(self);
  if (!_image && found)
    _image = found->Duplicate();
  return found;
}

QAXPixelImage* QAXCatalogDescriptionVisu::Search(QAXICatalogDescription& iDescription, int iMode) {
  QAXPixelImage* stored = nullptr;
  iDescription.GetPreview(&stored);
  QAXJomSettings* settings = iMode == 2 ? nullptr : QAXJomSettings::GetJomSettings();
  bool mayRead = !settings || !settings->GetMinimizeDocumentAccessMode();
  if (stored) {
    _imageState = 1;
    return stored;
  }

  QAXUnicodeString previewName;
  if (mayRead)
    iDescription.GetPreviewName(previewName);
  if (QAXPixelImage* file = ReadPreviewFile(previewName, kWidth, kHeight)) {
    _imageState = 2;
    return file;
  }

  QAXICatalogDescriptionPrivate_var privateSide(static_cast<QAXBaseUnknown*>(&iDescription));
  if (!!privateSide) {
    if (FAILED(privateSide->IsPointedObjectReachable(mayRead ? 1 : 0))) {
      if (iMode != 0)
        if (QAXPixelImage* error = GetIconImage("I_StError", kWidth, kHeight))
          return error;
    } else {
      mayRead = true;
    }
  }

  if (QAXPixelImage* pointed = PointedPicture(iDescription, iMode, mayRead))
    return pointed;
  return FallbackIcon(iDescription, mayRead);
}

QAXPixelImage* QAXCatalogDescriptionVisu::PointedPicture(QAXICatalogDescription& iDescription,
                                                         int iMode, bool) {
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  if (iDescription.IsObjectASubchapter() || FAILED(iDescription.KindOf(kind)))
    return nullptr;
  if (kind == COMPONENT_DESCRIPTION) {
    QAXBaseUnknown* object = nullptr;
    iDescription.GetObject(object);
    QAXICatalogVisu_var visu(object);
    if (object)
      object->Release();
    QAXPixelImage* picture = !!visu ? visu->GetPixelImage(iMode) : nullptr;
    return picture ? picture : GetIconImage("I_Search", kWidth, kHeight);
  }
  // Documents (kinds 0 and 3) and features (kind 1) show their own previews, which the
  // platform does not make yet.
  return nullptr;
}

QAXPixelImage* QAXCatalogDescriptionVisu::FallbackIcon(QAXICatalogDescription& iDescription,
                                                       bool iMayRead) {
  QAXICatalogChapter* chapter = nullptr;
  if (iMayRead)
    GetSubChapter(&iDescription, chapter);
  if (!chapter)
    return GetIconImage("I_CatalogDescription", kWidth, kHeight);
  QAXUnicodeString iconName;
  chapter->GetIconName(iconName);
  QAXPixelImage* icon = nullptr;
  if (!iconName.IsEmpty()) {
    const std::string name = iconName.ToUTF8();
    const char* shown = name == "I_Envelope"         ? "I_CatalogFamily"
                        : name == "I_CatalogChapter" ? "I_CatalogFolder"
                                                     : name.c_str();
    icon = GetIconImage(shown, kWidth, kHeight);
  }
  if (!icon)
    icon = GetIconImage(chapter->IsEndChapter() ? "I_CatalogFamily" : "I_CatalogFolder", kWidth,
                        kHeight);
  chapter->Release();
  return icon;
}

/*
 * Finds one picture for a description and keeps a copy of it for later calls. GetPixelImage
 * answers from that copy or runs Search, which tries the stored preview, the preview file, the
 * pointed object and at last an icon, and stops at the first picture found. Lookups by path or
 * identifier try a document in session first and open one only as the last resort. The steps share
 * _imageState, which GetPixelImageStatus turns into an HRESULT. Images are handed out with a
 * reference that the receiver must release.
 */
#include "QAXCatalogDescriptionVisu.h"

#include <unordered_set>

#include "QAXCatalogInternalServices.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXEnvironment.h"
#include "QAXFmuServices.h"
#include "QAXGorbInternalDescriptor.h"
#include "QAXGraphNode.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogPDMServices.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocId.h"
#include "QAXIObjectPreview.h"
#include "QAXJomSettings.h"
#include "QAXPath.h"
#include "QAXPixelImage.h"
#include "LifeCycleObject.h"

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

// Converts in place and hands back the same reference. Null passes through, so the result of a
// failed read can be given to it unchecked.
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

// The icon's picture at the size in the picture format, or null.
QAXPixelImage* GetIconImage(const char* iName, int iWidth, int iHeight) {
  if (!iName || !*iName)
    return nullptr;
  const QAXUnicodeString name(iName);
  // A name of more than 300 characters must split as a path before it is looked up; the two parts
  // themselves are not used.
  if (name.GetLengthInChar() > 300) {
    QAXUnicodeString directory, file;
    if (FAILED(QAXSplitPath(name, directory, file)))
      return nullptr;
  }
  const QAXUnicodeString file = QAXGraphNode::isPixmapNameValid(iName);
  if (file.IsEmpty())
    return nullptr;
  QAXPixelImage* read = QAXGraphNode::GetPixelImageFromFile(file, 1, nullptr);
  if (!read)
    return nullptr;
  QAXPixelImage* zoomed = read->CreateZoomedImage(iWidth, iHeight, kKeepAspect);
  read->Release();
  return InPictureFormat(zoomed);
}

// The object's preview at the size; ioState follows the preview's state answer (1: 0, 0: 2).
QAXPixelImage* PreviewOf(QAXBaseUnknown* iObject, int iWidth, int iHeight, int& ioState) {
  if (!iObject)
    return nullptr;
  QAXIObjectPreview_var preview(iObject);
  if (!preview)
    return nullptr;
  QAXPixelImage* image = preview->GetPreview((float)iWidth, (float)iHeight);
  // The state is recorded even when image is null. Answer 1 gives 0, which GetPixelImageStatus
  // reports as S_FALSE; answer 0 gives 2, reported as S_OK; another answer leaves ioState as it
  // was.
  const int state = preview->GetPreviewState();
  if (state == 1)
    ioState = 0;
  else if (state == 0)
    ioState = 2;
  return InPictureFormat(image);
}

// The preview read from a file descriptor of the path or identifier, without loading the document.
QAXPixelImage* PreviewOfDescriptor(const QAXUnicodeString& iText, int iWidth, int iHeight,
                                   int& ioState) {
  if (iText.IsEmpty())
    return nullptr;
  QAXBaseUnknown* descriptor = QAXGorbInternalDescriptor::CreateFileDescriptor(iText);
  if (!descriptor)
    return nullptr;
  QAXPixelImage* image = PreviewOf(descriptor, iWidth, iHeight, ioState);
  descriptor->Release();
  return image;
}

// The preview of a document opened only for it, which is then removed again; a document that
// was already loaded (S_FALSE) stays.
QAXPixelImage* PreviewOfOpened(HRESULT iOpened, QAXDocument* iDocument, int iWidth, int iHeight,
                               int& ioState) {
  if (FAILED(iOpened) || !iDocument)
    return nullptr;
  QAXPixelImage* image = PreviewOf(iDocument, iWidth, iHeight, ioState);
  // SUCCEEDED would not do here: S_FALSE is a success code too, and the session's own document
  // would be removed. The preview has to be taken before the removal.
  if (iOpened == S_OK) {
    LifeCycleObject_var life(static_cast<QAXBaseUnknown*>(iDocument));
    if (!!life)
      life->remove(0);
  }
  return image;
}

} // namespace

QAXCatalogDescriptionVisu::~QAXCatalogDescriptionVisu() {
  if (_image)
    _image->Release();
}

// State -1 means nothing recorded, 0 a preview that is not available, 1 the stored preview, 2 a
// preview file or an object preview whose state answer was 0.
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
  // Failing to resolve the name is no error; the search goes on with the name as given.
  if (SUCCEEDED(QAXGetRealPath(iName, real)))
    path = real;
  if (QAXPixelImage* found = ReadZoomed(path, 1, iWidth, iHeight))
    return InPictureFormat(found);

  // Read at every search: the variable may change between two.
  const char* graphicPath = QAXGetEnv("QAXGraphicPath");
  const std::string directories = graphicPath ? graphicPath : "";
  size_t start = 0;
  // With "a;;b" the passes take "a" (0 to 1), skip the empty part (2 to 2) and take "b" (3 to 4);
  // start is then 5, past the size 4, and the loop ends. An empty variable makes one pass that
  // tries nothing.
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
  // Without a hit in the directories, path is unchanged and is read a second time, now with
  // iReadOnly 0.
  return InPictureFormat(ReadZoomed(path, 0, iWidth, iHeight));
}

QAXPixelImage* QAXCatalogDescriptionVisu::GetPixelImage(int iMode) {
  // The caller gets a duplicate, so releasing it leaves the kept picture intact.
  if (iMode == 0 && _image)
    return _image->Duplicate();
  // State and picture are dropped together; otherwise the status of the former search would
  // outlast its picture.
  if (iMode != 0) {
    if (_image)
      _image->Release();
    _image = nullptr;
    _imageState = -1;
  }
  QAXBaseUnknown* self = GetImpl();
  QAXICatalogDescription_var description(static_cast<QAXBaseUnknown*>(this));
  // The insert fails when this description is already being searched further up the call chain. If
  // A and B point to each other and have no pictures of their own, B asks A again, gets null and
  // settles for "I_Search", which A then receives.
  if (!description || !InSearch().insert(self).second)
    return nullptr;
  QAXPixelImage* found = Search(*description, iMode);
  // Every successful insert needs this erase: a return added between the two would make the
  // description answer null in later searches.
  InSearch().erase(self);
  // An icon is kept like a real preview, so mode 0 goes on answering it until another mode forces
  // a new search.
  if (!_image && found)
    _image = found->Duplicate();
  return found;
}

QAXPixelImage* QAXCatalogDescriptionVisu::Search(QAXICatalogDescription& iDescription, int iMode) {
  QAXPixelImage* stored = nullptr;
  iDescription.GetPreview(&stored);
  // Mode 2 leaves settings null, and mayRead is then true whatever the setting says.
  QAXJomSettings* settings = iMode == 2 ? nullptr : QAXJomSettings::GetJomSettings();
  bool mayRead = !settings || !settings->GetMinimizeDocumentAccessMode();
  if (stored) {
    _imageState = 1;
    return stored;
  }

  QAXUnicodeString previewName;
  if (mayRead)
    iDescription.GetPreviewName(previewName);
  // When reading is withheld the name is still empty, and ReadPreviewFile returns null before it
  // touches any file.
  if (QAXPixelImage* file = ReadPreviewFile(previewName, kWidth, kHeight)) {
    _imageState = 2;
    return file;
  }

  QAXICatalogDescriptionPrivate_var privateSide(static_cast<QAXBaseUnknown*>(&iDescription));
  if (!!privateSide) {
    // A reachable object lifts the restriction for the steps below, even with the minimise setting
    // on. An unreachable one ends the search with the error icon in the modes other than 0; in
    // mode 0, or if that icon is not found, the search goes on with mayRead as it was.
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
                                                         int iMode, bool iMayRead) {
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  // Null here is no failure: Search goes on to FallbackIcon, which draws a sub-chapter by its own
  // icon.
  if (iDescription.IsObjectASubchapter() || FAILED(iDescription.KindOf(kind)))
    return nullptr;
  // This case comes before the iMayRead test because the pointed description runs its own search
  // in the same mode and applies the setting itself.
  if (kind == COMPONENT_DESCRIPTION) {
    QAXBaseUnknown* object = nullptr;
    iDescription.GetObject(object);
    // The handle is taken before object is released, so the pointed description can still be used
    // through it.
    QAXICatalogVisu_var visu(object);
    if (object)
      object->Release();
    QAXPixelImage* picture = !!visu ? visu->GetPixelImage(iMode) : nullptr;
    return picture ? picture : GetIconImage("I_Search", kWidth, kHeight);
  }
  if (!iMayRead)
    return nullptr;
  if (kind == COMPONENT_DOCUMENT) {
    QAXIDocId* docId = nullptr;
    iDescription.GetObjectDocId(docId);
    QAXPixelImage* preview = GetPreviewFromDocId(docId, kWidth, kHeight);
    if (docId)
      docId->Release();
    return preview;
  }
  if (kind == COMPONENT_FEATURE || kind == COMPONENT_MODEL_OR_LIBRARY) {
    QAXBaseUnknown* object = nullptr;
    iDescription.GetObject(object);
    QAXPixelImage* preview = PreviewOf(object, kWidth, kHeight, _imageState);
    if (object)
      object->Release();
    return preview;
  }
  return nullptr;
}

QAXPixelImage* QAXCatalogDescriptionVisu::GetPreviewFromPath(const QAXUnicodeString& iPath,
                                                             int iWidth, int iHeight) {
  if (iPath.IsEmpty())
    return nullptr;
  QAXDocument* document = nullptr;
  // A document in session gives the final answer, even when that is null; neither the descriptor
  // nor Open is tried after it.
  if (QAXFmuServices::GetDocumentInSession(iPath, document) == S_OK && document)
    return PreviewOf(document, iWidth, iHeight, _imageState);
  if (QAXPixelImage* described = PreviewOfDescriptor(iPath, iWidth, iHeight, _imageState))
    return described;
  // A document already loaded from that file answers S_FALSE and stays loaded.
  const HRESULT opened = QAXDocumentServices::Open(iPath, document, 1);
  return PreviewOfOpened(opened, document, iWidth, iHeight, _imageState);
}

QAXPixelImage* QAXCatalogDescriptionVisu::GetPreviewFromDocId(QAXIDocId* iDocId, int iWidth,
                                                              int iHeight) {
  if (!iDocId)
    return nullptr;
  QAXDocument* document = nullptr;
  if (SUCCEEDED(QAXDocumentServices::GetDocumentInSession(iDocId, document)) && document)
    return PreviewOf(document, iWidth, iHeight, _imageState);
  // The environment's own services are asked before anything is opened; without them, or without
  // an image from them, the descriptor is next.
  if (QAXIDocEnvironment* environment = iDocId->GetDocEnvironment()) {
    QAXICatalogPDMServices_var pdm(static_cast<QAXBaseUnknown*>(environment));
    environment->Release();
    if (!!pdm) {
      QAXPixelImage* image = nullptr;
      pdm->GetDocumentPreview(iDocId, image);
      if (image)
        return InPictureFormat(image);
    }
  }
  if (QAXPixelImage* described = PreviewOfDescriptor(iDocId->GetIdentifier(), iWidth, iHeight, _imageState))
    return described;
  const HRESULT opened = QAXDocumentServices::Open(iDocId, document, 1);
  return PreviewOfOpened(opened, document, iWidth, iHeight, _imageState);
}

QAXPixelImage* QAXCatalogDescriptionVisu::FallbackIcon(QAXICatalogDescription& iDescription,
                                                       bool iMayRead) {
  QAXICatalogChapter* chapter = nullptr;
  // Finding the sub-chapter may need reading, so without permission the plain description icon is
  // used.
  if (iMayRead)
    GetSubChapter(&iDescription, chapter);
  if (!chapter)
    return GetIconImage("I_CatalogDescription", kWidth, kHeight);
  QAXUnicodeString iconName;
  chapter->GetIconName(iconName);
  QAXPixelImage* icon = nullptr;
  if (!iconName.IsEmpty()) {
    const std::string name = iconName.ToUTF8();
    // Two stored names are replaced: "I_Envelope" is shown as "I_CatalogFamily" and
    // "I_CatalogChapter" as "I_CatalogFolder". Another name is used as it is, and since shown may
    // point into name, name must live until the icon is loaded.
    const char* shown = name == "I_Envelope"         ? "I_CatalogFamily"
                        : name == "I_CatalogChapter" ? "I_CatalogFolder"
                                                     : name.c_str();
    icon = GetIconImage(shown, kWidth, kHeight);
  }
  // Reached when the chapter names no icon or its icon cannot be loaded; the choice then depends
  // on whether it is an end chapter.
  if (!icon)
    icon = GetIconImage(chapter->IsEndChapter() ? "I_CatalogFamily" : "I_CatalogFolder", kWidth,
                        kHeight);
  chapter->Release();
  return icon;
}

/*
 * Serves preview images from stored PNG octets. The document extension takes the octets from a
 * loaded document, the file descriptor has the content driver read them for its path, and both
 * pass them to Zoomed to decode and scale. Descriptors are made from a path or a document id, and
 * SetPreviewImage encodes the image a document keeps. The preview state tests only whether octets
 * exist, so 1 does not promise that they decode.
 */
#include "QAXDocumentPreview.h"

#include <sys/stat.h>

#include "QAXActivePreview.h"
#include "QAXDictionaryMacros.h"
#include "QAXDocContentDriver.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXGorbInternalDescriptor.h"
#include "QAXPNGCodec.h"
#include "QAXPath.h"
#include "QAXPixelImage.h"
#include "TIE_QAXIObjectPreview.h"

QAXImplementClass(QAXDocumentPreviewExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXDocument",
                  "Visualization");
QAXImplementTIE(QAXIObjectPreview, QAXDocumentPreviewExt, 7);
QAXDictionaryRow(QAXDocumentPreviewExt, QAXIObjectPreview, TIE, nullptr);

QAXImplementClassWithoutCreation(QAXFileDescriptor, QAXMetaClass::Implementation, QAXIObjectPreview,
                                 "QAXNull", "Visualization");
QAXExtensionOfRow(QAXFileDescriptor, "QAXFileDescriptor");
QAXImplementBOA(QAXIObjectPreview, QAXFileDescriptor);
QAXDictionaryRow(QAXFileDescriptor, QAXIObjectPreview, BOA, nullptr);

namespace {

// The stored PNG zoomed to the size, aspect kept.
QAXPixelImage* Zoomed(const std::vector<unsigned char>& iOctets, float iWidth, float iHeight) {
  // The casts to int below would cut a size under 1 to 0, so 0.5 is refused while 1.5 becomes 1.
  if (!ActivePreview || iOctets.empty() || iWidth < 1 || iHeight < 1)
    return nullptr;
  QAXPixelImage* stored = qax::visu::DecodePNG(iOctets.data(), iOctets.size(), 0);
  if (!stored)
    return nullptr;
  QAXPixelImage* zoomed = stored->CreateZoomedImage(int(iWidth), int(iHeight), 2);
  // The decoded image is only a step toward the zoomed one, so its reference is given up here even
  // when zooming returned null.
  stored->Release();
  return zoomed;
}

} // namespace

QAXDocumentPreviewExt::~QAXDocumentPreviewExt() = default;

QAXPixelImage* QAXDocumentPreviewExt::GetPreview(float iWidth, float iHeight) {
  auto* document = dynamic_cast<QAXDocument*>(GetImpl());
  if (!document || document->IsDead())
    return nullptr;
  return Zoomed(document->GetPreviewData(), iWidth, iHeight);
}

int QAXDocumentPreviewExt::GetPreviewState() {
  auto* document = dynamic_cast<QAXDocument*>(GetImpl());
  return document && !document->IsDead() && !document->GetPreviewData().empty() ? 1 : 0;
}

QAXFileDescriptor::~QAXFileDescriptor() = default;

bool QAXFileDescriptor::Read(std::vector<unsigned char>& oOctets) const {
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  return driver && driver->ReadPreview(_path, oOctets);
}

QAXPixelImage* QAXFileDescriptor::GetPreview(float iWidth, float iHeight) {
  std::vector<unsigned char> octets;
  // ActivePreview is tested first, so the driver is not asked for octets that Zoomed would then
  // refuse.
  if (!ActivePreview || !Read(octets))
    return nullptr;
  return Zoomed(octets, iWidth, iHeight);
}

int QAXFileDescriptor::GetPreviewState() {
  std::vector<unsigned char> octets;
  // The descriptor keeps no octets between calls; each one asks the driver again.
  return Read(octets) && !octets.empty() ? 1 : 0;
}

QAXBaseUnknown* QAXGorbInternalDescriptor::CreateFileDescriptor(const QAXUnicodeString& iPath) {
  const std::string path = QAXNativePath(iPath);
  struct stat file;
  // stat follows symbolic links, so a link to a regular file is accepted, while a directory or a
  // missing path gives null.
  if (path.empty() || stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
    return nullptr;
  return new QAXFileDescriptor(path);
}

QAXBaseUnknown* QAXGorbInternalDescriptor::CreateFileDescriptor(QAXIDocId* iDocId) {
  auto* id = iDocId ? dynamic_cast<QAXDocId*>(iDocId->GetImpl()) : nullptr;
  // Only the file environment names files.
  if (!id || id->EnvironmentName() != "File" || id->GetIdentifier().IsEmpty())
    return nullptr;
  return CreateFileDescriptor(id->GetIdentifier());
}

void QAXDocument::SetPreviewImage(QAXPixelImage* iImage) {
  std::vector<unsigned char> octets;
  // A failed encoding keeps the old preview. A null image skips the encoding and stores empty
  // octets, which clears the preview.
  if (iImage && !qax::visu::EncodePNG(*iImage, octets))
    return;
  SetPreviewData(std::move(octets));
  MarkChanged();
}

// The previews of documents and of file descriptors: code extensions answering
// QAXIObjectPreview. A document answers the image set by QAXDocument::SetPreviewImage (saved
// with it); a file descriptor the image stored in its file, read without loading it.
#pragma once

#include <string>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXIObjectPreview.h"

class QAXPixelImage;

class QAXDocumentPreviewExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXPixelImage* GetPreview(float iWidth, float iHeight);
  int GetPreviewState();

protected:
  ~QAXDocumentPreviewExt() override;
};

// A file descriptor, an object of its own: the path of the file it describes.
class QAXFileDescriptor : public QAXIObjectPreview {
  QAXDeclareClass;

public:
  explicit QAXFileDescriptor(std::string iPath) : _path(std::move(iPath)) {}
  const std::string& GetPath() const { return _path; }

  QAXPixelImage* GetPreview(float iWidth, float iHeight) override;
  int GetPreviewState() override;

protected:
  ~QAXFileDescriptor() override;

private:
  bool Read(std::vector<unsigned char>& oOctets) const;

  std::string _path;
};

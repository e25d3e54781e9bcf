// A picture held in memory: width x height pixels, rows top to bottom, each pixel 1 (format 1,
// grey), 3 (format 2, RGB) or 4 (format 3, RGBA) octets, rows packed without padding.
// A counted component: every function that makes an image hands out one reference, which the
// caller releases.
#pragma once

#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXUnicodeString.h"

class QAXStreamer;

class QAXPixelImage : public QAXBaseUnknown {
public:
  enum Format { Grey = 1, RGB = 2, RGBA = 3 };
  // The largest picture made or decoded (4096 x 4096), so that a hostile header or a wrong call
  // cannot ask for gigabytes.
  static constexpr long long MaxPixels = 1LL << 24;

  // A new image of iWidth x iHeight in iFormat, filled from iPixels (width * height * octets
  // per pixel) or black and opaque when iPixels is null. Null for an unknown format or a size
  // that is negative or over MaxPixels.
  static QAXPixelImage* Create(int iWidth, int iHeight, int iFormat,
                               const unsigned char* iPixels = nullptr);

  // A JPEG file (format 2) or a PNG file (format 3 with transparency, else 2), told apart by the
  // file's first octets, tagged with iPath and keeping iReadOnly. Null for a missing or
  // unreadable file, any other content, or a damaged picture.
  static QAXPixelImage* CreateFromFile(const QAXUnicodeString& iPath, int iReadOnly);

  // Writes "QPI1", the format, width and height (4 octets each, least significant first), then
  // the pixels as PNG, so that Unstream gives back an equal image. iMode and iVersion are not
  // used. E_FAIL, nothing written, for an empty image.
  HRESULT Stream(QAXStreamer& ioStreamer, int iMode = 0, int iVersion = 0) const;
  // Reads one streamed image from the read position to the end: a new image with one
  // reference, or null for octets that are not such a stream.
  static QAXPixelImage* Unstream(QAXStreamer& ioStreamer);

  void GetSize(int& oWidth, int& oHeight) const;
  int GetFormat() const { return _format; }
  // Octets per pixel of a format; 0 for an unknown one.
  static int GetPixelOctets(int iFormat);

  // The pixels, as described above; they belong to the image.
  const unsigned char* GetPixels() const { return _pixels.data(); }
  unsigned char* GetPixels() { return _pixels.data(); }
  int GetPixelsLength() const { return (int)_pixels.size(); }

  // Converts in place: 0 on success (also when already in that format), 1 for an unknown format
  // (the image is unchanged). Grey from colour is the luminance; alpha added is opaque; alpha
  // dropped is discarded.
  int ChangeFormat(int iFormat);

  // A new image of exactly iWidth x iHeight, with the read-only state, pixel sizes and tag of
  // this one. Mode 2 keeps the aspect ratio, centred on a transparent background, in format 3;
  // any other mode stretches, in this image's format. Null for an empty image or a size of 0 or
  // less.
  QAXPixelImage* CreateZoomedImage(int iWidth, int iHeight, int iMode) const;

  // A new image with the same pixels, format, read-only state, pixel sizes and source tag.
  QAXPixelImage* Duplicate() const;

  void SetXPixelSize(float iSize) { _xPixelSize = iSize; }
  void SetYPixelSize(float iSize) { _yPixelSize = iSize; }
  float GetXPixelSize() const { return _xPixelSize; }
  float GetYPixelSize() const { return _yPixelSize; }

  // Kept, not otherwise used.
  void SetReadOnly(int iReadOnly) { _readOnly = iReadOnly ? 1 : 0; }
  int GetReadOnly() const { return _readOnly; }

  // Where the picture came from (a file path, "icon:" + name, "preview:" + document identifier).
  const QAXUnicodeString& GetSourceTag() const { return _sourceTag; }
  void SetSourceTag(const QAXUnicodeString& iTag) { _sourceTag = iTag; }

  const char* IsA() const override { return "QAXPixelImage"; }
  int IsAKindOf(const char* iName) const override;

protected:
  QAXPixelImage() = default;
  ~QAXPixelImage() override = default;

private:
  void CopyAttributesTo(QAXPixelImage& oImage) const;

  int _width = 0;
  int _height = 0;
  int _format = RGB;
  int _readOnly = 0;
  float _xPixelSize = 0.f;
  float _yPixelSize = 0.f;
  QAXUnicodeString _sourceTag;
  std::vector<unsigned char> _pixels;
};

// A picture held in memory: width x height pixels, rows top to bottom, each pixel 1 (format 1,
// grey), 3 (format 2, RGB) or 4 (format 3, RGBA) octets, rows packed without padding.
// A counted component: every function that makes an image hands out one reference, which the
// caller releases.
#pragma once

#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXUnicodeString.h"

class QAXPixelImage : public QAXBaseUnknown {
public:
  enum Format { Grey = 1, RGB = 2, RGBA = 3 };

  // A new image of iWidth x iHeight in iFormat, filled from iPixels (width * height * octets
  // per pixel) or black and opaque when iPixels is null. Null for an unknown format or a size
  // that is negative or too large.
  static QAXPixelImage* Create(int iWidth, int iHeight, int iFormat,
                               const unsigned char* iPixels = nullptr);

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
  int _width = 0;
  int _height = 0;
  int _format = RGB;
  int _readOnly = 0;
  float _xPixelSize = 0.f;
  float _yPixelSize = 0.f;
  QAXUnicodeString _sourceTag;
  std::vector<unsigned char> _pixels;
};

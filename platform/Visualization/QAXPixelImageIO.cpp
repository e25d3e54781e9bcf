/*
 * Loads pictures from files and moves images in and out of a QAXStreamer. Files are read whole,
 * then sent to the JPEG or PNG decoder according to their first octets. Stream writes a small
 * header followed by a PNG, and Unstream reads the same fields in the same order, then checks the
 * decoded picture against them.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "QAXJPEGPixelImage.h"
#include "QAXPNGCodec.h"
#include "QAXPath.h"
#include "QAXPixelImage.h"
#include "QAXStreamer.h"

namespace {

constexpr unsigned char kStreamMagic[4] = {'Q', 'P', 'I', '1'};
// The closing chunk of every PNG we write: a stream without it was cut, even when the pixels
// that remain would decode.
constexpr unsigned char kPNGEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
// Larger picture files are refused rather than read whole.
constexpr std::streamoff kMaxFileOctets = 256LL << 20;

bool ReadWholeFile(const QAXUnicodeString& iPath, std::vector<unsigned char>& oOctets) {
  std::ifstream in(QAXNativePath(iPath), std::ios::binary | std::ios::ate);
  if (!in)
    return false;
  // The file was opened at its end, so the position is its size; seekg goes back before reading.
  std::streamoff size = in.tellg();
  // The upper limit also keeps the size within the int passed to the JPEG reader.
  if (size <= 0 || size > kMaxFileOctets)
    return false;
  in.seekg(0);
  oOctets.resize((std::size_t)size);
  return (bool)in.read(reinterpret_cast<char*>(oOctets.data()), size);
}

void PutInt(QAXStreamer& ioStreamer, int iValue) {
  unsigned int v = (unsigned int)iValue;
  unsigned char b[4] = {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16),
                        (unsigned char)(v >> 24)};
  ioStreamer.WriteBytes(b, 4);
}

bool GetInt(QAXStreamer& ioStreamer, int& oValue) {
  unsigned char b[4];
  if (ioStreamer.ReadBytes(b, 4) != 4)
    return false;
  // Each octet is widened to unsigned before its shift, so a high last octet cannot overflow an
  // int. Octets 44, 1, 0, 0 give 44 + 256 = 300.
  oValue = (int)((unsigned int)b[0] | (unsigned int)b[1] << 8 | (unsigned int)b[2] << 16 |
                 (unsigned int)b[3] << 24);
  return true;
}

} // namespace

QAXPixelImage* QAXPixelImage::CreateFromFile(const QAXUnicodeString& iPath, int iReadOnly) {
  std::vector<unsigned char> octets;
  if (!ReadWholeFile(iPath, octets))
    return nullptr;
  QAXPixelImage* image = nullptr;
  static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (octets.size() >= 3 && octets[0] == 0xFF && octets[1] == 0xD8 && octets[2] == 0xFF)
    image = ReadMemoryJPEGPixelImage(octets.data(), (int)octets.size(), iReadOnly);
  else if (octets.size() >= 8 && std::equal(png, png + 8, octets.begin()))
    image = qax::visu::DecodePNG(octets.data(), octets.size(), 0);
  if (!image)
    return nullptr;
  // DecodePNG is not given the read-only state, so it is set here for both kinds of file.
  image->SetReadOnly(iReadOnly);
  image->SetSourceTag(iPath);
  return image;
}

HRESULT QAXPixelImage::Stream(QAXStreamer& ioStreamer, int, int) const {
  std::vector<unsigned char> png;
  // Encoding comes before the first write, so a failure leaves the streamer untouched.
  if (!qax::visu::EncodePNG(*this, png))
    return E_FAIL;
  ioStreamer.WriteBytes(kStreamMagic, 4);
  PutInt(ioStreamer, _format);
  PutInt(ioStreamer, _width);
  PutInt(ioStreamer, _height);
  ioStreamer.WriteBytes(png.data(), (int)png.size());
  return S_OK;
}

QAXPixelImage* QAXPixelImage::Unstream(QAXStreamer& ioStreamer) {
  unsigned char magic[4];
  int format = 0, width = 0, height = 0;
  // The tests run left to right and each read moves the position, which is not put back on
  // failure. The format test also refuses 0, which DecodePNG would take as a free choice.
  if (ioStreamer.ReadBytes(magic, 4) != 4 || !std::equal(magic, magic + 4, kStreamMagic) ||
      !GetInt(ioStreamer, format) || !GetInt(ioStreamer, width) || !GetInt(ioStreamer, height) ||
      !GetPixelOctets(format))
    return nullptr;
  // All remaining octets are taken as the PNG, so an image has to be the last thing in its
  // streamer.
  std::vector<unsigned char> png((std::size_t)ioStreamer.GetRemaining());
  if (png.size() < sizeof kPNGEnd ||
      ioStreamer.ReadBytes(png.data(), (int)png.size()) != (int)png.size() ||
      !std::equal(kPNGEnd, kPNGEnd + sizeof kPNGEnd, png.end() - sizeof kPNGEnd))
    return nullptr;
  QAXPixelImage* image = qax::visu::DecodePNG(png.data(), png.size(), format);
  int w = 0, h = 0;
  if (image)
    image->GetSize(w, h);
  if (image && (w != width || h != height)) {
    image->Release();
    return nullptr;
  }
  return image;
}

// PNG octets to and from pixel images, for streams and picture files. Internal to the platform:
// callers outside it go through QAXPixelImage.
#pragma once

#include <vector>

class QAXPixelImage;

namespace qax::visu {

// The image's pixels as PNG, losslessly in its own format. False (oOctets empty) for an empty
// image or an encoder failure.
bool EncodePNG(const QAXPixelImage& iImage, std::vector<unsigned char>& oOctets);

// A new image with one reference, or null for anything that is not a complete PNG. iFormat 1, 2
// or 3 converts to that format; 0 gives format 3 for a PNG with transparency, else format 2.
QAXPixelImage* DecodePNG(const unsigned char* iOctets, std::size_t iLength, int iFormat);

} // namespace qax::visu

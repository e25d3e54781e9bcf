// JPEG encoding of pixel images into memory and decoding from memory.
#pragma once

#include "QAXSysTypes.h"

class QAXPixelImage;

// Encodes a grey (format 1) or RGB (format 2) image at iQuality (clamped to 1..100; iFlags is
// not used). S_OK hands out oBuffer, made with new unsigned char[] and freed by the caller with
// delete[], and its length. E_FAIL for a null image, an empty one, any other format or an
// encoder failure; oBuffer is then null and oLength 0.
HRESULT WriteToMemoryJPEGPixelImage(QAXPixelImage* iImage, unsigned char*& oBuffer, int& oLength,
                                    int iQuality, int iFlags);

// Decodes iLength octets into a new RGB (format 2) image with one reference for the caller,
// keeping iReadOnly. Null for a null or empty input and for anything that is not a complete,
// undamaged JPEG; decoder errors never escape.
QAXPixelImage* ReadMemoryJPEGPixelImage(const unsigned char* iBuffer, int iLength, int iReadOnly);

// The soundness rules of a document image, checked before it is saved and after it is loaded:
// identifiers positive and unique; every feature's container and start-up present; every
// reference, father and feature value naming a feature of the image; no cycle along references,
// fathers or super start-ups; attribute definitions of valid kinds, unique per owner; values at
// positions >= -1, unique per attribute and position, no NaN.
#pragma once

#include <string>

#include "QAXSpecDocImage.h"

// "" when the image is sound, else the first broken rule, naming the row ("feature 12: ...").
std::string QAXSpecCheckDocImage(const QAXSpecDocImage& iImage);

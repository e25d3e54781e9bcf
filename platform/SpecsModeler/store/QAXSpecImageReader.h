// A document filled from the store's image (platform internal): containers (those of an unknown
// type kept aside, with their features, so nothing is lost), catalogs made from the embedded
// start-up definitions over the files' current ones, features with their references, fathers,
// added attributes and local values, and the reverse index. A value that contradicts its
// attribute's definition makes the image unreadable.
#pragma once

#include <string>

#include "QAXSpecDocImage.h"

class QAXDocument;

namespace qax::spec {

// True when read; false with the reason, the document then holding part of it.
bool ReadImage(const QAXSpecDocImage& iImage, QAXDocument* iDocument, std::string& oReason);

} // namespace qax::spec

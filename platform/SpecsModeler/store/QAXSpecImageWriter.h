// A document as the store's image (platform internal): its properties and preview, every
// container with the catalogs opened in it, the definition of every start-up its features use
// (and their super start-ups), and every feature with its local values. Links are written as
// link names, never resolved.
#pragma once

#include "QAXSpecDocImage.h"

class QAXDocument;

namespace qax::spec {

QAXSpecDocImage MakeImage(QAXDocument* iDocument);

} // namespace qax::spec

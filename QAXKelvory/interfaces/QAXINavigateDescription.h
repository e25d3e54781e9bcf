// Navigation children of a chapter's descriptions (on a chapter, a description). The operations
// are QAXINavigateObject's: GetIdentificators gives a new list (owned by the caller) of exactly
// one text, the label; GetChildren a new list (owned by the caller), null for a description.
#pragma once

#include "QAXINavigateObject.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"

ExportedByQAXKelvory extern const IID IID_QAXINavigateDescription;

class ExportedByQAXKelvory QAXINavigateDescription : public QAXINavigateObject {
  QAXDeclareInterface;

protected:
  ~QAXINavigateDescription() override = default;
};

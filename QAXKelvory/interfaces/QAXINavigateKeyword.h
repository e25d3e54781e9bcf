// Navigation children of a chapter's keywords (on a chapter, a keyword). The operations are
// QAXINavigateObject's: GetIdentificators gives a new list (owned by the caller) of exactly one
// text, the label; GetChildren a new list (owned by the caller), null for a keyword.
#pragma once

#include "QAXINavigateObject.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"

ExportedByQAXKelvory extern const IID IID_QAXINavigateKeyword;

class ExportedByQAXKelvory QAXINavigateKeyword : public QAXINavigateObject {
  QAXDeclareInterface;

protected:
  ~QAXINavigateKeyword() override = default;
};

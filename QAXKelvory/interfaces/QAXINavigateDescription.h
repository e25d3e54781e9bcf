// Navigation children of the chapter's descriptions (a chapter, a description): one identificator
// (the label) and the children.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"

class QAXListValQAXBaseUnknown_var;
class QAXListValQAXUnicodeString;

ExportedByQAXKelvory extern const IID IID_QAXINavigateDescription;

class ExportedByQAXKelvory QAXINavigateDescription : public QAXBaseUnknown {
  QAXDeclareInterface public :
      // A new list owned by the caller, with exactly one text.
      virtual QAXListValQAXUnicodeString*
      GetIdentificators() = 0;
  // A new list owned by the caller, or null when the object has no children.
  virtual QAXListValQAXBaseUnknown_var* GetChildren() = 0;

protected:
  ~QAXINavigateDescription() override = default;
};

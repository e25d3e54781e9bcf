// The top of a catalog document (late type "catalogContainer"): an extension without data
// answering QAXIDocRoots and QAXIAlias through TIE adapters made at each request.
//
// GetDocRoots: a new list, which the caller deletes, of every chapter of the container in the
// chapter factory's order (each with its reference); empty when the container has no chapter
// factory or no chapter. SetRoot does nothing. GetAlias: the file name of the document's display
// path, "new Catalog" when the container has no document or the document no display path.
// SetAlias is ignored: the container is named after its file.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXUnicodeString.h"

class QAXPevDocRoots : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXPevDocRoots() = default;

  // QAXIDocRoots
  QAXListValQAXBaseUnknown_var* GetDocRoots();
  void SetRoot(QAXBaseUnknown_var iRoot);

  // QAXIAlias
  void SetAlias(const QAXUnicodeString& iAlias);
  QAXUnicodeString GetAlias();

protected:
  ~QAXPevDocRoots() override = default;
};

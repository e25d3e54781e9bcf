// The catalog's knowledge library: a component of its own (late type "QAXNull") that answers
// QAXIAddLibrary through a TIE adapter. AddLibrary adds the object type "QAXCatalogChapterLib"
// (display name from message "QAXCatalogChapter.Type" of "QAXPevMsg", default "Catalog
// Chapter"; no super type, no attributes) to the knowledge type dictionary and registers it; a
// dictionary that refuses either step changes nothing more and nothing is reported.
//
// Made by QAXCatalogAddLibraryExt::CreateInstance, with one reference for the caller.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXCatalogAddLibrary : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXCatalogAddLibrary();

  void AddLibrary();

protected:
  ~QAXCatalogAddLibrary() override;
};

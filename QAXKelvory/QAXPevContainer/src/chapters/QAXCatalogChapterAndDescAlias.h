// The name shown for chapters, descriptions and persistent queries (QAXIAlias), a BOA extension
// of "QAXCatalogChapter" that also extends "QAXCatalogDescription" and
// "QAXCatalogPersistentQuery".
//
// GetAlias: the object's "Name", else a description's "Name" keyword, else its feature name
// after "QAXSU_". SetAlias: a description is renamed under its naming rule; a chapter or a
// persistent query gets the text in its string "Name". A refused name or a missing "Name" leaves
// the alias as it was, without notice.
#pragma once

#include "QAXIAlias.h"

class QAXCatalogChapterAndDescAlias : public QAXIAlias {
  QAXDeclareClass;

public:
  QAXCatalogChapterAndDescAlias();

  void SetAlias(const QAXUnicodeString& iName) override;
  QAXUnicodeString GetAlias() override;

protected:
  ~QAXCatalogChapterAndDescAlias() override;
};

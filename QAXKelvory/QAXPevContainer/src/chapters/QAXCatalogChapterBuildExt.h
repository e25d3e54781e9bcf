// The chapter's answer to the build protocol (late type "QAXCatalogChapter"): a BOA extension
// without data of its own. A keyword can be computed by a relation over other keywords of the
// chapter; that relation only computes the keyword's own parameter, the chapter's default value.
// Build makes the same computation for every entry of the chapter, the default values first and
// then each description in list order, on the entry's own values, and writes the results into
// the entry. The chapter's keywords, parameters and relations are left untouched: the build works
// on one work parameter per keyword and one copy of each relation, made in the chapter's
// container and removed again before it returns, whatever its result.
//
// Build: E_FAIL when the object is no chapter, or the chapter has no feature container, the
// container no parameter or relation factory, or a keyword no type; S_FALSE when the chapter
// gives no keyword list; S_OK when no keyword is computed or every entry was built. Within an
// entry nothing fails: a value that cannot be read leaves its input unset, and a result that
// has no value or cannot be written removes the entry's value of that keyword.
#pragma once

#include "QAXIBuild.h"
#include "QAXListValQAXBaseUnknown_var.h"

class QAXListValQAXICatalogKeyword_var;

class QAXCatalogChapterBuildExt : public QAXIBuild {
  QAXDeclareClass;

public:
  QAXCatalogChapterBuildExt() = default;

  HRESULT Build() override;

  // Appends to oMapped, for each input of a relation in order, the work parameter at the position
  // of that input's keyword in iKeywords (the first of the same object). E_FAIL when a list is
  // missing, when iWorkParameters is not exactly as long as iKeywords, or when an input is no
  // keyword of the list; S_OK when every input is mapped.
  static HRESULT MapRelationInputs(const QAXListValQAXICatalogKeyword_var* iKeywords,
                                   const QAXListValQAXBaseUnknown_var* iInputs,
                                   QAXListValQAXBaseUnknown_var iWorkParameters,
                                   QAXListValQAXBaseUnknown_var& oMapped);

protected:
  ~QAXCatalogChapterBuildExt() override = default;
};

/*
 * Presents a chapter as a navigation node whose children are its keywords. The chapter interface
 * is asked of the object itself, and without it both methods still return a new list for the
 * caller to delete.
 */
#include "QAXCatalogNavigateKeywordChap.h"

#include <memory>

#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXListValQAXUnicodeString.h"

QAXKelvoryClass(QAXCatalogNavigateKeywordChap, 4, QAXINavigateKeyword, "QAXCatalogChapter");
QAXImplementBOA(QAXINavigateKeyword, QAXCatalogNavigateKeywordChap);

QAXCatalogNavigateKeywordChap::QAXCatalogNavigateKeywordChap() = default;

QAXCatalogNavigateKeywordChap::~QAXCatalogNavigateKeywordChap() = default;

QAXListValQAXUnicodeString* QAXCatalogNavigateKeywordChap::GetIdentificators() {
  auto* identificators = new QAXListValQAXUnicodeString;
  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(this));
  // One entry is appended in both cases, so a reader of the first identifier finds one even when
  // the object is no chapter.
  identificators->Append(!!chapter ? chapter->GetName() : QAXUnicodeString());
  return identificators;
}

QAXListValQAXBaseUnknown_var* QAXCatalogNavigateKeywordChap::GetChildren() {
  auto* children = new QAXListValQAXBaseUnknown_var;
  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(this));
  // Holds the keyword list for the length of the method; only the children list passes to the
  // caller.
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(!!chapter ? chapter->ListKeywords()
                                                                       : nullptr);
  if (!keywords)
    return children;
  for (int i = 1; i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    QAXINavigateObject_var navigate(static_cast<QAXBaseUnknown*>(keyword));
    // Drops keywords that give no handle, so positions can shift: of four keywords with the third
    // lacking the interface, the fourth becomes child 3.
    if (!!navigate)
      children->Append(QAXBaseUnknown_var(static_cast<QAXINavigateObject*>(navigate)));
  }
  return children;
}

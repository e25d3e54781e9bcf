/*
 * Presents a single keyword as a leaf of the navigation: its display name is the identifier and it
 * has no children.
 */
#include "QAXCatalogNavigateKeywordKwd.h"

#include "QAXICatalogKeyword.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXUnicodeString.h"

QAXKelvoryClass(QAXCatalogNavigateKeywordKwd, 4, QAXINavigateKeyword, "Literal");
QAXImplementBOA(QAXINavigateKeyword, QAXCatalogNavigateKeywordKwd);

QAXCatalogNavigateKeywordKwd::QAXCatalogNavigateKeywordKwd() = default;

QAXCatalogNavigateKeywordKwd::~QAXCatalogNavigateKeywordKwd() = default;

QAXListValQAXUnicodeString* QAXCatalogNavigateKeywordKwd::GetIdentificators() {
  auto* identificators = new QAXListValQAXUnicodeString;
  QAXICatalogKeyword_var keyword(static_cast<QAXBaseUnknown*>(this));
  // The display name is used here, not the name that chapter lookups take, so the identifier is
  // not a key for finding the keyword.
  identificators->Append(!!keyword ? keyword->GetDisplayName() : QAXUnicodeString());
  return identificators;
}

// Null stands for no children; callers must test it before using it as a list.
QAXListValQAXBaseUnknown_var* QAXCatalogNavigateKeywordKwd::GetChildren() {
  return nullptr;
}

// The TIE adapters of the catalog interfaces that the library's classes will expose: each one
// instantiated whole, so that every forwarder is checked against its interface slot and against
// an extension with the interface's operations.
#include <gtest/gtest.h>

#include <type_traits>

#include "CatalogInterfaceDoubles.h"
#include "QAXICatalogQueryResult.h"
#include "TIE_QAXICatalogChapter.h"
#include "TIE_QAXICatalogDescription.h"
#include "TIE_QAXICatalogQuery.h"

namespace {

struct QueryLike : QAXBaseUnknown {
  QAXICatalogQueryResult* RunQuery(const QAXUnicodeString&, int) { return nullptr; }
  HRESULT RunQuery(QAXICatalogQueryResult*&, const QAXUnicodeString&, int) { return E_NOTIMPL; }
  QAXICatalogDescription* FindFirstDescription(const QAXUnicodeString&) { return nullptr; }
  HRESULT IsDescriptionMatching(unsigned char&, QAXICatalogDescription*, const QAXUnicodeString&) {
    return E_NOTIMPL;
  }
};

} // namespace

template class TIE_QAXICatalogChapter<kelvory::test::ChapterDouble>;
template class TIE_QAXICatalogDescription<kelvory::test::DescriptionDouble>;
template class TIE_QAXICatalogQuery<QueryLike>;

namespace {

TEST(QAXCatalogInterfaceAdapters, AdaptersOverrideEveryOperationOfTheirInterface) {
  EXPECT_FALSE(std::is_abstract_v<TIE_QAXICatalogChapter<kelvory::test::ChapterDouble>>);
  EXPECT_FALSE(std::is_abstract_v<TIE_QAXICatalogDescription<kelvory::test::DescriptionDouble>>);
  EXPECT_FALSE(std::is_abstract_v<TIE_QAXICatalogQuery<QueryLike>>);
}

} // namespace

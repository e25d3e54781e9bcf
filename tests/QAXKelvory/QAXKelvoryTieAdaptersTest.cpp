#include <gtest/gtest.h>

#include "TIE_QAXICATALOGWorkshopWorkshopFactory.h"
#include "TIE_QAXIReorderDescription.h"

namespace {

// Extension classes with the members the adapters forward to.
struct ReorderLike : QAXBaseUnknown {
  HRESULT CanMove(int, int, int, int) { return 0; }
  HRESULT Move(int, int, QAXListValQAXBaseUnknown_var&) { return S_OK; }
  HRESULT GetSortCriteria(QAXListValQAXUnicodeString&) { return S_OK; }
  HRESULT Sort(const QAXUnicodeString&, QAXListValQAXBaseUnknown_var&) { return S_OK; }
};
struct FactoryLike : QAXBaseUnknown {
  unsigned char CanCreate(const QAXUnicodeString&) { return 0; }
  QAXBaseUnknown* CreateObject(const QAXUnicodeString&) { return nullptr; }
};

TEST(QAXKelvoryTieAdapters, AdaptersOverrideEveryOperationOfTheirInterface) {
  // Instantiating the adapters checks each forwarder against the interface's slot; an operation
  // left without forwarder keeps the adapter abstract.
  EXPECT_FALSE(std::is_abstract_v<TIE_QAXIReorderDescription<ReorderLike>>);
  EXPECT_FALSE(std::is_abstract_v<TIE_QAXICATALOGWorkshopWorkshopFactory<FactoryLike>>);
}

} // namespace

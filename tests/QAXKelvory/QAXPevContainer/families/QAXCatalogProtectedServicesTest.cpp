// Reading and writing a description's link name through the exported protected services.
#include <gtest/gtest.h>

#include <memory>

#include "KelvoryLibraryCalls.h"
#include "LinkedDescriptionStandIn.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIContainer.h"
#include "QAXLinkNameServices.h"
#include "QAXSession.h"
#include "QAXSysAssert.h"

namespace {

using kelvory::test::KelvoryLoaded;
using kelvory::test::LibraryFunction;
using kelvory::test::LinkNameOf;
using kelvory::test::NewLinkedItem;
using kelvory::test::QueryByName;
using qax::links::Octets;

using LinkNameFn = HRESULT(QAXICatalogDescription&, _SEQUENCE_octet&);

class QAXCatalogProtectedServicesTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXSysCheckLog::Clear();
    KelvoryLoaded::SetUp();
    _entry = kelvory::test::RegisterLinkedDescriptions();
    _get = LibraryFunction<LinkNameFn>(
        "_ZN27QAXCatalogProtectedServices14GetSeqFromDescER22QAXICatalogDescriptionR15_SEQUENCE_"
        "octet");
    _set = LibraryFunction<LinkNameFn>(
        "_ZN27QAXCatalogProtectedServices12SetSeqOfDescER22QAXICatalogDescriptionR15_SEQUENCE_"
        "octet");
    ASSERT_EQ(QAXDocumentServices::New("catalog", _doc), S_OK);
    QAXIContainer* compound = _doc->GetCompoundContainer();
    ASSERT_TRUE(compound);
    // The result code is not looked at: the pointer starts null, so a failed search shows up in
    // the assertion on _container.
    void* found = nullptr;
    compound->FindMember("catalogContainer", IID_QAXBaseUnknown, &found);
    // The member found has its own reference, which TearDown gives back, so the compound container
    // can go now.
    compound->Release();
    _container = static_cast<QAXBaseUnknown*>(found);
    ASSERT_TRUE(_container);
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when there may be no container. The
    // reference goes before the session is reset, and the registration is dropped after it.
    if (_container)
      _container->Release();
    QAXSession::ResetForTests();
    _entry.reset();
    KelvoryLoaded::TearDown();
  }

  // The item as a description, one reference.
  static QAXICatalogDescription* AsDescription(QAXISpecObject* iItem) {
    return QueryByName<QAXICatalogDescription>(iItem, "QAXICatalogDescription");
  }

  std::unique_ptr<QAXFillDictionary> _entry;
  LinkNameFn* _get = nullptr;
  LinkNameFn* _set = nullptr;
  QAXDocument* _doc = nullptr;
  QAXBaseUnknown* _container = nullptr;
};

TEST_F(QAXCatalogProtectedServicesTest, ReadsAndWritesTheLinkNameOfExternalObject) {
  ASSERT_TRUE(_get && _set);
  const _SEQUENCE_octet first = Octets("first link");
  QAXISpecObject* item = NewLinkedItem(_container, "item", first);
  ASSERT_TRUE(item);
  QAXICatalogDescription* description = AsDescription(item);
  ASSERT_TRUE(description);

  // Starting from other bytes shows that the getter replaces the content and does not append to
  // it.
  _SEQUENCE_octet read = Octets("stale");
  EXPECT_EQ(_get(*description, read), S_OK);
  EXPECT_EQ(read, first);

  _SEQUENCE_octet second = Octets("second link");
  EXPECT_EQ(_set(*description, second), S_OK);
  // The new value is read with the test helper first, so a setter and getter that merely agree
  // with each other are not enough to pass.
  EXPECT_EQ(LinkNameOf(item), second);
  EXPECT_EQ(_get(*description, read), S_OK);
  EXPECT_EQ(read, second);
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);

  description->Release();
  item->Release();
}

// An empty link is a success with an empty sequence, unlike a missing attribute, which is a
// failure that leaves the output as it was.
TEST_F(QAXCatalogProtectedServicesTest, AnUnvaluatedLinkReadsEmpty) {
  ASSERT_TRUE(_get);
  QAXISpecObject* item = NewLinkedItem(_container, "unlinked", _SEQUENCE_octet());
  ASSERT_TRUE(item);
  QAXICatalogDescription* description = AsDescription(item);
  ASSERT_TRUE(description);
  _SEQUENCE_octet read = Octets("stale");
  EXPECT_EQ(_get(*description, read), S_OK);
  EXPECT_TRUE(read.IsEmpty());
  description->Release();
  item->Release();
}

TEST_F(QAXCatalogProtectedServicesTest, ADescriptionWithoutExternalObjectIsReported) {
  ASSERT_TRUE(_get && _set);
  QAXISpecObject* item = NewLinkedItem(_container, "bare", _SEQUENCE_octet(), false);
  ASSERT_TRUE(item);
  QAXICatalogDescription* description = AsDescription(item);
  ASSERT_TRUE(description);

  _SEQUENCE_octet read = Octets("kept");
  EXPECT_EQ(_get(*description, read), E_FAIL);
  EXPECT_EQ(read, Octets("kept"));
  _SEQUENCE_octet written = Octets("refused");
  EXPECT_EQ(_set(*description, written), E_FAIL);
  // One refused read and one refused write log one entry each. The count is asserted because the
  // next lines index entries 0 and 1.
  ASSERT_EQ(QAXSysCheckLog::Count(), 2);
  EXPECT_EQ(QAXSysCheckLog::Entries()[0].text, "ExpressionCheck:pAttrKey != NULL");
  EXPECT_EQ(QAXSysCheckLog::Entries()[1].text, "ExpressionCheck:pAttrKey != NULL");

  // A description that is no feature has no attributes at all.
  auto handle =
      kelvory::test::MakeDouble<QAXICatalogDescription_var, kelvory::test::DescriptionDouble>(
          "free");
  EXPECT_EQ(_get(*handle, read), E_FAIL);
  EXPECT_EQ(read, Octets("kept"));

  description->Release();
  item->Release();
}

} // namespace

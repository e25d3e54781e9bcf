// The design-table cache: its registration, Init and Terminate, and entries found by source path.
#include "DTCacheFixture.h"

using namespace kelvory::test;
using namespace kelvory::test::dtcache;

namespace {

// Takes the design-table cache through its life and watches which entries it serves. Constructing
// a cache registers it, Init ties it to a document whose container holds the copied tables, and
// Terminate or the destructor ends both. The static CacheDT and the fixture's ItemOf name no
// cache, so their outcome depends on the one registered at that moment. An empty source path marks
// an entry made outside the cache, and CopiesIn gives the number of copies, or -1 once the
// container is gone.
const char* kBolts = "PartNumber;PartName;Size\n"
                     "B-10;bolt10;10\n"
                     "B-12;bolt12;12\n";

TEST_F(DTCacheTest, WithoutCacheEveryRequestGetsAFreshEntry) {
  QAXIDesignTable_var table = Table(Write(kBolts));
  ASSERT_TRUE(!!table);
  // With no cache registered this call has nowhere to put a copy and must simply return.
  QAXPevDTCache::CacheDT(*table);
  Item first = ItemOf(*table);
  Item second = ItemOf(*table);
  EXPECT_NE(first.get(), second.get());
  EXPECT_TRUE(first->GetSourceFilePath().IsEmpty());
  EXPECT_EQ(first->GetPartNumberColNum(), 1);
  EXPECT_EQ(first->GetPartNameColNum(), 2);
  EXPECT_EQ(first->GetResolveDescrColNum(), -1);
  EXPECT_EQ(first->GetNameDescrColNum(), -1);
}

TEST_F(DTCacheTest, RegisteredButNotInitialisedServesNothing) {
  QAXPevDTCache cache;
  EXPECT_FALSE(cache.IsValid());
  QAXIDesignTable_var table = Table(Write(kBolts));
  // Registration alone is not enough: before Init the entry is made fresh from the table, with no
  // source path but with correct column numbers.
  Item item = ItemOf(*table);
  EXPECT_TRUE(item->GetSourceFilePath().IsEmpty());
  EXPECT_EQ(item->GetPartNumberColNum(), 1);
}

TEST_F(DTCacheTest, SameSourceFileSharesOneEntryAndOneCopy) {
  QAXDocument* doc = NewDocument();
  QAXPevDTCache cache;
  ASSERT_EQ(cache.Init(*doc), S_OK);
  EXPECT_TRUE(cache.IsValid());
  EXPECT_EQ(CopiesIn(doc), 0);

  const std::string path = Write(kBolts);
  QAXIDesignTable_var one = Table(path);
  QAXIDesignTable_var two = Table(path);
  QAXPevDTCache::CacheDT(*one);
  // CacheDT makes the copy ahead of any request. The two requests below add none, because both
  // tables come from the same path.
  EXPECT_EQ(CopiesIn(doc), 1);
  Item first = ItemOf(*one);
  Item second = ItemOf(*two);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->GetSourceFilePath().ToUTF8(), path);
  EXPECT_EQ(CopiesIn(doc), 1);

  QAXIDesignTable_var other = Table(Write("Name;PartNumber\nx;1\n", "other.txt"));
  Item third = ItemOf(*other);
  EXPECT_NE(third.get(), first.get());
  EXPECT_EQ(third->GetPartNumberColNum(), 2);
  EXPECT_EQ(third->GetNameDescrColNum(), 1);
  EXPECT_EQ(CopiesIn(doc), 2);
}

TEST_F(DTCacheTest, TableWithoutSheetGetsAFreshEntryEveryTime) {
  QAXDocument* doc = NewDocument();
  QAXPevDTCache cache;
  ASSERT_EQ(cache.Init(*doc), S_OK);
  // A table without a sheet offers no source path to serve as the key, so even an initialised
  // cache cannot share its entry.
  SheetlessTable table({"Name", "PartNumber"});
  Item first = ItemOf(table);
  Item second = ItemOf(table);
  EXPECT_NE(first.get(), second.get());
  EXPECT_TRUE(first->GetSourceFilePath().IsEmpty());
  EXPECT_EQ(first->GetPartNumberColNum(), 2);
  EXPECT_EQ(CopiesIn(doc), 0);
}

TEST_F(DTCacheTest, CachedNumbersStayAsFirstComputedUntilTerminate) {
  QAXDocument* doc = NewDocument();
  const std::string path = Write(kBolts);
  {
    QAXPevDTCache cache;
    ASSERT_EQ(cache.Init(*doc), S_OK);
    QAXIDesignTable_var table = Table(path);
    EXPECT_EQ(ItemOf(*table)->GetNameDescrColNum(), -1);
    // The new header puts Name in column 1 and PartNumber in column 3. The entry found by path
    // still answers -1 and 1 from the first reading, until Terminate drops it.
    WriteFile(path, "Name;Size;PartNumber\nb;10;B-10\n");
    QAXIDesignTable_var again = Table(path);
    Item item = ItemOf(*again);
    EXPECT_EQ(item->GetPartNumberColNum(), 1);
    EXPECT_EQ(item->GetNameDescrColNum(), -1);
    cache.Terminate();
    EXPECT_EQ(CopiesIn(doc), -1) << "the container and its copies are gone";
    Item fresh = ItemOf(*again);
    EXPECT_TRUE(fresh->GetSourceFilePath().IsEmpty());
    EXPECT_EQ(fresh->GetPartNumberColNum(), 3);
    EXPECT_EQ(fresh->GetNameDescrColNum(), 1);
  }
}

TEST_F(DTCacheTest, SecondCacheIsRefusedAndTheFirstStaysRegistered) {
  QAXDocument* doc = NewDocument();
  QAXPevDTCache first;
  ASSERT_EQ(first.Init(*doc), S_OK);
  {
    // The refused cache is destroyed at the end of this block, and that must leave the
    // registration of the first one alone.
    QAXPevDTCache second;
    EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:_pCache == NULL"));
    QAXDocument* other = NewDocument();
    EXPECT_EQ(second.Init(*other), E_FAIL);
    EXPECT_FALSE(second.IsValid());
  }
  QAXIDesignTable_var table = Table(Write(kBolts));
  EXPECT_FALSE(ItemOf(*table)->GetSourceFilePath().IsEmpty()) << "the first still serves";
}

TEST_F(DTCacheTest, InitTwiceFailsAndChangesNothing) {
  QAXDocument* doc = NewDocument();
  QAXPevDTCache cache;
  ASSERT_EQ(cache.Init(*doc), S_OK);
  QAXIDesignTable_var table = Table(Write(kBolts));
  QAXPevDTCache::CacheDT(*table);
  // Emptied here so that the message found below can only come from the second Init.
  QAXSysCheckLog::Clear();
  EXPECT_EQ(cache.Init(*doc), E_FAIL);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:! _IsInitialized"));
  EXPECT_TRUE(cache.IsValid());
  EXPECT_EQ(CopiesIn(doc), 1);
}

TEST_F(DTCacheTest, AfterTerminateANewCacheMayRegister) {
  QAXDocument* doc = NewDocument();
  const std::string path = Write(kBolts);
  QAXIDesignTable_var table = Table(path);
  {
    QAXPevDTCache cache;
    ASSERT_EQ(cache.Init(*doc), S_OK);
    QAXPevDTCache::CacheDT(*table);
    cache.Terminate();
    EXPECT_FALSE(cache.IsValid());
    // The terminated object still exists, but a request must not bring its container back.
    QAXPevDTCache::CacheDT(*table);
    EXPECT_EQ(CopiesIn(doc), -1);
    // The old cache is still in scope, so Terminate itself, not the destructor, has to free the
    // registration for this one.
    QAXPevDTCache next;
    EXPECT_EQ(next.Init(*doc), S_OK);
    EXPECT_EQ(ItemOf(*table)->GetSourceFilePath().ToUTF8(), path);
    EXPECT_EQ(CopiesIn(doc), 1);
  }
}

TEST_F(DTCacheTest, DestroyingAnInitialisedCacheEndsIt) {
  QAXDocument* doc = NewDocument();
  QAXIDesignTable_var table = Table(Write(kBolts));
  {
    QAXPevDTCache cache;
    ASSERT_EQ(cache.Init(*doc), S_OK);
    QAXPevDTCache::CacheDT(*table);
  }
  EXPECT_EQ(CopiesIn(doc), -1);
  EXPECT_TRUE(ItemOf(*table)->GetSourceFilePath().IsEmpty());
  // This constructor would log the failed check if the destroyed cache were still registered.
  QAXPevDTCache next;
  EXPECT_FALSE(QAXSysCheckLog::Contains("ExpressionCheck:_pCache == NULL"));
}

} // namespace

// Cache entries: the column numbers found in the column names, the guard on numbers never
// computed, the hash key, and the row of a part number.
#include "DTCacheFixture.h"

using namespace kelvory::test;
using namespace kelvory::test::dtcache;

namespace {

// Builds cache entries straight from design tables and checks what they derive: column positions
// from the header names, a hash and comparison on the path, and the row of a part number. An entry
// made with new has no column numbers until FindKWNameColNum has run on a table, whereas ItemOf
// hands back entries ready to be asked. Row lookups are given the table again, so they can follow
// a file that was rewritten in the meantime.
TEST_F(DTCacheTest, ColumnNumbersFromTheColumnNames) {
  struct Row {
    std::initializer_list<const char*> names;
    int partNumber, partName, resolve, name;
  };
  // Columns count from 1 and -1 means no such column. The first of two equal names wins, so Size,
  // PartNumber, PartNumber gives 2; case must match, so partnumber gives -1.
  const Row rows[] = {
      {{"PartNumber", "PartName", "QAXCatalog_ResolveDescription", "Name"}, 1, 2, 3, 4},
      {{"Size", "PartNumber", "PartNumber"}, 2, -1, -1, -1},
      {{"Name", "Size", "PartName", "Name"}, -1, 3, -1, 1},
      {{"partnumber", "PARTNAME", "name"}, -1, -1, -1, -1},
      {{}, -1, -1, -1, -1},
  };
  for (const Row& row : rows) {
    SheetlessTable table(row.names);
    Item item = ItemOf(table);
    const std::string at = ::testing::PrintToString(std::vector<const char*>(row.names));
    EXPECT_EQ(item->GetPartNumberColNum(), row.partNumber) << at;
    EXPECT_EQ(item->GetPartNameColNum(), row.partName) << at;
    EXPECT_EQ(item->GetResolveDescrColNum(), row.resolve) << at;
    EXPECT_EQ(item->GetNameDescrColNum(), row.name) << at;
  }
}

TEST_F(DTCacheTest, NumbersReadBeforeTheyAreComputedAreFatal) {
  SheetlessTable table({"PartNumber"});
  // The constructor alone computes nothing. The guard tests for -2, a mark kept apart from -1,
  // which stands for a column that was looked for and is absent.
  Item item(new QAXPevDTCacheItem(QAXUnicodeString("t.txt"), table));
  try {
    item->GetPartNumberColNum();
    FAIL() << "no fatal error";
  } catch (const QAXFatalErrorException& e) {
    EXPECT_EQ(e.text, "AssertionFailed:_PartNumberColNum != -2");
  }
  EXPECT_THROW(item->GetNameDescrColNum(), QAXFatalErrorException);
  item->FindKWNameColNum(table);
  EXPECT_EQ(item->GetPartNumberColNum(), 1);
}

TEST_F(DTCacheTest, EntriesCompareWithABarePathOnlyWhileItIsTheProbe) {
  SheetlessTable table({});
  Item item(new QAXPevDTCacheItem(QAXUnicodeString("a/t.txt"), table));
  Item same(new QAXPevDTCacheItem(QAXUnicodeString("a/t.txt"), table));
  Item other(new QAXPevDTCacheItem(QAXUnicodeString("a/T.txt"), table));
  EXPECT_EQ(QAXPevDTCacheItem::SimpleCompareOnPath(item.get(), same.get()), 1);
  EXPECT_EQ(QAXPevDTCacheItem::SimpleCompareOnPath(item.get(), other.get()), 0);
  const QAXUnicodeString probe("a/t.txt");
  // The registered address lets the comparison and the hash take a bare path in place of an entry.
  // It is static state, so it has to be reset before probe goes out of scope.
  QAXPevDTCacheItem::SetPathCriteriaAddr(&probe);
  EXPECT_EQ(
      QAXPevDTCacheItem::SimpleCompareOnPath(item.get(), const_cast<QAXUnicodeString*>(&probe)), 1);
  EXPECT_EQ(QAXPevDTCacheItem::SimpleHashOnPath(const_cast<QAXUnicodeString*>(&probe)),
            QAXPevDTCacheItem::SimpleHashOnPath(item.get()));
  QAXPevDTCacheItem::SetPathCriteriaAddr(nullptr);
  EXPECT_THROW(QAXPevDTCacheItem::SimpleHashOnPath(nullptr), QAXFatalErrorException);
}

TEST_F(DTCacheTest, RowOfAPartNumberIsTheFirstExactMatch) {
  const std::string path = Write("Size;PartNumber\n"
                                 "10;B-10\n"
                                 "12;B-12\n"
                                 "14;B-10\n"
                                 "16;b-16\n");
  QAXIDesignTable_var table = Table(path);
  Item item = ItemOf(*table);
  struct Row {
    const char* partNumber;
    int row;
  };
  // The header is row 1, so the first data line is row 2. B-10 stands on rows 2 and 4 and gives 2;
  // 0 means no match, as for the mere prefix B-1.
  const Row rows[] = {{"B-10", 2}, {"B-12", 3}, {"b-16", 5}, {"B-16", 0}, {"", 0}, {"B-1", 0}};
  for (const Row& row : rows)
    EXPECT_EQ(item->FindPartNumberRow(*table, QAXUnicodeString(row.partNumber)), row.row)
        << row.partNumber;
}

TEST_F(DTCacheTest, RowMapFollowsTheFile) {
  const std::string path = Write("PartNumber;Size\nB-10;10\nB-12;12\n");
  QAXIDesignTable_var table = Table(path);
  Item item = ItemOf(*table);
  EXPECT_EQ(item->FindPartNumberRow(*table, "B-12"), 3);
  // B-12 moves from row 3 to row 2, so rows remembered from the first lookup would now be wrong.
  WriteFile(path, "PartNumber;Size\nB-12;12\nB-14;14\nB-10;10\n");
  EXPECT_EQ(item->FindPartNumberRow(*table, "B-12"), 2);
  EXPECT_EQ(item->FindPartNumberRow(*table, "B-10"), 4);
  EXPECT_EQ(item->FindPartNumberRow(*table, "B-14"), 3);
}

TEST_F(DTCacheTest, NoPartNumberColumnOrNoSheetFindsNoRow) {
  QAXIDesignTable_var table = Table(Write("Name;Size\nB-10;10\n"));
  EXPECT_EQ(ItemOf(*table)->FindPartNumberRow(*table, "B-10"), 0);
  SheetlessTable sheetless({"PartNumber"});
  EXPECT_EQ(ItemOf(sheetless)->FindPartNumberRow(sheetless, "B-10"), 0);
}

} // namespace

// The services of a resolved part document: its file name from a design-table cell or the part
// number, its publishers and its update.
#include "FamiliesFixture.h"
#include "PartDocumentKit.h"
#include "QAXPartModelEventLog.h"
#include "QAXICatalogResolvedDocument.h"
#include "QAXJomSettings.h"
#include "QAXListValQAXBaseUnknown_var.h"

namespace kelvory::test::families {
namespace {

// Exercises three services of a resolved part document: working out its file name, listing its
// publishers and bringing its parameters back to their table row. The interface is asked of a
// document, and the tests call its overloaded forms, the short ones and those that take a mode or
// a list of documents. Naming is checked by the text returned, updating by the parameter values
// and by the number of entries in the modeler's event log. That log and the settings object are
// shared between tests, so one is cleared before use and the other put back afterwards.
class ResolvedDocumentTest : public FamiliesTest {
protected:
  void TearDown() override {
    // One test switches this setting on. The settings object outlives the fixture, so it is
    // switched off here, where it also happens after a failed assertion.
    QAXJomSettings::GetJomSettings(1)->SetAuthorisezModificationOfPartNumber(0);
    FamiliesTest::TearDown();
  }

  Ref<QAXICatalogResolvedDocument> ResolvedOf(QAXDocument* iDocument) {
    return Ask<QAXICatalogResolvedDocument>(iDocument,
                                            LibraryIID("IID_QAXICatalogResolvedDocument"));
  }
};

TEST_F(ResolvedDocumentTest, TheFileNameComesFromTheCellOrFromTheNameWithBlanksMadeUnderscores) {
  // The second row has an empty PartName cell, which the case for row 2 and column 2 needs.
  QAXIDesignTable_var table = Table("Names", "PartNumber;PartName\nB-1;Bolt one\nB-2;\n");
  Ref<QAXICatalogResolvedDocument> resolved = ResolvedOf(_part);
  ASSERT_TRUE(resolved);
  // Without a table, or with column -1, the given name is used and its blanks are replaced: "Bolt
  // M 12" gives "Bolt_M_12". A cell is taken as it is, so "Bolt one" keeps its blank. An empty
  // cell fails and does not fall back on the given name "B-2".
  const struct {
    bool withTable;
    int row, column;
    const char* name;
    HRESULT result;
    const char* fileName;
  } cases[] = {
      {false, 1, 2, "Bolt M 12", S_OK, "Bolt_M_12.QAXPart"},
      {true, 1, -1, "Bolt M 12", S_OK, "Bolt_M_12.QAXPart"},
      {true, 1, 2, "ignored", S_OK, "Bolt one.QAXPart"},
      {true, 1, 1, "ignored", S_OK, "B-1.QAXPart"},
      {true, 2, 2, "B-2", E_FAIL, ""},
      {false, 1, 2, "", E_FAIL, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.column);
    QAXUnicodeString fileName;
    EXPECT_EQ(resolved->ComputeResolvedDocumentName(c.withTable ? table.operator->() : nullptr,
                                                    c.row, c.column, QAXUnicodeString(c.name),
                                                    fileName),
              c.result);
    if (SUCCEEDED(c.result)) {
      EXPECT_EQ(Text(fileName), c.fileName);
    }
  }
}

TEST_F(ResolvedDocumentTest, Mode0NamesTheDocumentAtOnceAndOtherModesNeedThePart) {
  QAXDocument* part = OtherPart("plain.QAXPart");
  Ref<QAXICatalogResolvedDocument> resolved = ResolvedOf(part);
  ASSERT_TRUE(resolved);
  // The message starts with text in it, so the empty result below shows that the call clears it.
  QAXUnicodeString fileName, message("left over");
  EXPECT_EQ(resolved->ComputeResolvedDocumentName(0, nullptr, nullptr, 1, -1,
                                                  QAXUnicodeString("Bolt M 12"), fileName, message),
            S_OK);
  EXPECT_EQ(Text(fileName), "Bolt M 12.QAXPart") << "no blank is replaced";
  EXPECT_EQ(Text(message), "");
  // Other modes name the part's product and need the part.
  EXPECT_EQ(resolved->ComputeResolvedDocumentName(2, nullptr, nullptr, 1, -1,
                                                  QAXUnicodeString("Bolt M 12"), fileName, message),
            S_OK);
  EXPECT_EQ(Text(fileName), "Bolt_M_12.QAXPart");
  QAXJomSettings::GetJomSettings(1)->SetAuthorisezModificationOfPartNumber(1);
  EXPECT_EQ(
      resolved->ComputeResolvedDocumentName(nullptr, 1, -1, QAXUnicodeString("B-1"), fileName),
      S_OK);
}

TEST_F(ResolvedDocumentTest, PublishersAreListedForTheCallerAndTheUpdateSucceeds) {
  QAXDocument* part = OtherPart("listed.QAXPart");
  Ref<QAXICatalogResolvedDocument> resolved = ResolvedOf(part);
  ASSERT_TRUE(resolved);
  QAXListValQAXBaseUnknown_var* publishers = nullptr;
  EXPECT_EQ(resolved->GetListOfParmPublishers(nullptr, publishers), S_OK);
  ASSERT_NE(publishers, nullptr);
  // The list is made for the caller, who has to delete it.
  delete publishers;
  QAXUnicodeString message("left over");
  EXPECT_EQ(resolved->UpdateResolvedDocument(message), S_OK);
  EXPECT_EQ(Text(message), "");
  QAXListPtrQAXDocument documents;
  documents.Append(part);
  // The list holds one document although the first argument is 2, so that argument is not the
  // length of the list.
  EXPECT_EQ(resolved->UpdateResolvedDocument(2, &documents, message), S_OK);
}

// The part's parameters are brought back to its table's row, its modeler told, in both forms.
TEST_F(ResolvedDocumentTest, TheUpdateReappliesTheRowOfEachDocumentGiven) {
  QAXDocument* parts[2] = {nullptr, nullptr};
  QAXIFepParm_var sizes[2];
  for (int i = 0; i < 2; ++i) {
    parts[i] = kelvory::test::NewPart({{"String", "PartNumber", ""}, {"Integer", "Size", ""}});
    QAXIDesignTable* table =
        kelvory::test::AddTable(parts[i], _dir, i ? "b.txt" : "a.txt", "PartNumber;Size\nB-1;10\n");
    ASSERT_NE(table, nullptr);
    // The update goes back to the current configuration, so a row has to be chosen first; row 1
    // holds the Size 10 expected later.
    ASSERT_EQ(table->SetCurrentConfiguration(1), S_OK);
    // Column 2 is Size. The call hands over a reference; the array entry takes its own, and the
    // first one is released.
    QAXIFepParm* size = table->GetAssociatedParameter(2);
    sizes[i] = size;
    size->Release();
    table->Release();
    // Puts the parameter out of step with its row, 99 against 10, so that the update has something
    // to do.
    ASSERT_EQ(sizes[i]->Valuate(99), S_OK);
  }
  // Setting up the parts may already have made entries; the counts below have to start from 0.
  QAXPartModelEventLog::Clear();
  Ref<QAXICatalogResolvedDocument> resolved = ResolvedOf(parts[0]);
  QAXUnicodeString message;
  EXPECT_EQ(resolved->UpdateResolvedDocument(message), S_OK);
  EXPECT_EQ(sizes[0]->ValueAsInteger(), 10);
  EXPECT_EQ(sizes[1]->ValueAsInteger(), 99) << "the first form updates its own document";
  EXPECT_EQ(QAXPartModelEventLog::GetEntries().size(), 1u);
  QAXListPtrQAXDocument documents;
  documents.Append(parts[0]);
  documents.Append(parts[1]);
  // The first part already stands at 10 and adds no entry. The second goes from 99 to 10 and adds
  // one, which brings the log from 1 to 2.
  EXPECT_EQ(resolved->UpdateResolvedDocument(2, &documents, message), S_OK);
  EXPECT_EQ(sizes[1]->ValueAsInteger(), 10);
  EXPECT_EQ(QAXPartModelEventLog::GetEntries().size(), 2u) << "an up-to-date part is left";
}

} // namespace
} // namespace kelvory::test::families

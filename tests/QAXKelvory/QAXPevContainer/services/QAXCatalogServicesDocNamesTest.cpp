// Names of documents for the user and for a new description, from document identifiers.
#include <gtest/gtest.h>

#include <string>

#include "CatalogServicesCalls.h"
#include "QAXDocId.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::services;

class QAXCatalogServicesDocNamesTest : public CatalogServicesTest {
protected:
  // An identifier with one reference held by the handle.
  QAXIDocId_var Id(const char* iEnvironment, const std::string& iIdentifier) {
    auto* made = new QAXDocId(iEnvironment, "QAXPart", QAXUnicodeString(iIdentifier.c_str()));
    QAXIDocId_var id(static_cast<QAXIDocId*>(made));
    // The handle has already taken a reference of its own; the one from new must go here or the
    // identifier would never be freed.
    made->Release();
    return id;
  }
};

TEST_F(QAXCatalogServicesDocNamesTest, DisplayNameByEnvironment) {
  DocNameFn* name = LibraryFunction<DocNameFn>(kDocName);
  DocNameByTextsFn* byTexts = LibraryFunction<DocNameByTextsFn>(kDocNameByTexts);
  // Both functions are looked up in the library by name, so the test stops here if either is
  // missing instead of calling through a null pointer.
  ASSERT_TRUE(name && byTexts);
  const std::string path = _dir.File("Bolt M8.CATPart");
  QAXUnicodeString text("stale");
  EXPECT_EQ(name(Id("File", path), text), S_OK);
  EXPECT_EQ(text.ToUTF8(), path) << "a file shows its printable path";
  EXPECT_EQ(name(Id("ORVANE5", "PN-0042"), text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "PN-0042") << "elsewhere the environment's display name";
  // Both failures, a null identifier and an unknown environment, must leave the caller's text as
  // it was.
  text = "kept";
  EXPECT_EQ(name(nullptr, text), E_FAIL);
  EXPECT_EQ(name(Id("Nowhere", "x"), text), E_FAIL);
  EXPECT_EQ(text.ToUTF8(), "kept");

  // The form by texts must answer the same as the one by identifier, here with an empty storage
  // text.
  QAXUnicodeString environment("File"), storage(""), identifier(path.c_str());
  EXPECT_EQ(byTexts(environment, storage, identifier, text), S_OK);
  EXPECT_EQ(text.ToUTF8(), path);
  QAXUnicodeString vault("ORVANE5"), number("PN-0042"), none;
  EXPECT_EQ(byTexts(vault, none, number, text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "PN-0042");
  QAXUnicodeString nowhere("Nowhere");
  EXPECT_EQ(byTexts(nowhere, storage, identifier, text), E_FAIL);
}

TEST_F(QAXCatalogServicesDocNamesTest, DescriptionNameFromADocument) {
  DescNameFromDocFn* name = LibraryFunction<DescNameFromDocFn>(kDescNameFromDoc);
  ASSERT_NE(name, nullptr);
  QAXUnicodeString text;
  // The temporary handle lives to the end of the full expression, so the identifier outlasts the
  // call that gets it by reference.
  EXPECT_EQ(name(*Id("File", _dir.File("Bolt M8.CATPart")), text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "Bolt M8") << "the short name without its extension";
  // S_FALSE still passes SUCCEEDED, and the text is valid: with no extension to remove, the whole
  // short name is given. Callers that compare with S_OK would miss it.
  EXPECT_EQ(name(*Id("File", _dir.File("Washer")), text), S_FALSE)
      << "the answer of the extension search, which found none";
  EXPECT_EQ(text.ToUTF8(), "Washer");
  // Has to come before the next call, whose unknown environment logs a failed check.
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
  EXPECT_EQ(name(*Id("Nowhere", "x"), text), E_FAIL);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:SUCCEEDED(hr) && pDocEnv != NULL"));
}

} // namespace

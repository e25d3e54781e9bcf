// The default values of the families of a chapter and the resolved-components directory.
#include <gtest/gtest.h>

#include "KelvoryCatalogFixture.h"
#include "QAXJomSettings.h"
#include "QAXListValQAXICatalogDescription_var.h"

namespace kelvory::test::families {
namespace {

using DefaultsFn = HRESULT(QAXICatalogChapter*&, QAXListValQAXICatalogDescription_var*&);
using PathFn = HRESULT(QAXUnicodeString&);

// Looks up two static functions of the library by their mangled names and calls them through plain
// function pointers. The first test hands over a caller's list and checks which list comes back
// and who owns it, then repeats the call with chapters that must be refused. The second sets the
// process-wide settings object and reads the path back, so it has to put those settings right
// again before it ends.
class QAXCatalogProtectedQueriesTest : public CatalogTest {};

TEST_F(QAXCatalogProtectedQueriesTest, DefaultValuesOfFamiliesOnlyForAnEndChapter) {
  auto* defaults = LibraryFunction<DefaultsFn>(
      "_ZN27QAXCatalogProtectedServices33GetListOfDefaultValuesForFamiliesERP18QAXICatalogChapterR"
      "P36QAXListValQAXICatalogDescription_var");
  ASSERT_TRUE(defaults);
  Ref<QAXICatalogChapter> intermediate = NewChapter("Intermediate", 0);
  Ref<QAXICatalogChapter> end = NewChapter("End", 1);
  ASSERT_TRUE(intermediate && end);

  // A list the caller gave is emptied but stays the caller's.
  QAXListValQAXICatalogDescription_var mine;
  mine.Append(QAXICatalogDescription_var());
  QAXListValQAXICatalogDescription_var* list = &mine;
  // The function takes the chapter as a reference to a raw pointer, so a named pointer is needed;
  // the Ref keeps the ownership.
  QAXICatalogChapter* chapter = end.get();
  ASSERT_EQ(defaults(chapter, list), S_OK);
  ASSERT_TRUE(list);
  EXPECT_NE(list, &mine);
  EXPECT_EQ(mine.Size(), 0);
  delete list;

  struct Case {
    QAXICatalogChapter* chapter;
  };
  for (const Case& test : {Case{intermediate.get()}, Case{nullptr}}) {
    // The call before left another pointer in the variable, so it is pointed at the caller's list
    // again; otherwise a null left by the first row would hide what the second does.
    list = &mine;
    chapter = test.chapter;
    EXPECT_EQ(defaults(chapter, list), E_FAIL);
    EXPECT_EQ(list, nullptr);
  }
}

TEST_F(QAXCatalogProtectedQueriesTest, ResolvedComponentsPathOnlyWhenOneIsSet) {
  auto* path = LibraryFunction<PathFn>(
      "_ZN27QAXCatalogProtectedServices25GetResolvedComponentsPathER16QAXUnicodeString");
  ASSERT_TRUE(path);
  struct Case {
    const char* set;
    HRESULT result;
  };
  for (const Case& test : {Case{"resolved", S_OK}, Case{"", E_FAIL}}) {
    QAXJomSettings::GetJomSettings()->SetResolvedComponentsPath(QAXUnicodeString(test.set));
    // With the path set to "", the call fails and must still replace "stale" with an empty text.
    QAXUnicodeString text("stale");
    EXPECT_EQ(path(text), test.result) << test.set;
    EXPECT_EQ(text.ToUTF8(), test.set);
  }
  QAXJomSettings::ReloadForTests();
  // The flag outlives this test, so the check below is an EXPECT: a failure still reaches the line
  // that clears it.
  QAXJomSettings::SetUnavailableForTests(true);
  QAXUnicodeString text;
  EXPECT_EQ(path(text), E_FAIL);
  QAXJomSettings::SetUnavailableForTests(false);
}

} // namespace
} // namespace kelvory::test::families

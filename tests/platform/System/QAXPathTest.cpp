/*
 * Tests joining, splitting and comparing paths, and checking or repairing file names. The tables
 * of rows run one input through several related functions, so their answers are also held against
 * each other. Both slash and backslash count as separators in the path functions, apart from the
 * one that takes a native path as it is. Many outputs start with a marker value, which shows that
 * a failing call leaves them alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "KelvoryTestSupport.h"
#include "QAXNamingFilter.h"
#include "QAXPath.h"

using kelvory::test::TempDir;
using kelvory::test::WriteFile;

namespace {
std::string S(const QAXUnicodeString& u) {
  return u.ToUTF8();
}
} // namespace

TEST(QAXPath, MakePathJoinsWithOneSeparator) {
  struct Row {
    const char* dir;
    const char* file;
    const char* expected;
  } rows[] = {
      {"a", "b.txt", "a/b.txt"}, {"a/", "b", "a/b"}, {"a\\", "b", "a/b"},
      {"a//", "/b", "a/b"},      {"", "b", "b"},     {"/", "b", "/b"},
      {"a", "", "a/"},
  };
  for (const auto& r : rows) {
    QAXUnicodeString out("untouched");
    EXPECT_EQ(QAXMakePath(r.dir, r.file, out), S_OK) << r.dir;
    EXPECT_EQ(S(out), r.expected) << r.dir << " + " << r.file;
  }
  QAXUnicodeString io("dir");
  // With two arguments the first is both the directory and the result.
  EXPECT_EQ(QAXMakePath(io, "f"), S_OK);
  EXPECT_EQ(S(io), "dir/f");
  QAXUnicodeString out("untouched");
  // The joined path would have 4000 + 1 + 100 = 4101 characters, which is too long; the output
  // must keep its old text.
  EXPECT_EQ(QAXMakePath(std::string(4000, 'd').c_str(), std::string(100, 'f').c_str(), out),
            E_FAIL);
  EXPECT_EQ(S(out), "untouched");
}

TEST(QAXPath, SplitPathAndGetPath) {
  struct Row {
    const char* path;
    const char* dir;
    const char* dirEx;
    const char* file;
  } rows[] = {
      {"a/b/c.txt", "a/b", "a/b/", "c.txt"},
      {"C:\\parts\\Bolt.QAXPart", "C:\\parts", "C:\\parts\\", "Bolt.QAXPart"},
      {"mixed\\dir/f", "mixed\\dir", "mixed\\dir/", "f"},
      {"file", "", "", "file"},
      {"/top", "/", "/", "top"},
      {"a/", "a", "a/", ""},
  };
  for (const auto& r : rows) {
    QAXUnicodeString dir, file, dirEx, fileEx;
    EXPECT_EQ(QAXSplitPath(r.path, dir, file), S_OK);
    // This form keeps the closing separator just as it was written, so directory plus file gives
    // back the path. GetPath answers the same directory part.
    EXPECT_EQ(QAXSplitPathEx(r.path, dirEx, fileEx), S_OK);
    EXPECT_EQ(S(dir), r.dir) << r.path;
    EXPECT_EQ(S(dirEx), r.dirEx) << r.path;
    EXPECT_EQ(S(file), r.file) << r.path;
    EXPECT_EQ(S(fileEx), r.file) << r.path;
    EXPECT_EQ(S(GetPath(r.path)), r.dirEx) << r.path;
  }
  QAXUnicodeString dir("d"), file("f");
  std::string longName = "icons/" + std::string(256, 'n') + ".bmp";
  EXPECT_EQ(QAXSplitPath(longName.c_str(), dir, file), E_FAIL);
  EXPECT_EQ(S(dir), "d");
  EXPECT_EQ(S(file), "f");
  std::string deep;
  // 500 pieces of 9 characters make a directory of 4500, too long although each name in it is
  // short.
  for (int i = 0; i < 500; ++i)
    deep += "abcdefgh/";
  EXPECT_EQ(QAXSplitPath(deep.c_str(), dir, file), E_FAIL);
  // A single name may have 255 characters but not 256, as the refused file name above has.
  EXPECT_EQ(QAXSplitPath((std::string(255, 'n') + "/x").c_str(), dir, file), S_OK);
}

TEST(QAXPath, ExistenceRealPathAndRegularFiles) {
  TempDir dir;
  WriteFile(dir.File("f.txt"), "x");
  std::filesystem::create_directory(dir.Path() / "sub");
  ASSERT_EQ(::symlink(dir.File("f.txt").c_str(), dir.File("sub/ln").c_str()), 0);
  std::string back = dir.Path().string() + "\\sub\\ln";
  EXPECT_EQ(ExistUnicodeName(back.c_str()), 1);
  EXPECT_EQ(QAXIsRegularFile(back.c_str()), 1);
  EXPECT_EQ(QAXIsRegularFile(dir.File("sub").c_str()), 0);
  EXPECT_EQ(ExistUnicodeName(dir.File("sub").c_str()), 1);
  EXPECT_EQ(ExistUnicodeName(dir.File("none").c_str()), 0);
  // Asked by native path: the same answers, "\\" already turned.
  for (const std::string& path : {back, dir.File("sub"), dir.File("none"), std::string()})
    EXPECT_EQ(ExistNativeName(QAXNativePath(path.c_str())), ExistUnicodeName(path.c_str())) << path;
  EXPECT_EQ(ExistNativeName(back), 0) << "no separator is turned";
  QAXUnicodeString real("untouched");
  ASSERT_EQ(QAXGetRealPath(back.c_str(), real), S_OK);
  // The expected path is made canonical too, because the temporary directory may itself be reached
  // through a symbolic link.
  EXPECT_EQ(S(real), std::filesystem::canonical(dir.File("f.txt")).string());
  real = "untouched";
  EXPECT_EQ(QAXGetRealPath(dir.File("none").c_str(), real), E_FAIL);
  EXPECT_EQ(S(real), "untouched");
}

TEST(QAXPath, TheSameFileWhateverItsNames) {
  TempDir dir;
  WriteFile(dir.File("f.txt"), "x");
  WriteFile(dir.File("other.txt"), "x");
  std::filesystem::create_directory(dir.Path() / "sub");
  ASSERT_EQ(::symlink(dir.File("f.txt").c_str(), dir.File("sub/ln").c_str()), 0);
  // A hard link has a real path of its own, so comparing resolved paths would call it another
  // file; the files themselves must be compared.
  ASSERT_EQ(::link(dir.File("f.txt").c_str(), dir.File("hard.txt").c_str()), 0);
  const std::string f = dir.File("f.txt");
  struct Row {
    std::string other;
    int same;
  } rows[] = {
      {f, 1},
      {dir.Path().string() + "/./sub/../f.txt", 1},
      {dir.Path().string() + "\\sub\\ln", 1},
      {dir.File("hard.txt"), 1},
      {dir.File("other.txt"), 0},
      {dir.File("none.txt"), 0},
      {"", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.other);
    EXPECT_EQ(QAXIsSameFile(f.c_str(), r.other.c_str()), r.same);
    EXPECT_EQ(QAXIsSameFile(r.other.c_str(), f.c_str()), r.same);
  }
  // A missing file is not the same as anything, not even under the identical path.
  EXPECT_EQ(QAXIsSameFile(dir.File("none.txt").c_str(), dir.File("none.txt").c_str()), 0);
}

TEST(QAXPath, ExtensionsAndNames) {
  struct Row {
    const char* name;
    HRESULT hr;
    int dot;
    const char* ext;
    const char* rem;
    const char* bare;
  } rows[] = {
      {"Bolt.QAXPart", S_OK, 4, "QAXPart", "Bolt", "Bolt"},
      {"dir.v2/Bolt.a.QAXPart", S_OK, 13, "QAXPart", "dir.v2/Bolt.a", "Bolt.a"},
      {"dir.v2\\Bolt", S_FALSE, -1, "", "dir.v2\\Bolt", "Bolt"},
      {"noext", S_FALSE, -1, "", "noext", "noext"},
      {".hidden", S_OK, 0, "hidden", "", ""},
  };
  for (const auto& r : rows) {
    int dot = 99;
    QAXUnicodeString ext, rem, bare;
    EXPECT_EQ(GetFileNamePosExtAndRem(r.name, dot, ext, rem), r.hr) << r.name;
    EXPECT_EQ(dot, r.dot) << r.name;
    EXPECT_EQ(S(ext), r.ext) << r.name;
    EXPECT_EQ(S(rem), r.rem) << r.name;
    EXPECT_EQ(ExploseUnicodeName(r.name, bare), S_OK);
    EXPECT_EQ(S(bare), r.bare) << r.name;
  }
  QAXUnicodeString bare;
  EXPECT_EQ(ExploseUnicodeName("", bare), E_FAIL);
  QAXUnicodeString printable;
  EXPECT_EQ(QAXGetPrintablePath("C:\\a\tb\\c", printable), S_OK);
  // Backslashes become slashes, and the tab, which cannot be printed, becomes a question mark.
  EXPECT_EQ(S(printable), "C:/a?b/c");
  EXPECT_EQ(QAXGetPrintablePath("", printable), E_FAIL);
}

TEST(QAXPath, CheckFileNameAndTheDefaultFilter) {
  QAXNamingFilter* filter = QAXNamingFilter::LoadFilter("");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(QAXNamingFilter::LoadFilter("Other"), nullptr);
  // Built in steps because a plain literal would be read as ending at its NUL.
  std::u16string withNul = u"a";
  withNul += u'\0';
  withNul += u"b";
  struct Row {
    QAXUnicodeString name;
    bool accepted;
    const char* filtered;
  } rows[] = {
      {"Bolt M8.QAXPart", true, "Bolt M8.QAXPart"},
      {"caf\xC3\xA9", true, "caf\xC3\xA9"},
      {"", false, "_"},
      {".", false, "_"},
      {"..", false, "_"},
      {"a/b", false, "a_b"},
      {"a\\b", false, "a_b"},
      {"C:x", false, "C_x"},
      {"tab\there", false, "tab_here"},
      {QAXUnicodeString(withNul), false, "a_b"},
      {std::string(255, 'x').c_str(), true, nullptr},
      {std::string(256, 'x').c_str(), false, nullptr},
  };
  for (const auto& r : rows) {
    QAXUnicodeString out("untouched");
    EXPECT_EQ(CheckFileName(r.name, out), r.accepted ? S_OK : E_FAIL) << S(r.name);
    if (r.accepted) {
      EXPECT_EQ(out, r.name);
    }
    QAXUnicodeString changed;
    EXPECT_EQ(filter->ChangeName(r.name, changed), S_OK);
    if (r.filtered) {
      EXPECT_EQ(S(changed), r.filtered) << S(r.name);
    }
    QAXUnicodeString again;
    // Whatever the filter answers must itself be an acceptable name, for good and bad input alike.
    EXPECT_EQ(CheckFileName(changed, again), S_OK) << S(changed);
  }
  // The cut falls on a character boundary: 127 two-byte letters and one more would be 256.
  std::string letters;
  for (int i = 0; i < 128; ++i)
    letters += "\xC3\xA9";
  QAXUnicodeString cut;
  filter->ChangeName(letters.c_str(), cut);
  // 127 letters take 254 bytes. Filling all 255 would keep half of the next letter.
  EXPECT_EQ(cut.GetLengthInChar(), 127);
}

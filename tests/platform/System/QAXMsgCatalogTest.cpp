/*
 * Tests message catalogs: how their text is parsed, how parameters are filled in and where the
 * files are looked for. Each fixture test writes .msg files under two temporary resource roots,
 * then asks for messages through Build, which loads a catalog on first use. Catalogs are kept once
 * read, so the cache is reset whenever the search path or a file already read has changed.
 * Problems in a catalog show up as trace lines, which the fixture collects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "KelvoryTestSupport.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXMsg.h"
#include "QAXMsgCatalog.h"
#include "QAXResourcePath.h"
#include "QAXTrace.h"

using kelvory::test::TempDir;
using kelvory::test::WriteFile;

namespace {

// Points the resource path at two private directories and collects trace lines.
class MsgCatalogTest : public ::testing::Test {
protected:
  void SetUp() override {
    const char* old = std::getenv("QAXResourcePath");
    // Kept apart from the text so that a variable set to nothing can be told from one not set at
    // all; TearDown restores the first and unsets the second.
    _hadOld = old != nullptr;
    if (old)
      _old = old;
    std::filesystem::create_directories(_first.Path() / "msg");
    std::filesystem::create_directories(_second.Path() / "msg");
    // The order matters: the first root wins when both hold a catalog of the same name.
    std::string path = _first.Path().string() + "::" + _second.Path().string();
    setenv("QAXResourcePath", path.c_str(), 1);
    // Drops catalogs loaded by earlier tests, which would otherwise answer in place of the files
    // written here.
    QAXMsgCatalog::Reset();
    // The sink holds this fixture's address, so TearDown must remove it before the fixture is
    // destroyed. Lines traced under other names are ignored, which keeps the counts in the tests
    // exact.
    QAXTrace::SetSink([this](const char* iName, const char* iLine) {
      if (std::string(iName) == "QAXMsgCatalog")
        _trace.push_back(iLine);
    });
  }
  void TearDown() override {
    QAXTrace::SetSink(nullptr);
    if (_hadOld)
      setenv("QAXResourcePath", _old.c_str(), 1);
    else
      unsetenv("QAXResourcePath");
    QAXMsgCatalog::Reset();
  }
  void Write(const TempDir& iRoot, const char* iCatalog, const std::string& iText) {
    WriteFile((iRoot.Path() / "msg" / (std::string(iCatalog) + ".msg")).string(), iText);
  }
  static std::string Build(const char* iCatalog, const char* iKey,
                           std::vector<QAXUnicodeString> iParams = {}, const char* iDefault = "") {
    // The parameters go over as a pointer and a count; with none given the count is 0 and the
    // pointer must not be read.
    return QAXMsgCatalog::BuildMessage(iCatalog, iKey, iParams.data(), (int)iParams.size(),
                                       iDefault)
        .ToUTF8();
  }

  TempDir _first, _second;
  std::vector<std::string> _trace;

private:
  bool _hadOld = false;
  std::string _old;
};

} // namespace

TEST_F(MsgCatalogTest, EntriesEscapesCommentsAndLaterDefinitionWins) {
  // The text begins with a UTF-8 byte order mark, and one line ends in CR LF; neither may spoil an
  // entry or cause a trace line.
  Write(_first, "Cat",
        "\xEF\xBB\xBF// a comment\n"
        "\n"
        "Plain = \"Hello\";\n"
        "  Spaced.Key_2   =   \"  kept blanks \" ;  \r\n"
        "Esc = \"say \\\"hi\\\" \\\\ a\\tb\\nc \\q %d\";\n"
        "Twice = \"first\";\n"
        "Twice = \"second\";\n");
  EXPECT_EQ(QAXMsgCatalog::LoadMsgCatalog("Cat"), S_OK);
  EXPECT_EQ(Build("Cat", "Plain"), "Hello");
  EXPECT_EQ(Build("Cat", "Spaced.Key_2"), "  kept blanks ");
  // The escapes for quote, backslash, tab and line feed are turned. The unknown \q keeps its
  // backslash, and %d stays plain text, since messages are no printf formats.
  EXPECT_EQ(Build("Cat", "Esc"), "say \"hi\" \\ a\tb\nc \\q %d");
  EXPECT_EQ(Build("Cat", "Twice"), "second");
  EXPECT_TRUE(_trace.empty());
}

TEST_F(MsgCatalogTest, MalformedLinesAreSkippedAndTracedTheRestIsRead) {
  // Four of the six lines are wrong, each in its own way: no closing quote, a blank in the key, no
  // semicolon, and text after the semicolon. An entry must not run on into the next line, or the
  // unclosed one would swallow its neighbours.
  Write(_first, "Cat",
        "Before = \"one\";\n"
        "Broken = \"no end\n"
        "Bad Key = \"x\";\n"
        "NoSemicolon = \"x\"\n"
        "Trailing = \"x\"; junk\n"
        "After = \"two\";\n");
  EXPECT_EQ(Build("Cat", "Before"), "one");
  EXPECT_EQ(Build("Cat", "After"), "two");
  for (const char* k : {"Broken", "Bad", "NoSemicolon", "Trailing"})
    EXPECT_EQ(Build("Cat", k, {}, "dflt"), "dflt") << k;
  ASSERT_EQ(_trace.size(), 4u);
  EXPECT_NE(_trace[0].find(":2:"), std::string::npos) << _trace[0];
  EXPECT_NE(_trace[3].find(":5:"), std::string::npos) << _trace[3];
}

TEST_F(MsgCatalogTest, ParametersAndDefaults) {
  // A parameter number is a single digit from 1 to 9, so /p10 is /p1 followed by a 0: with A first
  // it gives A0. The marks /p0 and a bare /p name no parameter and stay as written.
  Write(_first, "Cat", "Two = \"/p2 before /p1, /p9 and /p10 /p0 /p\";\n");
  struct Row {
    const char* key;
    std::vector<QAXUnicodeString> params;
    const char* dflt;
    const char* expected;
  } rows[] = {
      {"Two", {"A", "B"}, "", "B before A,  and A0 /p0 /p"},
      {"Two", {"A"}, "", " before A,  and A0 /p0 /p"}, // a missing parameter is empty
      {"Two", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "", "2 before 1, 9 and 10 /p0 /p"},
      {"Missing", {"x"}, "Default /p1!", "Default x!"}, // unknown key: the default, filled
      {"Missing", {}, "", ""},
      {"Two", {"/p2", "q"}, "", "q before /p2,  and /p20 /p0 /p"}, // one pass only
  };
  for (const auto& r : rows)
    EXPECT_EQ(Build("Cat", r.key, r.params, r.dflt), r.expected) << r.key;
  // An unknown catalog is treated like an unknown key: the default is used and its parameters are
  // filled in.
  EXPECT_EQ(Build("NoSuchCatalog", "Two", {"x"}, "d/p1"), "dx");
  EXPECT_EQ(QAXMsgCatalog::LoadMsgCatalog("NoSuchCatalog"), E_FAIL);

  QAXListValQAXUnicodeString list;
  list.Append("L1");
  list.Append("L2");
  EXPECT_EQ(QAXMsgCatalog::BuildMessage("Cat", "Two", list).ToUTF8(),
            "L2 before L1,  and L10 /p0 /p");
  QAXMsg msg("Cat", "Two");
  // Parameters are numbered in the order they are added, so M1 fills /p1 and M2 fills /p2.
  msg.AddParameter("M1").AddParameter("M2");
  EXPECT_EQ(msg.Build().ToUTF8(), "M2 before M1,  and M10 /p0 /p");
}

TEST_F(MsgCatalogTest, ResourceDirectoriesAreSearchedInOrderAndReadOnce) {
  Write(_second, "Late", "K = \"from second\";\n");
  Write(_second, "Both", "K = \"second\";\n");
  Write(_first, "Both", "K = \"first\";\n");
  // The first root has no Late catalog, so the search goes on to the second.
  EXPECT_EQ(Build("Late", "K"), "from second");
  EXPECT_EQ(Build("Both", "K"), "first");
  std::string where;
  ASSERT_EQ(QAXFindResource("msg\\Late.msg", where), S_OK);
  EXPECT_EQ(where, (_second.Path() / "msg/Late.msg").string());
  EXPECT_EQ(QAXFindResource("msg/None.msg", where), E_FAIL);
  // A resource name must stay below the resource roots, so absolute names and names with a .. step
  // are refused, with either separator.
  for (const char* outside :
       {"../msg/Late.msg", "msg/../../x", "/etc/hostname", "msg\\..\\..\\x", ".."})
    EXPECT_EQ(QAXFindResource(outside, where), E_FAIL) << outside;
  EXPECT_EQ(QAXMsgCatalog::LoadMsgCatalog("../msg/Late"), E_FAIL); // a name, not a path

  Write(_first, "Both", "K = \"changed\";\n");
  EXPECT_EQ(Build("Both", "K"), "first"); // read once
  QAXMsgCatalog::Reset();
  EXPECT_EQ(Build("Both", "K"), "changed");
}

// Without the variable, the resources are those beside the platform library, in the build tree
// as in an installed package: found from the library's own place, not from the working
// directory or the sources.
TEST_F(MsgCatalogTest, WithoutTheVariableTheResourcesBesideThePlatformLibraryServe) {
  unsetenv("QAXResourcePath");
  QAXMsgCatalog::Reset();
  const std::string library = QAXGetPlatformLibraryDirectory();
  ASSERT_FALSE(library.empty());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(library) / "libQAXPlatform.so"));
  const std::vector<std::string> dirs = QAXGetResourceDirectories();
  // An assertion that ends the test, because dirs[0] is read next.
  ASSERT_EQ(dirs.size(), 1u);
  // Both sides are normalised since the same directory may be spelt with or without the .. step.
  EXPECT_EQ(std::filesystem::weakly_canonical(dirs[0]),
            std::filesystem::weakly_canonical(std::filesystem::path(library) /
                                              "../share/kelvory/resources"));
  const std::filesystem::path before = std::filesystem::current_path();
  // Moves to a directory without this catalog, so a lookup relative to the working directory would
  // fail. The checks up to the move back are EXPECT, not ASSERT, so a failed one still lets the
  // old directory be restored before the temporary one is removed.
  std::filesystem::current_path(_first.Path());
  std::string where;
  EXPECT_EQ(QAXFindResource("msg/QAXPlatformMsg.msg", where), S_OK);
  EXPECT_EQ(QAXMsgCatalog::LoadMsgCatalog("QAXPlatformMsg"), S_OK);
  std::filesystem::current_path(before);
}

TEST(QAXPlatformMsg, PlatformErrorKeysHaveTexts) {
  // A plain test without the fixture: it reads the catalog from whatever resource path the process
  // has, after dropping what earlier tests loaded.
  QAXMsgCatalog::Reset();
  ASSERT_EQ(QAXMsgCatalog::LoadMsgCatalog("QAXPlatformMsg"), S_OK);
  for (const char* key :
       {"DocumentNotFound", "DocumentCorrupted", "NotADocument", "DocumentFormatTooNew",
        "DocumentSaveFailed", "LinkBindFailed", "NullHandle"}) {
    QAXUnicodeString p("X");
    // The default is empty, so a key missing from the catalog gives an empty message and fails
    // here.
    EXPECT_FALSE(QAXMsgCatalog::BuildMessage("QAXPlatformMsg", key, &p, 1, "").IsEmpty()) << key;
  }
}

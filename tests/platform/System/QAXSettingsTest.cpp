/*
 * Exercises stored settings, preferences and the Jom settings against text files in a directory
 * that belongs to each test. The fixture redirects the store through an environment variable, so a
 * repository must be obtained after SetUp has run. Settings are written in memory and reach their
 * file on SaveRepository, while a preference reaches its file at the write itself. The Jom
 * settings are one shared object that takes its values from such a file when reloaded, so its test
 * reloads before relying on them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "KelvoryTestSupport.h"
#include "QAXJomSettings.h"
#include "QAXSettingRepository.h"
#include "QAXSysPreferenceRepository.h"
#include "QAXTrace.h"

using kelvory::test::ReadFile;
using kelvory::test::TempDir;
using kelvory::test::WriteFile;

namespace {

// Points the settings directory at a private temporary directory.
class SettingsTest : public ::testing::Test {
protected:
  // The old value is copied into _old before setenv, because the pointer given by getenv may not
  // survive a change of the environment. _hadOld tells an unset variable from one set to an empty
  // text, so TearDown can bring back either state.
  void SetUp() override {
    const char* old = std::getenv("QAXUserSettingsPath");
    _hadOld = old != nullptr;
    if (old)
      _old = old;
    // Only the path is formed here. The directory does not exist yet, so the repository has to
    // make it, and a test that places a file in it first must create it itself.
    _dir = (_root.Path() / "store").string();
    setenv("QAXUserSettingsPath", _dir.c_str(), 1);
  }
  // The sink is removed here because a test may have installed one that refers to its own local
  // variables.
  void TearDown() override {
    QAXTrace::SetSink(nullptr);
    if (_hadOld)
      setenv("QAXUserSettingsPath", _old.c_str(), 1);
    else
      unsetenv("QAXUserSettingsPath");
  }
  std::string File(const char* iName) const { return _dir + "/" + iName; }

  TempDir _root;
  std::string _dir;

private:
  bool _hadOld = false;
  std::string _old;
};

} // namespace

TEST_F(SettingsTest, RepositoryRoundTrip) {
  QAXSettingRepository* r = QAXSettingRepository::GetRepository("SettingsPublishCatalogPath", 0);
  ASSERT_NE(r, nullptr); // the store directory is made
  int n = 0;
  // Read and write calls answer the number of values handled, so an absent name gives 0.
  EXPECT_EQ(r->ReadSetting("NumberOfCatalogPath", &n, 1), 0);
  int two = 2;
  EXPECT_EQ(r->WriteSetting("NumberOfCatalogPath", &two, 1), 1);
  // These texts hold characters that a line-based file with quoted values has to escape or keep
  // intact: a backslash, quotes, a line feed, a tab, a two-octet letter and a control character.
  QAXUnicodeString paths[2] = {"C:\\cat \"main\"\n\tx", "caf\xC3\xA9\x01"};
  EXPECT_EQ(r->WriteSetting("PublishingCatalogPath1", paths, 2), 2);
  int several[3] = {-5, 0, 2147483647};
  EXPECT_EQ(r->WriteSetting("Several", several, 3), 3);
  EXPECT_FALSE(std::filesystem::exists(File("SettingsPublishCatalogPath.settings")));
  EXPECT_EQ(r->SaveRepository(), S_OK);
  r->Release();

  r = QAXSettingRepository::GetRepository("SettingsPublishCatalogPath", 0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ReadSetting("NumberOfCatalogPath", &n, 1), 1);
  EXPECT_EQ(n, 2);
  QAXUnicodeString back[3];
  // There is room for three texts but two were stored, and the answer is the number found.
  EXPECT_EQ(r->ReadSetting("PublishingCatalogPath1", back, 3), 2);
  EXPECT_EQ(back[0], paths[0]);
  EXPECT_EQ(back[1], paths[1]);
  EXPECT_EQ(r->ReadSetting("NumberOfCatalogPath", back, 1), 0);  // not a text
  EXPECT_EQ(r->ReadSetting("PublishingCatalogPath1", &n, 1), 0); // not a number
  int got[3] = {};
  EXPECT_EQ(r->ReadSetting("Several", got, 2), 2); // at most the count asked
  EXPECT_EQ(got[1], 0);
  EXPECT_EQ(r->ReadSetting("Several", got, 3), 3);
  EXPECT_EQ(got[2], 2147483647);
  // Each of these would spoil a "name = value" line: no name, a blank, the separator itself, or
  // the sign that starts a comment.
  for (const char* bad : {"", "has space", "a=b", "#c"})
    EXPECT_EQ(r->WriteSetting(bad, &two, 1), 0) << bad;
  EXPECT_EQ(r->WriteSetting("Zero", &two, 0), 0);
  EXPECT_TRUE(r->IsAKindOf("QAXBaseUnknown"));
  r->Release();
}

TEST_F(SettingsTest, CorruptFileReadsAsAbsentAndIsKeptUntilWritten) {
  std::filesystem::create_directories(_dir);
  // Each bad line has its own defect: no value, letters after a number, a number too large for an
  // int, a missing closing quote, an unknown escape, or no readable name. The sound lines around
  // them must still be read.
  const std::string corrupt = "# written by hand\n"
                              "Good = int:7\n"
                              "NoValue =\n"
                              "BadInt = int:12x\n"
                              "Huge = int:99999999999\n"
                              "Open = text:\"never closed\n"
                              "BadEscape = text:\"\\q\"\n"
                              "\x01\x02\xFF garbage\n"
                              "Mixed = int:1, text:\"t\"\n";
  WriteFile(File("Broken.settings"), corrupt);
  std::vector<std::string> trace;
  QAXTrace::SetSink([&](const char* iName, const char* iLine) {
    if (std::string(iName) == "QAXSettings")
      trace.push_back(iLine);
  });
  QAXSettingRepository* r = QAXSettingRepository::GetRepository("Broken", 0);
  ASSERT_NE(r, nullptr);
  int v = -1;
  EXPECT_EQ(r->ReadSetting("Good", &v, 1), 1);
  EXPECT_EQ(v, 7);
  for (const char* absent : {"NoValue", "BadInt", "Huge", "Open", "BadEscape"})
    EXPECT_EQ(r->ReadSetting(absent, &v, 1), 0) << absent;
  int mixed[2] = {};
  EXPECT_EQ(r->ReadSetting("Mixed", mixed, 2), 1); // the leading numbers only
  // One trace line for each of the five absent names and one for the garbage line. The comment
  // line, Good and Mixed add none.
  EXPECT_EQ(trace.size(), 6u);
  r->Release();
  EXPECT_EQ(ReadFile(File("Broken.settings")), corrupt); // reading changed nothing

  r = QAXSettingRepository::GetRepository("Broken", 0);
  int eight = 8;
  r->WriteSetting("Good", &eight, 1);
  EXPECT_EQ(ReadFile(File("Broken.settings")), corrupt); // not until saved
  EXPECT_EQ(r->SaveRepository(), S_OK);
  r->Release();
  // The value is read through a repository obtained anew after the release, not through the one
  // that wrote it.
  r = QAXSettingRepository::GetRepository("Broken", 0);
  EXPECT_EQ(r->ReadSetting("Good", &v, 1), 1);
  EXPECT_EQ(v, 8);
  r->Release();
}

TEST_F(SettingsTest, UnusableNamesAndStores) {
  // The name becomes part of a file name, so either kind of slash is refused, which also stops a
  // climb out of the store.
  for (const char* bad : {"", "../escape", "a/b", "a\\b"})
    EXPECT_EQ(QAXSettingRepository::GetRepository(bad, 0), nullptr) << bad;
  EXPECT_EQ(QAXSettingRepository::GetRepository(nullptr, 0), nullptr);
  WriteFile(_root.File("plainfile"), "x");
  // The store path is now taken by a plain file, so no directory can be made there and both kinds
  // of repository answer null. TearDown puts the variable back.
  setenv("QAXUserSettingsPath", _root.File("plainfile").c_str(), 1); // a file, not a directory
  EXPECT_EQ(QAXSettingRepository::GetRepository("Any", 0), nullptr);
  EXPECT_EQ(QAXSysPreferenceRepository::GetPreferenceRepository("Any"), nullptr);
}

TEST_F(SettingsTest, PreferencesAreSavedAtEachWrite) {
  QAXSysPreferenceRepository* p =
      QAXSysPreferenceRepository::GetPreferenceRepository("CatalogBrowser");
  ASSERT_NE(p, nullptr);
  int lines = 12;
  EXPECT_EQ(p->WritePreference("PLMCatalogBrowser.nbVisibleLine", &lines, 1), 1);
  // Nothing is saved explicitly before this release, yet the file must exist afterwards.
  p->Release();
  EXPECT_TRUE(std::filesystem::exists(File("CatalogBrowser.prefs")));
  p = QAXSysPreferenceRepository::GetPreferenceRepository("CatalogBrowser");
  int got = 0;
  EXPECT_EQ(p->ReadPreference("PLMCatalogBrowser.nbVisibleLine", &got, 1), 1);
  EXPECT_EQ(got, 12);
  QAXUnicodeString t = "x";
  EXPECT_EQ(p->WritePreference("Text", &t, 1), 1);
  QAXUnicodeString back;
  EXPECT_EQ(p->ReadPreference("Text", &back, 1), 1);
  EXPECT_EQ(back, t);
  p->Release();
}

TEST_F(SettingsTest, JomSettingsDefaultsRepositoryValuesAndHooks) {
  QAXJomSettings::ReloadForTests(); // empty store: the defaults
  QAXJomSettings* s = QAXJomSettings::GetJomSettings(1);
  ASSERT_NE(s, nullptr);
  // Both forms of the call give the same object. The test keeps using this pointer across the
  // reloads below, so a reload must refresh the object in place.
  EXPECT_EQ(s, QAXJomSettings::GetJomSettings());
  EXPECT_EQ(s->IsItemNamesCheckActivate(), 1);
  EXPECT_EQ(s->GetMinimizeDocumentAccessMode(), 0);
  EXPECT_EQ(s->AuthorisezModificationOfPartNumber(), 0);
  EXPECT_FALSE(s->GetCheckInOrvaneFirst());
  // Starts non-empty to show that the call clears it even when it answers E_FAIL.
  QAXUnicodeString path("x");
  EXPECT_EQ(s->GetResolvedComponentsPath(path), E_FAIL);
  EXPECT_TRUE(path.IsEmpty());
  EXPECT_EQ(s->GetResolvedComponentsMode(), 0);

  std::filesystem::create_directories(_dir);
  WriteFile(File("QAXJomSettings.settings"), "IsItemNamesCheckActivate = int:0\n"
                                             "GetCheckInOrvaneFirst = int:1\n"
                                             "GetResolvedComponentsPath = text:\"/res\"\n"
                                             "GetResolvedComponentsMode = int:6\n"
                                             "GetMinimizeDocumentAccessMode = text:\"bad\"\n");
  QAXJomSettings::ReloadForTests();
  EXPECT_EQ(s->IsItemNamesCheckActivate(), 0);
  EXPECT_TRUE(s->GetCheckInOrvaneFirst());
  EXPECT_EQ(s->GetResolvedComponentsPath(path), S_OK);
  EXPECT_EQ(path, QAXUnicodeString("/res"));
  EXPECT_EQ(s->GetResolvedComponentsMode(), 6);
  EXPECT_EQ(s->GetMinimizeDocumentAccessMode(), 0); // a value of the wrong type: the default

  s->SetAuthorisezModificationOfPartNumber(1);
  EXPECT_EQ(QAXJomSettings::GetJomSettings()->AuthorisezModificationOfPartNumber(), 1);
  // The switch is static and outlives the test, so it must be set back to false or later callers
  // in the process would get null.
  QAXJomSettings::SetUnavailableForTests(true);
  EXPECT_EQ(QAXJomSettings::GetJomSettings(), nullptr);
  QAXJomSettings::SetUnavailableForTests(false);
  std::filesystem::remove(File("QAXJomSettings.settings"));
  // With the file gone, the reload also drops the 1 set above by hand and returns to the default
  // 0.
  QAXJomSettings::ReloadForTests();
  EXPECT_EQ(s->AuthorisezModificationOfPartNumber(), 0);
}

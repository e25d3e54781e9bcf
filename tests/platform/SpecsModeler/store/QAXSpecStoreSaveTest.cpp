// Saving is all or nothing: a save that cannot complete, for whatever reason, leaves the target
// as it was and no temporary file behind; a process killed during a save leaves the old document,
// a process ended by SIGTERM or SIGINT no temporary file either, and the next save removes those
// that killed processes left.
#include <cmath>
#include <fstream>
#include <csignal>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "KelvoryTestSupport.h"
#include "QAXSpecStore.h"
#include "SpecStoreTestImages.h"

using namespace kelvory::test;

namespace {

using C = QAXSpecStoreResult;

// Each test starts from _old saved at _target and tries to put _new in its place. The two differ
// in documentUuid, so loading the target tells which save won; _oldState tells whether the file
// was touched at all.
class StoreSave : public ::testing::Test {
protected:
  void SetUp() override {
    _target = _dir.File("doc.catalog");
    _old = BaseImage();
    _old.documentUuid = "old";
    ASSERT_TRUE(QAXSpecStore::Save(_target, _old).IsOk());
    _oldState = StateOf(_target);
    _new = BaseImage();
    _new.documentUuid = "new";
    FindFeature(_new, 10)->values.push_back({"IconName", 0, std::string("screw")});
  }
  // The hook belongs to the store, not to the fixture, and often captures a test's locals by
  // reference. Left in place, it would run in the next SetUp's save, after those locals are gone.
  void TearDown() override { QAXSpecStore::SetBeforeRenameHook({}); }

  // The target is still the old document, whole, and nothing else lies beside it.
  void ExpectOldDocumentAlone() {
    // The state is compared before Load opens the file, so a difference can come only from the
    // save under test.
    EXPECT_TRUE(StateOf(_target) == _oldState);
    Image loaded;
    QAXSpecStoreResult r = QAXSpecStore::Load(_target, loaded);
    ASSERT_TRUE(r.IsOk()) << r.Text();
    EXPECT_EQ(loaded, Normalised(_old));
    EXPECT_EQ(Listing(_dir.Path()), std::set<std::string>{"doc.catalog"});
  }

  TempDir _dir;
  std::string _target;
  Image _old, _new;
  FileState _oldState;
};

TEST_F(StoreSave, ReplacesTheTargetAndLeavesNothingElse) {
  ASSERT_TRUE(QAXSpecStore::Save(_target, _new).IsOk());
  Image loaded;
  ASSERT_TRUE(QAXSpecStore::Load(_target, loaded).IsOk());
  EXPECT_EQ(loaded, Normalised(_new));
  EXPECT_EQ(Listing(_dir.Path()), std::set<std::string>{"doc.catalog"});
}

TEST_F(StoreSave, KeepsThePermissionsOfTheFileItReplaces) {
  // A rename brings the new file's own permissions with it, so Save has to carry these over. 0640
  // differs from the usual 0644 and 0600 that a new file might get by itself.
  ASSERT_EQ(::chmod(_target.c_str(), 0640), 0);
  ASSERT_TRUE(QAXSpecStore::Save(_target, _new).IsOk());
  struct stat st {};
  ASSERT_EQ(::stat(_target.c_str(), &st), 0);
  // The mask drops the file type from st_mode and keeps the permission bits with set-user-id,
  // set-group-id and sticky.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(StoreSave, WritesANewFileBesideTheTargetThenRenamesIt) {
  std::string seen;
  std::set<std::string> beside;
  Image inTemporary;
  // The hook runs when the new file is complete and the target still old, the one moment both can
  // be seen. Its checks are EXPECTs because an ASSERT returns without a value, which does not
  // compile in a lambda returning bool.
  QAXSpecStore::SetBeforeRenameHook([&](const std::string& iTemporary, const std::string& iTarget) {
    seen = iTemporary;
    beside = Listing(_dir.Path());
    EXPECT_EQ(iTarget, _target);
    EXPECT_TRUE(StateOf(_target) == _oldState);
    EXPECT_TRUE(QAXSpecStore::Load(iTemporary, inTemporary).IsOk()); // complete before the rename
    return true;
  });
  ASSERT_TRUE(QAXSpecStore::Save(_target, _new).IsOk());
  const std::filesystem::path temporary(seen);
  // Same directory means same file system, without which rename() could not replace the target in
  // one step.
  EXPECT_EQ(temporary.parent_path(), _dir.Path());
  // The process id stands between dashes in the name; NextSaveRemovesWhatDeadProcessesLeft relies
  // on this form to make up names of its own.
  EXPECT_NE(seen.find("-" + std::to_string(::getpid()) + "-"), std::string::npos) << seen;
  // The target and the new file, and no journal.
  EXPECT_EQ(beside, (std::set<std::string>{"doc.catalog", temporary.filename().string()}));
  EXPECT_EQ(inTemporary, Normalised(_new));
  EXPECT_FALSE(std::filesystem::exists(seen));
}

TEST_F(StoreSave, TemporaryNameStaysShortWhateverTheTarget) {
  // 247 letters and the 8 of ".catalog" make 255, the longest name common Linux file systems take.
  // A temporary name made by adding to the target's could not be created.
  const std::string longest = _dir.File(std::string(255 - 8, 'n') + ".catalog");
  std::string seen;
  QAXSpecStore::SetBeforeRenameHook([&](const std::string& iTemporary, const std::string&) {
    seen = iTemporary;
    return true;
  });
  QAXSpecStoreResult r = QAXSpecStore::Save(longest, _new);
  ASSERT_TRUE(r.IsOk()) << r.Text();
  EXPECT_LT(std::filesystem::path(seen).filename().string().size(), 64u) << seen;
  Image loaded;
  ASSERT_TRUE(QAXSpecStore::Load(longest, loaded).IsOk());
  EXPECT_EQ(loaded, Normalised(_new));
}

TEST_F(StoreSave, SignalDuringTheSaveRemovesTheTemporaryFile) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave by the signal or by _exit. Returning would run the remaining tests and
    // the destructors of its copy of the fixture, TempDir among them, beside the parent.
    if (child == 0) {
      QAXSpecStore::SetBeforeRenameHook([signal](const std::string&, const std::string&) -> bool {
        ::raise(signal);
        ::_exit(1); // not reached: the signal ends the process
      });
      QAXSpecStore::Save(_target, _new);
      ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The process has to die of the signal itself: cleaning up and then exiting with a code would
    // not pass. Status 1 would mean that raise() returned, 2 that Save did.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    ExpectOldDocumentAlone();
  }
}

TEST_F(StoreSave, NextSaveRemovesWhatDeadProcessesLeft) {
  // The temporary file of a process that no longer lives, in the form of this store and in the
  // earlier "<target>.tmp-<pid>-<n>" form with its journal. A process id beyond the largest the
  // system gives cannot be alive (nor come back while the test runs).
  long dead = 0;
  // With a pid_max of 4194304, for example, dead becomes 4194305. If the file cannot be read, dead
  // stays 0 and the branch with fork() supplies an id.
  std::ifstream("/proc/sys/kernel/pid_max") >> dead;
  if (dead > 0) {
    ++dead;
  } else {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
      ::_exit(0);
    // Until it is waited for, an ended child remains as a zombie and its id still counts as in
    // use.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    dead = child;
  }
  std::string ours;
  QAXSpecStore::SetBeforeRenameHook([&](const std::string& iTemporary, const std::string&) {
    ours = std::filesystem::path(iTemporary).filename().string();
    return true;
  });
  // A save of the same content, made just to learn how this store names its temporary files for
  // this target.
  ASSERT_TRUE(QAXSpecStore::Save(_target, _old).IsOk());
  QAXSpecStore::SetBeforeRenameHook({});
  const std::string pid = "-" + std::to_string(::getpid()) + "-";
  // What stands before the process id: from "S-4711-2" in process 4711, the stem is "S". Joined
  // with another id, it gives a name this store would take for that process's.
  const std::string stem = ours.substr(0, ours.find(pid));
  const std::string deadPid = std::to_string(dead);
  const std::string left[] = {stem + "-" + deadPid + "-1", "doc.catalog.tmp-" + deadPid + "-3",
                              "doc.catalog.tmp-" + deadPid + "-3-journal"};
  // A save under way in a live process (the first one), and a dead one of another target.
  const std::string kept[] = {stem + "-1-4", "other.catalog.tmp-" + deadPid + "-1"};
  for (const std::string& name : left)
    WriteFile(_dir.File(name), "partial");
  for (const std::string& name : kept)
    WriteFile(_dir.File(name), "partial");

  ASSERT_TRUE(QAXSpecStore::Save(_target, _new).IsOk());
  // An exact set: it fails when a leftover stays and equally when one of the kept files is
  // removed.
  std::set<std::string> expected(std::begin(kept), std::end(kept));
  expected.insert("doc.catalog");
  EXPECT_EQ(Listing(_dir.Path()), expected);
}

TEST_F(StoreSave, HookThatRefusesFailsTheSave) {
  QAXSpecStore::SetBeforeRenameHook([](const std::string&, const std::string&) { return false; });
  QAXSpecStoreResult r = QAXSpecStore::Save(_target, _new);
  EXPECT_EQ(r.GetCode(), C::SaveFailed);
  // The result names the target the caller asked for, not the temporary file.
  EXPECT_EQ(r.Path(), _target);
  ExpectOldDocumentAlone();
}

TEST_F(StoreSave, HookThatThrowsStopsTheSave) {
  QAXSpecStore::SetBeforeRenameHook(
      [](const std::string&, const std::string&) -> bool { throw std::runtime_error("crash"); });
  // The exception passes through Save as it is, not turned into a result, and the temporary file
  // has to go while the stack unwinds.
  EXPECT_THROW(QAXSpecStore::Save(_target, _new), std::runtime_error);
  ExpectOldDocumentAlone();
}

TEST_F(StoreSave, DirectoryThatDoesNotExist) {
  QAXSpecStoreResult r = QAXSpecStore::Save(_dir.File("none/doc.catalog"), _new);
  EXPECT_EQ(r.GetCode(), C::SaveFailed);
  EXPECT_NE(r.Reason().find("does not exist"), std::string::npos) << r.Text();
  // Also shows that Save did not create the missing directory, which would appear in the listing.
  ExpectOldDocumentAlone();
}

TEST_F(StoreSave, DirectoryThatCannotBeWritten) {
  // Without write permission on the directory no file can be created beside the target, though the
  // target itself could still be opened.
  ASSERT_EQ(::chmod(_dir.Path().c_str(), 0555), 0);
  // Permissions do not bind root, so the save runs in a child that becomes an ordinary user.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: once the user id is given up, the process may no longer change its
    // group. Exit code 2 means this step failed, 1 that Save gave another result, 0 that it failed
    // as expected.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(2);
    QAXSpecStoreResult r = QAXSpecStore::Save(_target, _new);
    ::_exit(r.GetCode() == C::SaveFailed ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::chmod(_dir.Path().c_str(), 0755);
  // Write permission is back by now, so a failed check here does not leave a directory whose
  // entries cannot be removed.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ExpectOldDocumentAlone();
}

TEST_F(StoreSave, RefusesATargetThatIsASymbolicLink) {
  std::string link = _dir.File("link.catalog");
  ASSERT_EQ(::symlink(_target.c_str(), link.c_str()), 0);
  QAXSpecStoreResult r = QAXSpecStore::Save(link, _new);
  EXPECT_EQ(r.GetCode(), C::SaveFailed);
  EXPECT_NE(r.Reason().find("symbolic link"), std::string::npos) << r.Text();
  // A rename onto the link would have put a plain file in its place and left the document it
  // points to unchanged.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // Removed first, since ExpectOldDocumentAlone accepts nothing but doc.catalog in the directory.
  std::filesystem::remove(link);
  ExpectOldDocumentAlone();
}

TEST_F(StoreSave, RefusesATargetThatIsADirectory) {
  std::string sub = _dir.File("sub.catalog");
  std::filesystem::create_directory(sub);
  EXPECT_EQ(QAXSpecStore::Save(sub, _new).GetCode(), C::SaveFailed);
  EXPECT_TRUE(std::filesystem::is_directory(sub));
  // Nothing may be left inside the directory either, where the listing of _dir would not be sure
  // to show it.
  EXPECT_TRUE(std::filesystem::is_empty(sub));
  std::filesystem::remove(sub);
  ExpectOldDocumentAlone();
}

TEST_F(StoreSave, RefusesAnImageThatWouldNotLoad) {
  // Each row breaks one rule in its own copy of _new, so the refusal can be put down to that rule
  // alone.
  struct Row {
    const char* name;
    std::function<void(Image&)> spoil;
  } rows[] = {
      {"missing container", [](Image& im) { FindFeature(im, 12)->containerId = 99; }},
      {"missing start-up", [](Image& im) { FindFeature(im, 12)->startUp = "Nowhere"; }},
      {"missing reference", [](Image& im) { FindFeature(im, 12)->referenceId = 99; }},
      {"missing father", [](Image& im) { FindFeature(im, 12)->fatherId = 99; }},
      {"missing feature value",
       [](Image& im) {
         FindFeature(im, 10)->values.push_back({"X", 1, Image::FeatureRef{99}});
       }},
      {"identifier twice", [](Image& im) { FindFeature(im, 12)->id = 11; }},
      {"identifier zero", [](Image& im) { FindFeature(im, 14)->id = 0; }},
      {"container twice", [](Image& im) { im.containers[1].id = 1; }},
      {"start-up twice", [](Image& im) { im.startUps.push_back(im.startUps[0]); }},
      {"value twice",
       [](Image& im) {
         // An attribute and index may occur once in a feature. "Name" at 0 is there already, so a
         // second one is refused even with another text.
         FindFeature(im, 10)->values.push_back({"Name", 0, std::string("again")});
       }},
      {"NaN", [](Image& im) { FindFeature(im, 13)->values[0].data = std::nan(""); }},
      {"marker with a value",
       [](Image& im) {
         // Index -1 stands for an empty list, so a value beside it contradicts it.
         FindFeature(im, 10)->values.push_back({"L", -1, int64_t(1)});
       }},
      {"reference cycle", [](Image& im) { FindFeature(im, 11)->referenceId = 12; }},
      {"unknown kind", [](Image& im) { im.startUps[0].attrs[0].kind = 3; }},
      {"default of the wrong kind",
       [](Image& im) { im.startUps[0].attrs[0].defaultValue = int64_t(1); }},
  };
  for (const Row& row : rows) {
    Image spoilt = _new;
    row.spoil(spoilt);
    QAXSpecStoreResult r = QAXSpecStore::Save(_target, spoilt);
    EXPECT_EQ(r.GetCode(), C::SaveFailed) << row.name;
    // The reason tells a refusal of the content from a failure to write, which gives SaveFailed as
    // well.
    EXPECT_NE(r.Reason().find("not sound"), std::string::npos) << row.name << ": " << r.Text();
  }
  ExpectOldDocumentAlone();
}

TEST_F(StoreSave, ProcessEndedBeforeTheRenameLeavesTheOldDocument) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    QAXSpecStore::SetBeforeRenameHook(
        [](const std::string&, const std::string&) -> bool { ::_exit(7); });
    QAXSpecStore::Save(_target, _new);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // 7 comes from the hook alone, so it proves that the save got as far as the rename; 1 would mean
  // that Save returned.
  ASSERT_EQ(WEXITSTATUS(status), 7);

  // Checked piece by piece because ExpectOldDocumentAlone would fail on the file that _exit, which
  // runs no cleanup, leaves behind.
  EXPECT_TRUE(StateOf(_target) == _oldState);
  Image loaded;
  ASSERT_TRUE(QAXSpecStore::Load(_target, loaded).IsOk());
  EXPECT_EQ(loaded, Normalised(_old));
  // The dead process's temporary file stays until the next save, which removes it.
  EXPECT_EQ(Listing(_dir.Path()).size(), 2u);
  ASSERT_TRUE(QAXSpecStore::Save(_target, _new).IsOk());
  ASSERT_TRUE(QAXSpecStore::Load(_target, loaded).IsOk());
  EXPECT_EQ(loaded, Normalised(_new));
  EXPECT_EQ(Listing(_dir.Path()), std::set<std::string>{"doc.catalog"});
}

TEST_F(StoreSave, ProcessKilledAtAnyMomentLeavesAWholeDocument) {
  Image big = _new;
  // 3000 features with 200 octets each, some 600,000 bytes of octets, make the save long enough
  // for a kill to fall in the middle of it.
  for (int64_t id = 100; id < 3100; ++id) {
    Image::Feature f = Feature(id, "Screws", "QAXCatalogDescription");
    f.referenceId = 11;
    f.values = {{"Name", 0, std::string("M") + std::to_string(id)},
                {"ImgData", 1, Bytes(std::string(200, char(id)))}};
    big.features.push_back(f);
  }
  // The delays run from 5 ms in round 0 to 54 ms in round 7, so that the kills fall at different
  // stages of a save.
  for (int round = 0; round < 8; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Endless, so only the kill ends the child. It saves big first, then _old, and so on in
      // turn.
      for (int i = 0;; ++i)
        QAXSpecStore::Save(_target, i % 2 ? _old : big);
    }
    ::usleep(useconds_t(5000 + round * 7000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    Image loaded;
    QAXSpecStoreResult r = QAXSpecStore::Load(_target, loaded);
    ASSERT_TRUE(r.IsOk()) << "round " << round << ": " << r.Text();
    // Either document will do, since the kill may fall before or after any rename; a mixture or a
    // partial file will not. The listing is left unchecked because SIGKILL gives no chance to
    // remove a temporary file.
    EXPECT_TRUE(loaded == Normalised(_old) || loaded == Normalised(big)) << "round " << round;
  }
}

} // namespace

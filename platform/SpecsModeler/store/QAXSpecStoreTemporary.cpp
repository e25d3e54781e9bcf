/*
 * Names, creates and cleans up the temporary file of a save. The constructor creates the file and
 * arms a signal handler with its path; the destructor or Kept disarms it. The handler's state is
 * global and holds one path, so only one TemporaryFile may live at a time. Files left by dead
 * processes are found again by the target's tag and the process id in their names.
 */
#include "QAXSpecStoreTemporary.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "QAXSpecStoreCodec.h"
#include "QAXSpecStoreFailure.h"
#include "QAXSpecStoreFile.h"

namespace qax::store {

namespace {

[[noreturn]] void SaveFail(std::string iReason) {
  throw Failure{QAXSpecStoreResult::SaveFailed, std::move(iReason)};
}

std::string FileNameOf(const std::string& iPath) {
  const size_t slash = iPath.find_last_of('/');
  return slash == std::string::npos ? iPath : iPath.substr(slash + 1);
}

// The temporary file a signal handler removes: a fixed buffer, since the handler may not
// allocate.
char gPath[4096];
volatile sig_atomic_t gArmed = 0;
struct sigaction gPreviousTerm, gPreviousInt;
bool gInstalled = false;

extern "C" void RemoveAndResignal(int iSignal) {
  if (gArmed)
    ::unlink(gPath);
  // The earlier action is put back before the raise. The signal is blocked while its handler runs,
  // so the raised one is delivered on return and meets that earlier action.
  gArmed = 0;
  ::sigaction(iSignal, iSignal == SIGTERM ? &gPreviousTerm : &gPreviousInt, nullptr);
  ::raise(iSignal);
}

// Our handler for a signal that is not ignored.
void Install(int iSignal, struct sigaction& oPrevious) {
  struct sigaction now {};
  now.sa_handler = &RemoveAndResignal;
  sigemptyset(&now.sa_mask);
  ::sigaction(iSignal, nullptr, &oPrevious);
  // A signal the process was started to ignore stays ignored.
  if (oPrevious.sa_handler != SIG_IGN)
    ::sigaction(iSignal, &now, nullptr);
}

void Arm(const std::string& iPath) {
  if (iPath.size() >= sizeof gPath)
    return; // too long to remember: a signal leaves it, the next save removes it
  // The path is complete, with its closing zero, before gArmed is set, so the handler does not
  // unlink a half-written path.
  std::memcpy(gPath, iPath.c_str(), iPath.size() + 1);
  gArmed = 1;
  if (!gInstalled) {
    Install(SIGTERM, gPreviousTerm);
    Install(SIGINT, gPreviousInt);
    gInstalled = true;
  }
}

void Disarm() {
  gArmed = 0;
  if (gInstalled) {
    ::sigaction(SIGTERM, &gPreviousTerm, nullptr);
    ::sigaction(SIGINT, &gPreviousInt, nullptr);
    gInstalled = false;
  }
}

// The process id in a temporary file's name at iAt ("<pid>-..."), or 0.
long PidAt(const std::string& iName, size_t iAt) {
  // "1234-7" gives 1234. A name with no digits, no dash after them, or more than ten digits gives
  // 0.
  long pid = 0;
  size_t i = iAt;
  for (; i < iName.size() && iName[i] >= '0' && iName[i] <= '9' && i - iAt < 10; ++i)
    pid = pid * 10 + (iName[i] - '0');
  return i > iAt && i < iName.size() && iName[i] == '-' ? pid : 0;
}

bool IsDead(long iPid) {
  // For kill, 0 and negative numbers mean process groups; PidAt's 0 for a foreign name also stops
  // here.
  if (iPid <= 0)
    return false;
  if (iPid == long(::getpid()))
    return true; // one thread: no save of ours is under way while this one begins
  // Signal 0 only tests for existence. A live process of another user fails with EPERM, so only
  // ESRCH counts as dead.
  return ::kill(pid_t(iPid), 0) != 0 && errno == ESRCH;
}

} // namespace

std::string TemporaryTag(const std::string& iTarget) {
  const std::string name = FileNameOf(iTarget);
  char tag[17];
  // Sixteen hex digits and the closing zero fill the 17 bytes. The directory is left out of the
  // hash, since the file lies beside its target.
  std::snprintf(tag, sizeof tag, "%016llx",
                (unsigned long long)Hash(name.data(), name.size(), 0x6B76746D70));
  return tag;
}

void RemoveStaleTemporaries(const std::string& iTarget) {
  const std::string dir = DirectoryOf(iTarget);
  const std::string ours = ".kv-" + TemporaryTag(iTarget) + "-";
  const std::string old = FileNameOf(iTarget) + ".tmp-";
  DIR* d = ::opendir(dir.c_str());
  if (!d)
    return;
  while (const dirent* e = ::readdir(d)) {
    // Only the start of the name is matched, so a journal, whose name adds a suffix to its file's,
    // is removed too.
    const std::string name = e->d_name;
    long pid = 0;
    if (name.rfind(ours, 0) == 0)
      pid = PidAt(name, ours.size());
    else if (name.rfind(old, 0) == 0)
      pid = PidAt(name, old.size());
    if (IsDead(pid))
      ::unlinkat(::dirfd(d), name.c_str(), 0);
  }
  ::closedir(d);
}

TemporaryFile::TemporaryFile(const std::string& iTarget, int iMode) {
  // Shared by all saves of the process, so each attempt tries a new number.
  static unsigned long counter = 0;
  const std::string dir = DirectoryOf(iTarget);
  const std::string stem =
      dir + "/.kv-" + TemporaryTag(iTarget) + "-" + std::to_string(long(::getpid())) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = stem + std::to_string(++counter);
    // O_EXCL makes an existing name fail with EEXIST, which moves on to the next number, so no
    // existing file is opened or overwritten.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST)
        continue;
      SaveFail("cannot create a new file in " + dir + ": " + std::strerror(errno));
    }
    // Unlike the mode given to open, fchmod is not cut down by the umask. Its errno is kept
    // because close may change it.
    const bool modeOk = iMode < 0 || ::fchmod(fd, mode_t(iMode)) == 0;
    const int e = errno;
    ::close(fd);
    // A constructor that throws gets no destructor call, so the file is removed here.
    if (!modeOk) {
      ::unlink(path.c_str());
      SaveFail(std::string("cannot set the permissions of the new file: ") + std::strerror(e));
    }
    _path = std::move(path);
    Arm(_path);
    return;
  }
  SaveFail("no free name for the temporary file");
}

TemporaryFile::~TemporaryFile() {
  // The unlink comes before Disarm, so a signal between the two still finds the path armed.
  if (!_kept && !_path.empty())
    ::unlink(_path.c_str());
  Disarm();
}

void TemporaryFile::Kept() {
  _kept = true;
  Disarm();
}

} // namespace qax::store

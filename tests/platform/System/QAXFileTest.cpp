#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "KelvoryTestSupport.h"
#include "QAXFile.h"
#include "QAXFileInfo.h"

using kelvory::test::ReadFile;
using kelvory::test::TempDir;
using kelvory::test::WriteFile;

namespace {

struct Read {
  std::vector<std::string> chunks;
  std::vector<int> eofAfter; // QAXFEof after each successful read
  int eofAfterFailure = -1;
};

// Reads with QAXFGets until it fails.
Read ReadAll(const std::string& iPath, int iBufSize) {
  Read r;
  unsigned int fd = 0;
  EXPECT_EQ(QAXFOpen(iPath.c_str(), "rt", &fd), S_OK);
  std::vector<char> buf(iBufSize);
  while (SUCCEEDED(QAXFGets(buf.data(), iBufSize, fd))) {
    r.chunks.push_back(buf.data());
    r.eofAfter.push_back(QAXFEof(fd));
    if (r.chunks.size() > 100)
      break;
  }
  r.eofAfterFailure = QAXFEof(fd);
  EXPECT_EQ(QAXFClose(fd), S_OK);
  return r;
}

} // namespace

TEST(QAXFile, EofHasTheCMeaningWithAFinalLineFeed) {
  TempDir dir;
  WriteFile(dir.File("a.txt"), "one\ntwo\n");
  Read r = ReadAll(dir.File("a.txt"), 64);
  EXPECT_EQ(r.chunks, (std::vector<std::string>{"one\n", "two\n"}));
  EXPECT_EQ(r.eofAfter, (std::vector<int>{0, 0})); // the last line read does not set it
  EXPECT_EQ(r.eofAfterFailure, 1);                 // the next, failing read does
}

TEST(QAXFile, EofIsSetWhileReadingALastLineWithoutLineFeed) {
  TempDir dir;
  WriteFile(dir.File("a.txt"), "one\r\ntwo");
  Read r = ReadAll(dir.File("a.txt"), 64);
  EXPECT_EQ(r.chunks, (std::vector<std::string>{"one\r\n", "two"})); // CR kept
  EXPECT_EQ(r.eofAfter, (std::vector<int>{0, 1}));
}

TEST(QAXFile, LongLinesArriveInChunksAndEmptyFilesFailAtOnce) {
  TempDir dir;
  WriteFile(dir.File("long.txt"), "abcdefghij\nxy\n");
  Read r = ReadAll(dir.File("long.txt"), 5); // 4 bytes at a time
  EXPECT_EQ(r.chunks, (std::vector<std::string>{"abcd", "efgh", "ij\n", "xy\n"}));
  WriteFile(dir.File("empty.txt"), "");
  Read e = ReadAll(dir.File("empty.txt"), 5);
  EXPECT_TRUE(e.chunks.empty());
  EXPECT_EQ(e.eofAfterFailure, 1);
}

TEST(QAXFile, WriteAppendReadAndBackslashSeparators) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "sub");
  std::string winPath = dir.Path().string() + "\\sub\\out.csv";
  unsigned int fd = 12345;
  ASSERT_EQ(QAXFOpen(winPath.c_str(), "wt", &fd), S_OK);
  EXPECT_EQ(QAXFWrite(fd, "a;b\n", 4), S_OK);
  EXPECT_EQ(QAXFFlush(fd), S_OK);
  EXPECT_EQ(QAXFClose(fd), S_OK);
  EXPECT_EQ(QAXFClose(fd), E_FAIL); // closed already
  ASSERT_EQ(QAXFOpen(winPath.c_str(), "a", &fd), S_OK);
  EXPECT_EQ(QAXFWrite(fd, "c", 1), S_OK);
  QAXFClose(fd);
  EXPECT_EQ(ReadFile(dir.File("sub/out.csv")), "a;b\nc");

  ASSERT_EQ(QAXFOpen(winPath.c_str(), "rb", &fd), S_OK);
  char buf[16] = {};
  int n = -1;
  EXPECT_EQ(QAXFRead(fd, buf, sizeof buf, &n), S_OK);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(QAXFEof(fd), 1);
  EXPECT_EQ(QAXFRead(fd, buf, sizeof buf, &n), E_FAIL);
  EXPECT_EQ(n, 0);
  QAXFClose(fd);

  struct stat st;
  ASSERT_EQ(::stat(dir.File("sub/out.csv").c_str(), &st), 0);
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

TEST(QAXFile, OpenFailuresLeaveTheDescriptorUnchanged) {
  TempDir dir;
  WriteFile(dir.File("real.txt"), "keep");
  ASSERT_EQ(::symlink(dir.File("real.txt").c_str(), dir.File("link.txt").c_str()), 0);
  ASSERT_EQ(::symlink(dir.File("nowhere.txt").c_str(), dir.File("dangling.txt").c_str()), 0);
  struct Row {
    std::string path;
    const char* mode;
  } rows[] = {
      {dir.File("link.txt"), "w"},     {dir.File("link.txt"), "wb"},
      {dir.File("link.txt"), "a"},     {dir.File("dangling.txt"), "w"},
      {dir.File("missing.txt"), "r"},  {dir.Path().string(), "r"},
      {dir.File("real.txt"), "r+"},    {dir.File("real.txt"), "x"},
      {dir.File("no/dir/f.txt"), "w"}, {"", "r"},
  };
  for (const auto& r : rows) {
    unsigned int fd = 777;
    EXPECT_EQ(QAXFOpen(r.path.c_str(), r.mode, &fd), E_FAIL) << r.path << " " << r.mode;
    EXPECT_EQ(fd, 777u);
  }
  EXPECT_EQ(ReadFile(dir.File("real.txt")), "keep");
  EXPECT_FALSE(std::filesystem::exists(dir.File("nowhere.txt")));
  unsigned int fd = 0;
  EXPECT_EQ(QAXFOpen(dir.File("link.txt").c_str(), "r", &fd), S_OK); // reads follow links
  QAXFClose(fd);
  char buf[4];
  EXPECT_EQ(QAXFGets(buf, sizeof buf, 999999), E_FAIL);
  EXPECT_EQ(QAXFEof(999999), 0);
  EXPECT_EQ(QAXFWrite(999999, "x", 1), E_FAIL);
}

// A FIFO with no writer would block a read open forever, and one with no reader a write open; a
// device would take the data nowhere. Each is refused at once and left as it was.
TEST(QAXFile, OnlyRegularFilesAreOpenedAndNothingElseBlocksOrIsTruncated) {
  TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socketPath = dir.File("sock");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (const std::string& path :
       {fifo, socketPath, std::string("/dev/null"), std::string("/dev/zero")})
    for (const char* mode : {"r", "w", "a"}) {
      SCOPED_TRACE(path + " " + mode);
      unsigned int fd = 777;
      EXPECT_EQ(QAXFOpen(path.c_str(), mode, &fd), E_FAIL);
      EXPECT_EQ(fd, 777u);
      EXPECT_EQ(QAXFOpenStream(path.c_str(), mode), nullptr);
    }
  ::close(sock);
  struct stat st;
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  // A regular file is still emptied by "w", once it is known to be one.
  WriteFile(dir.File("plain.txt"), "old text");
  std::FILE* f = QAXFOpenStream(dir.File("plain.txt").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  std::fclose(f);
  EXPECT_EQ(ReadFile(dir.File("plain.txt")), "new");
}

// A replacement is written beside its target under a short name and put in place whole: until
// the commit the target is as it was, a close without commit leaves it so, and no temporary file
// stays either way.
TEST(QAXFile, AReplacementTakesTheTargetsPlaceWholeOnlyWhenCommitted) {
  TempDir dir;
  const std::string target = dir.File("build.report");
  WriteFile(target, "the previous report");
  ::chmod(target.c_str(), 0640);
  auto entries = [&] {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) {
      (void)e;
      ++n;
    }
    return n;
  };

  unsigned int fd = 0;
  ASSERT_EQ(QAXFOpenReplacement(target.c_str(), &fd), S_OK);
  EXPECT_EQ(QAXFWrite(fd, "half a", 6), S_OK);
  ASSERT_EQ(QAXFFlush(fd), S_OK);
  EXPECT_EQ(ReadFile(target), "the previous report");
  EXPECT_EQ(QAXFClose(fd), S_OK);
  EXPECT_EQ(ReadFile(target), "the previous report");
  EXPECT_EQ(entries(), 1);

  ASSERT_EQ(QAXFOpenReplacement(target.c_str(), &fd), S_OK);
  EXPECT_EQ(QAXFWrite(fd, "the new report", 14), S_OK);
  EXPECT_EQ(ReadFile(target), "the previous report");
  EXPECT_EQ(QAXFCommitReplacement(fd), S_OK);
  EXPECT_EQ(ReadFile(target), "the new report");
  struct stat st;
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(entries(), 1);
  EXPECT_EQ(QAXFCommitReplacement(fd), E_FAIL); // forgotten once committed

  // A name of 255 bytes has room for no suffix: the temporary name is short.
  const std::string longest = dir.File(std::string(255, 'r'));
  ASSERT_EQ(QAXFOpenReplacement(longest.c_str(), &fd), S_OK);
  EXPECT_EQ(QAXFCommitReplacement(fd), S_OK);
  EXPECT_TRUE(std::filesystem::is_regular_file(longest));

  // What is no regular file is not replaced.
  std::filesystem::create_directory(dir.Path() / "adir");
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink(target.c_str(), dir.File("ln").c_str()), 0);
  for (const std::string& path :
       {dir.File("adir"), dir.File("fifo"), dir.File("ln"), dir.File("none/f"), std::string()}) {
    SCOPED_TRACE(path);
    unsigned int refused = 777;
    EXPECT_EQ(QAXFOpenReplacement(path.c_str(), &refused), E_FAIL);
    EXPECT_EQ(refused, 777u);
  }
  EXPECT_EQ(entries(), 5); // the target, the longest name, adir, fifo, ln
  EXPECT_EQ(ReadFile(target), "the new report");
}

TEST(QAXFile, AtomicWriteReplacesWholeOrNothing) {
  TempDir dir;
  std::string target = dir.File("doc.QAXCatalog");
  WriteFile(target, "old");
  ::chmod(target.c_str(), 0640);
  ASSERT_EQ(QAXAtomicWriteFile(target.c_str(), "new content", 11), S_OK);
  EXPECT_EQ(ReadFile(target), "new content");
  struct stat st;
  ::stat(target.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u); // the replaced file's mode is kept

  // A symbolic link at the target is replaced, the file it named is left alone.
  WriteFile(dir.File("elsewhere"), "precious");
  ASSERT_EQ(::symlink(dir.File("elsewhere").c_str(), dir.File("ln").c_str()), 0);
  ASSERT_EQ(QAXAtomicWriteFile(dir.File("ln").c_str(), "x", 1), S_OK);
  EXPECT_EQ(ReadFile(dir.File("elsewhere")), "precious");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.File("ln")));

  // Failures: a directory in the way, a missing directory; nothing left behind.
  std::filesystem::create_directory(dir.Path() / "adir");
  EXPECT_EQ(QAXAtomicWriteFile(dir.File("adir").c_str(), "x", 1), E_FAIL);
  EXPECT_EQ(QAXAtomicWriteFile(dir.File("none/f").c_str(), "x", 1), E_FAIL);
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 4); // doc, elsewhere, ln, adir
  EXPECT_EQ(QAXAtomicWriteFile((dir.Path().string() + "\\doc.QAXCatalog").c_str(), "", 0), S_OK);
  EXPECT_EQ(ReadFile(target), "");
  std::string longName = dir.File(std::string(250, 'n'));
  EXPECT_EQ(QAXAtomicWriteFile(longName.c_str(), "y", 1), S_OK);
  EXPECT_EQ(ReadFile(longName), "y");
}

TEST(QAXFile, FileInfo) {
  TempDir dir;
  WriteFile(dir.File("f"), "12345");
  QAXFileInfo info;
  ASSERT_EQ(QAXGetFileInfo(dir.File("f").c_str(), &info), S_OK);
  EXPECT_EQ(info.size, 5);
  EXPECT_EQ(info.isDirectory, 0);
  EXPECT_GT(info.modificationTime, 0);
  ASSERT_EQ(QAXGetFileInfo(dir.Path().string().c_str(), &info), S_OK);
  EXPECT_EQ(info.isDirectory, 1);
  EXPECT_EQ(QAXGetFileInfo(dir.File("missing").c_str(), &info), E_FAIL);
}

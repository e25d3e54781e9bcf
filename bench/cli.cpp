// The kelvory command as a user runs it, against the sqlite3 command on the same rows, both as
// whole processes: building the catalog from a description file against .import into a typed
// table, one query against one SELECT with the same predicate, and the CSV export against
// sqlite3 -csv. The rows are one end chapter of descriptions with 8 keywords (Label String;
// Diameter, Length, Width in mm; Grade Integer; Mass Real; Coated Boolean; Material String),
// generated here at 10 000 and 100 000 rows. Besides the times: the peak resident memory of the
// build and of the query, and the catalog file's size, per description.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"

extern char** environ;

namespace {

using namespace kelvory::bench;

const char* const kMaterials[] = {"Steel",    "Brass", "Aluminium", "Steel",
                                  "Titanium", "Steel", "Nylon"};
const int kDiameters[] = {2, 3, 4, 5, 6, 8, 10, 12, 16, 20};
const char* kQuery = "(x.\"Diameter\">=4mm) AND (x.\"Material\"==\"Steel\")";
const char* kSelect = "SELECT * FROM parts WHERE (Diameter>=4) AND (Material=='Steel');";

struct Process {
  double seconds = 0.0;
  long peakBytes = 0;
};

// Runs the command with its standard input and output on the files given ("" keeps /dev/null);
// throws when it cannot be started or does not end with 0.
Process Run(const std::vector<std::string>& iArgs, const std::string& iIn = "",
            const std::string& iOut = "") {
  std::vector<char*> argv;
  for (const std::string& a : iArgs)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, iIn.empty() ? "/dev/null" : iIn.c_str(), O_RDONLY,
                                   0);
  posix_spawn_file_actions_addopen(&actions, 1, iOut.empty() ? "/dev/null" : iOut.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const auto t0 = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    throw std::runtime_error("cannot start " + iArgs[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid)
    throw std::runtime_error("lost " + iArgs[0]);
  Process p;
  p.seconds = Seconds(t0, Clock::now());
  p.peakBytes = usage.ru_maxrss * 1024L;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(iArgs[0] + " " + (iArgs.size() > 1 ? iArgs[1] : "") + " failed");
  return p;
}

template <class Runner> Process Best(Runner&& iRun) {
  Process best = iRun();
  for (int i = 1; i < 3; ++i) {
    const Process p = iRun();
    if (p.seconds < best.seconds)
      best = p;
  }
  return best;
}

std::string Sqlite() {
  for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
    if (std::filesystem::exists(std::string(dir) + "sqlite3"))
      return std::string(dir) + "sqlite3";
  throw std::runtime_error("the sqlite3 command is not installed");
}

struct Row {
  std::string name, label, material;
  int diameter, length, width, grade;
  double mass;
  bool coated;
};

Row MakeRow(int i) {
  Row r;
  r.name = "P" + std::to_string(100000 + i);
  r.label = "Part " + std::to_string(i);
  r.material = kMaterials[(i * 7 + i / 13) % std::size(kMaterials)];
  r.diameter = kDiameters[(i * 5 + i / 7) % std::size(kDiameters)];
  r.length = 5 + i % 60;
  r.width = 1 + i % 30;
  r.grade = i % 12;
  r.mass = 0.25 * (1 + i % 250);
  r.coated = i % 3 == 0;
  return r;
}

// The description file for kelvory build and the rows file for sqlite3 .import: the same rows.
void WriteInputs(const std::string& iDir, int iRows) {
  const std::string part = iDir + "/part.QAXPart";
  std::ofstream(part) << "part";
  std::ofstream description(iDir + "/rows.txt");
  std::ofstream rows(iDir + "/rows.ssv");
  description << "ENDCHAPTER;Parts\n"
                 "Keywords;Label;Diameter;Length;Width;Grade;Mass;Coated;Material\n"
                 "Types;String;mm;mm;mm;Integer;Real;Boolean;String\n";
  char mass[32];
  for (int i = 0; i < iRows; ++i) {
    const Row r = MakeRow(i);
    std::snprintf(mass, sizeof mass, "%.2f", r.mass);
    description << r.name << ";\"" << r.label << "\";" << r.diameter << ';' << r.length << ';'
                << r.width << ';' << r.grade << ';' << mass << ';' << (r.coated ? "TRUE" : "FALSE")
                << ';' << r.material << ';' << part << '\n';
    rows << r.name << ';' << r.label << ';' << r.diameter << ';' << r.length << ';' << r.width
         << ';' << r.grade << ';' << mass << ';' << (r.coated ? 1 : 0) << ';' << r.material << ';'
         << part << '\n';
  }
  description << "END\n";
  std::ofstream(iDir + "/import.sql")
      << "CREATE TABLE parts(Name TEXT, Label TEXT, Diameter REAL, Length REAL, Width REAL, "
         "Grade INTEGER, Mass REAL, Coated INTEGER, Material TEXT, Document TEXT);\n"
         ".separator ;\n"
         ".import "
      << iDir << "/rows.ssv parts\n";
}

long LineCount(const std::string& iPath) {
  std::ifstream in(iPath);
  long n = 0;
  for (std::string line; std::getline(in, line);)
    ++n;
  return n;
}

struct Side {
  Process build, query, exported;
};

struct Figures {
  int rows = 0;
  Side kelvory, sqlite;
  long catalogBytes = 0;
};

Figures Measure(int iRows) {
  const std::string dir = TempDir();
  const std::string kelvory = KELVORY_HOST;
  const std::string sqlite = Sqlite();
  Figures f;
  f.rows = iRows;
  WriteInputs(dir, iRows);
  const std::string catalog = dir + "/parts.catalog";
  const std::string db = dir + "/parts.db";

  // Each side the best of three runs, so that a busy moment does not decide a ratio.
  f.kelvory.build = Best([&] {
    std::filesystem::remove(catalog);
    return Run({kelvory, "build", dir + "/rows.txt", catalog});
  });
  f.sqlite.build = Best([&] {
    std::filesystem::remove(db);
    return Run({sqlite, db}, dir + "/import.sql");
  });
  f.catalogBytes = long(std::filesystem::file_size(catalog));

  f.kelvory.query = Best([&] {
    return Run({kelvory, "query", catalog, "Parts", kQuery}, "", dir + "/k.out");
  });
  f.sqlite.query = Best([&] { return Run({sqlite, db, kSelect}, "", dir + "/s.out"); });
  // The header line is kelvory's only extra line.
  if (LineCount(dir + "/k.out") - 1 != LineCount(dir + "/s.out") || LineCount(dir + "/s.out") == 0)
    throw std::runtime_error("the query and the SELECT disagree");

  f.kelvory.exported = Best([&] { return Run({kelvory, "export", catalog, dir + "/k.csv"}); });
  f.sqlite.exported = Best([&] {
    return Run({sqlite, "-csv", db, "SELECT * FROM parts;"}, "", dir + "/s.csv");
  });
  std::filesystem::remove_all(dir);
  return f;
}

void Compare(const char* iName, const Process& iKelvory, const Process& iSqlite) {
  std::printf("compare: %s kelvory=%.6f sqlite=%.6f ratio=%.3f\n", iName, iKelvory.seconds,
              iSqlite.seconds, iKelvory.seconds / iSqlite.seconds);
}

void Linearity(const char* iName, double iSmall, double iLarge) {
  std::printf("linearity: %s 10000 rows %.3f s, 100000 rows %.3f s (x%.2f for x10)\n", iName,
              iSmall, iLarge, iLarge / iSmall);
}

} // namespace

int main() {
  setenv("QAXResourcePath", KELVORY_RESOURCE_DIR, 0);
  try {
    const Figures small = Measure(10000);
    const Figures large = Measure(100000);
    Compare("cli-build", large.kelvory.build, large.sqlite.build);
    Compare("cli-query", large.kelvory.query, large.sqlite.query);
    Compare("cli-export", large.kelvory.exported, large.sqlite.exported);
    Linearity("cli-build", small.kelvory.build.seconds, large.kelvory.build.seconds);
    Linearity("cli-query", small.kelvory.query.seconds, large.kelvory.query.seconds);
    Linearity("cli-export", small.kelvory.exported.seconds, large.kelvory.exported.seconds);
    std::printf("memory: build %ld\n", large.kelvory.build.peakBytes / large.rows);
    std::printf("memory: query %ld\n", large.kelvory.query.peakBytes / large.rows);
    std::printf("disk: %ld\n", large.catalogBytes / large.rows);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_cli: %s\n", e.what());
    return 1;
  }
  return 0;
}

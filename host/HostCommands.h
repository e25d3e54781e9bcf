// The host's subcommands: each takes the arguments after its name and answers the exit code
// (0 done, 1 the operation failed, 2 a usage error).
#pragma once

#include <cstdio>

namespace kelvory::host {

void Usage(std::FILE* iOut);

int RunBuildCommand(int argc, char** argv);
int RunQueryCommand(int argc, char** argv);
int RunExportCommand(int argc, char** argv);
int RunDumpCommand(int argc, char** argv);
int RunPartCommand(int argc, char** argv);
int RunFamilyCommand(int argc, char** argv);
int RunResolveCommand(int argc, char** argv);
int RunUiCommand(int argc, char** argv);

} // namespace kelvory::host

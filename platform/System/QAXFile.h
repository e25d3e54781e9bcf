// Files on integer descriptors, with C stdio meaning. Paths are UTF-8 and "\\" separates
// directories like "/". Write opens never follow a symbolic link in the last path component
// (the open fails) and create files with mode 0666 less the umask.
#pragma once

#include <cstdio>

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

// Modes "r", "rb", "rt", "w", "wb", "wt", "a", "ab", "at"; "t" changes nothing. "w" creates or
// truncates, "a" creates or appends. Only a regular file is opened (or created): a directory, a
// FIFO, a device or a socket is refused without blocking and without truncating it. S_OK with
// *oFd; E_FAIL (such a file, a missing file, a symlink for a write, an unknown mode) leaves *oFd
// unchanged.
HRESULT QAXFOpen(const QAXUnicodeString& iPath, const char* iMode, unsigned int* oFd);
// The same opening as a C stream the caller closes with fclose; null where QAXFOpen fails.
std::FILE* QAXFOpenStream(const QAXUnicodeString& iPath, const char* iMode);

// Reads up to and including the next LF, at most iSize - 1 bytes, NUL-terminated; CR is kept
// and a longer line arrives in chunks. S_OK when at least one byte was read, else E_FAIL.
HRESULT QAXFGets(char* ioBuf, int iSize, unsigned int iFd);

// 1 once a read has hit the end of the file (C feof): after a last line ending with LF only
// the next, failing, read sets it; a last line without LF sets it while being read.
int QAXFEof(unsigned int iFd);

// Up to iSize bytes; *oRead the count. S_OK when at least one byte was read (or iSize is 0).
HRESULT QAXFRead(unsigned int iFd, void* oBuf, int iSize, int* oRead);
// S_OK only when every byte was written.
HRESULT QAXFWrite(unsigned int iFd, const void* iBuf, int iLength);
HRESULT QAXFFlush(unsigned int iFd);
// Starts putting what the file has been given on the disk without waiting, so that a later sync
// has less to wait for (what the stream still buffers stays there). A hint: E_FAIL only for an
// unknown descriptor.
HRESULT QAXFStartWriteback(unsigned int iFd);
// Closes and forgets the descriptor; E_FAIL for an unknown one or when pending data could not
// be written. A replacement (below) closed this way is removed and its target left as it was.
HRESULT QAXFClose(unsigned int iFd);

// A file written in place of iTarget and put there whole by QAXFCommitReplacement: it is a
// temporary file of a short name in the target's directory, so a process killed meanwhile leaves
// the target as it was. It takes the target's mode, else 0666 less the umask. E_FAIL, *oFd
// unchanged, when the target exists and is not a regular file (a directory, a symbolic link, a
// FIFO, a device, a socket) or the directory cannot hold the temporary file.
HRESULT QAXFOpenReplacement(const QAXUnicodeString& iTarget, unsigned int* oFd);
// Flushes and syncs the replacement, renames it over its target and syncs the directory; the
// descriptor is forgotten. E_FAIL (the temporary file removed, the target unchanged) when a step
// fails, the target has become other than a regular file, or iFd is no open replacement.
HRESULT QAXFCommitReplacement(unsigned int iFd);

// Replaces the file at iPath with the data, all or nothing: a temporary file beside the target
// is written, flushed and synced, renamed over the target, and the directory is synced. A
// symbolic link at iPath is replaced, not followed. On failure the target is unchanged.
HRESULT QAXAtomicWriteFile(const QAXUnicodeString& iPath, const void* iData, int iLength);

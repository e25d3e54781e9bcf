/*
 * Turns a catalog name and a key into message text. Get finds and parses a catalog's file on first
 * use and keeps the result in one process-wide cache; BuildMessage looks the key up there, falls
 * back to the default, and passes the text to PutParameters. References returned by Get point into
 * the cache, so they must not be kept across Reset.
 */
#include "QAXMsgCatalog.h"

#include <fstream>
#include <string>
#include <unordered_map>

#include "QAXListValQAXUnicodeString.h"
#include "QAXPath.h"
#include "QAXResourcePath.h"
#include "QAXTrace.h"

namespace {

struct Catalog {
  // Set once the file has been opened, even if it holds no valid entry; LoadMsgCatalog reports
  // this flag, not the number of texts.
  bool found = false;
  std::unordered_map<std::string, QAXUnicodeString> texts;
};

std::unordered_map<std::string, Catalog>& Cache() {
  static std::unordered_map<std::string, Catalog> cache;
  return cache;
}

QAXTrace& Trace() {
  static QAXTrace trace("QAXMsgCatalog", "Message catalog reading", 0, "STDERR", 1024);
  return trace;
}

bool IsKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.';
}

// '\r' counts as blank because files are read in binary mode, where getline leaves it at the end
// of a CRLF line.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Key = "text"; -> true with key and text; false for a malformed line.
bool ParseEntry(const std::string& line, std::string& key, std::string& text) {
  std::size_t i = 0, n = line.size();
  while (i < n && IsBlank(line[i]))
    ++i;
  std::size_t k = i;
  while (i < n && IsKeyChar(line[i]))
    ++i;
  // An empty key is malformed, so a line such as = "x"; is refused here.
  if (i == k)
    return false;
  key.assign(line, k, i - k);
  while (i < n && IsBlank(line[i]))
    ++i;
  if (i >= n || line[i] != '=')
    return false;
  ++i;
  while (i < n && IsBlank(line[i]))
    ++i;
  if (i >= n || line[i] != '"')
    return false;
  ++i;
  text.clear();
  bool closed = false;
  while (i < n) {
    char c = line[i++];
    if (c == '"') {
      closed = true;
      break;
    }
    // An escaped quote is consumed here and so does not close the text. An unknown escape falls
    // through to the plain append: \q keeps both its backslash and its q.
    if (c == '\\' && i < n) {
      char e = line[i];
      if (e == '"' || e == '\\') {
        text += e;
        ++i;
        continue;
      }
      if (e == 'n' || e == 't') {
        text += e == 'n' ? '\n' : '\t';
        ++i;
        continue;
      }
    }
    text += c;
  }
  if (!closed)
    return false;
  while (i < n && IsBlank(line[i]))
    ++i;
  if (i >= n || line[i] != ';')
    return false;
  ++i;
  while (i < n && IsBlank(line[i]))
    ++i;
  // Anything but blanks after the semicolon makes the whole line malformed, even a trailing //
  // comment.
  return i == n;
}

void ReadFile(const std::string& path, Catalog& cat) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return;
  cat.found = true;
  std::string line, key, text;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A leading UTF-8 byte order mark is not a key character and would make the first entry
    // malformed.
    if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
      line.erase(0, 3);
    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first]))
      ++first;
    if (first == line.size() || line.compare(first, 2, "//") == 0)
      continue;
    if (ParseEntry(line, key, text)) {
      cat.texts[key] = QAXUnicodeString(text.c_str());
    } else {
      Trace() << path.c_str() << ":" << number << ": malformed line skipped" << QAXTraceEndLine;
    }
  }
}

const Catalog& Get(const char* name) {
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it != cache.end())
    return it->second;
  // The entry is created before the search, so a missing catalog is remembered as empty and the
  // disk is not searched again until Reset.
  Catalog& cat = cache[name];
  std::string path;
  std::string file = std::string(name) + ".msg";
  QAXUnicodeString checked;
  // The name must be a plain file name: "a/b" fails CheckFileName and gives an empty catalog. The
  // empty name is tested apart because ".msg" alone would pass.
  if (*name && SUCCEEDED(CheckFileName(file.c_str(), checked)) &&
      QAXFindResource(("msg/" + file).c_str(), path) == S_OK)
    ReadFile(path, cat);
  return cat;
}

} // namespace

QAXUnicodeString QAXMsgCatalog::PutParameters(const QAXUnicodeString& iText,
                                              const QAXUnicodeString* iParams, int iCount) {
  const std::u16string& in = iText.Units();
  std::u16string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    // Only one digit is read: with the parameter "X", "/p10" gives "X0". Inserted text goes
    // straight to the output and is not scanned again, so a parameter holding "/p2" appears
    // literally.
    if (in[i] == u'/' && i + 2 < in.size() && in[i + 1] == u'p' && in[i + 2] >= u'1' &&
        in[i + 2] <= u'9') {
      int index = in[i + 2] - u'1';
      if (iParams && index < iCount)
        out += iParams[index].Units();
      // Two units are skipped here and the third by the loop's own increment.
      i += 2;
      continue;
    }
    out += in[i];
  }
  return QAXUnicodeString(out);
}

QAXUnicodeString QAXMsgCatalog::BuildMessage(const QAXString& iCatalog, const QAXString& iKey,
                                             const QAXUnicodeString* iParams, int iCount,
                                             const QAXUnicodeString& iDefault) {
  const Catalog& cat = Get(iCatalog);
  auto it = cat.texts.find(iKey.Str());
  const QAXUnicodeString& text = it != cat.texts.end() ? it->second : iDefault;
  return PutParameters(text, iParams, iCount < 0 ? 0 : iCount);
}

QAXUnicodeString QAXMsgCatalog::BuildMessage(const QAXString& iCatalog, const QAXString& iKey,
                                             const QAXListValQAXUnicodeString& iParams,
                                             const QAXUnicodeString& iDefault) {
  std::vector<QAXUnicodeString> params(iParams.begin(), iParams.end());
  return BuildMessage(iCatalog, iKey, params.data(), (int)params.size(), iDefault);
}

HRESULT QAXMsgCatalog::LoadMsgCatalog(const char* iName) {
  if (!iName || !*iName)
    return E_FAIL;
  return Get(iName).found ? S_OK : E_FAIL;
}

void QAXMsgCatalog::Reset() {
  Cache().clear();
}

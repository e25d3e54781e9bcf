/*
 * Loads typed values by key from a text file, serves them from memory and writes them back. Open
 * fills the map through ParseLine, which hands each complete line to Put; Write ends in the same
 * Put, so the key order and the map stay in step. Save walks that order and formats the values in
 * the form ParseLine reads. Open sets the path that Save needs, so it comes first.
 */
#include "QAXSettingStore.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "QAXFile.h"
#include "QAXPath.h"
#include "QAXTrace.h"

namespace {

QAXTrace& Trace() {
  static QAXTrace trace("QAXSettings", "Settings files", 0, "STDERR", 1024);
  return trace;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

void SkipBlanks(const std::string& s, std::size_t& i) {
  while (i < s.size() && IsBlank(s[i]))
    ++i;
}

int Hex(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// Reads an optional sign and decimal digits at i and leaves i after them. A sign without digits
// fails, and so does a value outside int; o is set only on success.
bool ParseInt(const std::string& s, std::size_t& i, int& o) {
  std::size_t start = i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+'))
    ++i;
  std::size_t digits = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9')
    ++i;
  if (i == digits)
    return false;
  // strtol reports overflow through errno but does not clear an older value there.
  errno = 0;
  long v = std::strtol(s.substr(start, i - start).c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
    return false;
  o = (int)v;
  return true;
}

// Reads a quoted text at i and leaves i after the closing quote; o receives UTF-8 bytes. A line
// that ends before that quote fails, as does an escape not listed here. After a failure o may hold
// part of the text.
bool ParseText(const std::string& s, std::size_t& i, std::string& o) {
  if (i >= s.size() || s[i] != '"')
    return false;
  ++i;
  o.clear();
  while (i < s.size()) {
    char c = s[i++];
    if (c == '"')
      return true;
    if (c != '\\') {
      o += c;
      continue;
    }
    if (i >= s.size())
      return false;
    char e = s[i++];
    switch (e) {
    case '\\':
      o += '\\';
      break;
    case '"':
      o += '"';
      break;
    case 'n':
      o += '\n';
      break;
    case 't':
      o += '\t';
      break;
    case 'r':
      o += '\r';
      break;
    case 'x': {
      // Both digits must be there: \x41 gives 4 * 16 + 1 = 65, "A", while \x4 at the end of the
      // line fails.
      if (i + 1 >= s.size() || Hex(s[i]) < 0 || Hex(s[i + 1]) < 0)
        return false;
      o += (char)(Hex(s[i]) * 16 + Hex(s[i + 1]));
      i += 2;
      break;
    }
    default:
      return false;
    }
  }
  return false;
}

std::string Escape(const QAXUnicodeString& iText) {
  std::string utf8, out = "\"";
  qax::text::ToUTF8(iText.Units(), utf8);
  // With unsigned char, UTF-8 bytes from 0x80 up are copied as they are; as negative char values
  // they would pass the c < 0x20 test and be escaped.
  for (unsigned char c : utf8) {
    switch (c) {
    case '\\':
      out += "\\\\";
      break;
    case '"':
      out += "\\\"";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\r':
      out += "\\r";
      break;
    default:
      if (c < 0x20 || c == 0x7F) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02X", c);
        out += buf;
      } else {
        out += (char)c;
      }
    }
  }
  return out + "\"";
}

} // namespace

std::string QAXGetUserSettingsDirectory() {
  const char* dir = std::getenv("QAXUserSettingsPath");
  if (dir && *dir)
    return QAXNativePath(dir);
  const char* home = std::getenv("HOME");
  if (home && *home)
    return std::string(home) + "/.kelvory/settings";
  return std::string();
}

// Refuses what would break the line format: blanks and "=" end a key, a leading "#" makes the line
// a comment. Bytes from 0x80 up pass, so UTF-8 keys are accepted.
bool QAXSettingStore::IsValidKey(const char* iKey) {
  if (!iKey || !*iKey)
    return false;
  for (const char* p = iKey; *p; ++p) {
    unsigned char c = (unsigned char)*p;
    if (c <= 0x20 || c == 0x7F || c == '=' || c == '#')
      return false;
  }
  return true;
}

void QAXSettingStore::Put(const std::string& iKey, std::vector<Value> iValues) {
  // emplace leaves an existing entry alone, so a repeated key keeps its first place in the order
  // while the last values win.
  auto [it, fresh] = _values.emplace(iKey, std::vector<Value>());
  if (fresh)
    _order.push_back(iKey);
  it->second = std::move(iValues);
}

bool QAXSettingStore::ParseLine(const std::string& s) {
  std::size_t i = 0;
  SkipBlanks(s, i);
  std::size_t k = i;
  while (i < s.size() && !IsBlank(s[i]) && s[i] != '=')
    ++i;
  std::string key = s.substr(k, i - k);
  if (!IsValidKey(key.c_str()))
    return false;
  SkipBlanks(s, i);
  if (i >= s.size() || s[i] != '=')
    return false;
  ++i;
  std::vector<Value> values;
  // Each turn reads one value and ends at the end of the line or at a comma. A trailing comma
  // fails on the next turn, as no type prefix follows it.
  for (;;) {
    SkipBlanks(s, i);
    if (s.compare(i, 4, "int:") == 0) {
      i += 4;
      int v;
      if (!ParseInt(s, i, v))
        return false;
      values.emplace_back(v);
    } else if (s.compare(i, 5, "text:") == 0) {
      i += 5;
      std::string t;
      if (!ParseText(s, i, t))
        return false;
      values.emplace_back(QAXUnicodeString(qax::text::FromUTF8(t.data(), t.size())));
    } else {
      return false;
    }
    SkipBlanks(s, i);
    if (i == s.size())
      break;
    if (s[i] != ',')
      return false;
    ++i;
  }
  // Stored only once the whole line has been read, so a bad line leaves values from an earlier
  // line with the same key in place.
  Put(key, std::move(values));
  return true;
}

bool QAXSettingStore::Open(const std::string& iFileName) {
  QAXUnicodeString checked;
  if (FAILED(CheckFileName(iFileName.c_str(), checked)))
    return false;
  std::string dir = QAXGetUserSettingsDirectory();
  if (dir.empty())
    return false;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Tests the directory itself because create_directories also answers false when the directory
  // already exists.
  if (!std::filesystem::is_directory(dir, ec))
    return false;
  _path = dir + "/" + iFileName;
  _order.clear();
  _values.clear();
  // symlink_status does not follow links: a dangling link counts as existing and then fails to
  // open, while a file that is really absent gives an empty store and success.
  if (!std::filesystem::exists(std::filesystem::symlink_status(_path, ec)))
    return true;
  std::ifstream in(_path, std::ios::binary);
  if (!in)
    return false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::size_t i = 0;
    SkipBlanks(line, i);
    if (i == line.size() || line[i] == '#')
      continue;
    if (!ParseLine(line))
      Trace() << _path.c_str() << ":" << number << ": unreadable setting skipped"
              << QAXTraceEndLine;
  }
  return true;
}

int QAXSettingStore::Read(const char* iKey, int* oValues, int iCount) const {
  if (!iKey || !oValues || iCount <= 0)
    return 0;
  auto it = _values.find(iKey);
  if (it == _values.end())
    return 0;
  int n = 0;
  for (const auto& v : it->second) {
    // Stops at the first value of the other type instead of skipping it: int:1, text:"a", int:2
    // reads as the single int 1.
    if (n >= iCount || !std::holds_alternative<int>(v))
      break;
    oValues[n++] = std::get<int>(v);
  }
  return n;
}

int QAXSettingStore::Read(const char* iKey, QAXUnicodeString* oValues, int iCount) const {
  if (!iKey || !oValues || iCount <= 0)
    return 0;
  auto it = _values.find(iKey);
  if (it == _values.end())
    return 0;
  int n = 0;
  for (const auto& v : it->second) {
    if (n >= iCount || !std::holds_alternative<QAXUnicodeString>(v))
      break;
    oValues[n++] = std::get<QAXUnicodeString>(v);
  }
  return n;
}

int QAXSettingStore::Write(const char* iKey, const int* iValues, int iCount) {
  if (!IsValidKey(iKey) || !iValues || iCount <= 0)
    return 0;
  Put(iKey, std::vector<Value>(iValues, iValues + iCount));
  return iCount;
}

int QAXSettingStore::Write(const char* iKey, const QAXUnicodeString* iValues, int iCount) {
  if (!IsValidKey(iKey) || !iValues || iCount <= 0)
    return 0;
  Put(iKey, std::vector<Value>(iValues, iValues + iCount));
  return iCount;
}

HRESULT QAXSettingStore::Save() const {
  if (_path.empty())
    return E_FAIL;
  std::string text;
  for (const auto& key : _order) {
    text += key + " =";
    // at finds every key of _order, since Put adds a new key to both containers.
    const auto& values = _values.at(key);
    for (std::size_t i = 0; i < values.size(); ++i) {
      text += i ? ", " : " ";
      if (std::holds_alternative<int>(values[i]))
        text += "int:" + std::to_string(std::get<int>(values[i]));
      else
        text += "text:" + Escape(std::get<QAXUnicodeString>(values[i]));
    }
    text += "\n";
  }
  return QAXAtomicWriteFile(_path.c_str(), text.data(), (int)text.size());
}

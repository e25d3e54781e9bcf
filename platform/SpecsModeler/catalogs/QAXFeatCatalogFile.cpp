/*
 * Turns the text of a feature catalog into start-up definitions, one line at a time. Parse cuts
 * the text into lines and feeds them to a Parser, which remembers whether the catalog line was
 * seen and whether a start-up is open, and fills a catalog local to Parse. Helpers check words,
 * names and defaults, and stop the work by throwing Malformed, which Parse turns into an error
 * with a line number. Finish must follow the last line, since it detects what is still missing
 * there. Locate and Read supply the path and the text.
 */
#include "QAXFeatCatalogFile.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

// Carries the reason alone, because the helpers don't know their position; Parse adds the source
// and line when it catches it.
struct Malformed {
  std::string reason;
};

// Being noreturn, it lets a function such as ParseDefault end a branch here without returning a
// value.
[[noreturn]] void Refuse(std::string iReason) {
  throw Malformed{std::move(iReason)};
}

std::string Quote(std::string_view s) {
  std::string q(1, '"');
  q.append(s).push_back('"');
  return q;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back()))
    s.remove_suffix(1);
  return s;
}

// The words are views into the given text and hold only as long as it does, so names kept in the
// catalog are copied into strings.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i]))
      ++i;
    size_t start = i;
    while (i < s.size() && !IsBlank(s[i]))
      ++i;
    if (i > start)
      words.push_back(s.substr(start, i - start));
  }
  return words;
}

// A digit or dot may follow the first character but not be it: "A.1" passes, "1A" does not. The
// ranges are plain ASCII and do not depend on the locale.
bool IsName(std::string_view s) {
  if (s.empty())
    return false;
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!letter(s[0]))
    return false;
  for (char c : s)
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '.')
      return false;
  return true;
}

void ExpectName(std::string_view s, const char* iWhat) {
  if (!IsName(s))
    Refuse(std::string("bad ") + iWhat + " name " + Quote(s));
}

std::string ParseString(std::string_view s) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"')
    Refuse("a string default must be written between double quotes");
  std::string out;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    char c = s[i];
    if (c == '"')
      Refuse("an unescaped double quote inside a string default");
    if (c == '\\') {
      // The character after the backslash must lie before the closing quote. In "a\" (four
      // characters, backslash at 2) 2 + 2 reaches the size, so the final quote can't serve as both
      // escaped character and terminator.
      if (i + 2 >= s.size() || (s[i + 1] != '"' && s[i + 1] != '\\'))
        Refuse("a string default knows only the escapes \\\" and \\\\");
      c = s[++i];
    }
    out += c;
  }
  return out;
}

QAXSpecAttrDef::Default ParseDefault(int iKind, std::string_view s) {
  if (s.empty())
    Refuse("no default after \"=\"");
  const char* end = s.data() + s.size();
  switch (iKind) {
  case QAXSpecKindInteger: {
    long long v = 0;
    // from_chars does not accept a leading plus sign, so it is stepped over.
    auto [p, ec] = std::from_chars(s.data() + (s[0] == '+' ? 1 : 0), end, v);
    // Parsing into a long long lets a value just beyond int be told apart from bad text:
    // 2147483648 parses, exceeds INT_MAX and is reported as out of range.
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && (v < INT_MIN || v > INT_MAX)))
      Refuse("the integer default " + Quote(s) + " is out of range");
    // The whole text must be consumed: for "12x" parsing succeeds but p stops at the x.
    if (ec != std::errc() || p != end)
      Refuse("bad integer default " + Quote(s));
    return int64_t(v);
  }
  case QAXSpecKindReal: {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data() + (s[0] == '+' ? 1 : 0), end, v);
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || p != end || !std::isfinite(v))
      Refuse("bad real default " + Quote(s));
    return v;
  }
  case QAXSpecKindBoolean:
    if (s == "true")
      return int64_t(1);
    if (s == "false")
      return int64_t(0);
    Refuse("a boolean default is true or false, not " + Quote(s));
  case QAXSpecKindString:
    return ParseString(s);
  default:
    Refuse("a default is allowed only for integer, real, boolean and string attributes");
  }
}

// The start-up, iStartUp or one of its super start-ups, that declares iName; null when none does.
const QAXSpecStartUpDef* Declaring(const QAXFeatCatalogData& iCatalog,
                                   const QAXSpecStartUpDef& iStartUp, const std::string& iName) {
  // The walk ends because a super start-up must already be in the catalog when its name is
  // accepted, so each step goes to an earlier declaration.
  const QAXSpecStartUpDef* s = &iStartUp;
  while (s) {
    if (s->FindAttr(iName))
      return s;
    s = s->superName.empty() ? nullptr : iCatalog.FindStartUp(s->superName);
  }
  return nullptr;
}

QAXSpecAttrDef ParseAttribute(std::string_view iLine) {
  std::string_view left = iLine, defaultText;
  bool hasDefault = false;
  // Splitting at the first equals sign leaves later ones in the default: x string = "a=b" gives
  // the default "a=b". No blanks are needed around the sign.
  if (size_t eq = iLine.find('='); eq != std::string_view::npos) {
    left = iLine.substr(0, eq);
    defaultText = Trim(iLine.substr(eq + 1));
    hasDefault = true;
  }
  std::vector<std::string_view> w = Words(left);
  if (w.size() < 2)
    Refuse("an attribute needs a name and a kind");
  ExpectName(w[0], "attribute");
  QAXSpecAttrDef a;
  a.name = std::string(w[0]);
  a.kind = QAXSpecAttrKindFromWord(w[1]);
  if (a.kind == QAXSpecKindNone)
    Refuse("unknown kind " + Quote(w[1]));
  if (a.kind == QAXSpecKindOctet)
    Refuse("octet is only the element kind of a list");
  size_t next = 2;
  if (a.kind == QAXSpecKindList) {
    if (w.size() < 3)
      Refuse("a list needs an element kind");
    a.elementKind = QAXSpecAttrKindFromWord(w[2]);
    if (a.elementKind == QAXSpecKindNone)
      Refuse("unknown element kind " + Quote(w[2]));
    if (a.elementKind == QAXSpecKindList)
      Refuse("a list cannot hold lists");
    next = 3;
  }
  if (next < w.size() && (w[next] == "component" || w[next] == "reference")) {
    bool feature = a.kind == QAXSpecKindFeature ||
                   (a.kind == QAXSpecKindList && a.elementKind == QAXSpecKindFeature);
    if (!feature)
      Refuse(Quote(w[next]) + " qualifies only a feature or a list of features");
    a.quality = w[next] == "reference" ? QAXSpecQualityReference : QAXSpecQualityComponent;
    ++next;
  }
  // Anything left over is refused, including a trailing "# note", since a comment is recognised
  // only at the start of a line.
  if (next < w.size())
    Refuse("unexpected " + Quote(w[next]));
  // The attribute's own kind is passed, not the element kind, so a list of integers can't take a
  // default.
  if (hasDefault)
    a.defaultValue = ParseDefault(a.kind, defaultText);
  return a;
}

class Parser {
public:
  explicit Parser(QAXFeatCatalogData& oCatalog) : _catalog(oCatalog) {}

  void Line(std::string_view iLine) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
    // mistaken for control characters.
    for (char c : iLine)
      if ((unsigned char)c < 0x20 && c != '\t')
        Refuse("a control character in the line");
    std::string_view line = Trim(iLine);
    if (line.empty() || line[0] == '#')
      return;
    std::vector<std::string_view> w = Words(line);
    // Inside a start-up "catalog" is an ordinary attribute name, whereas "end" and "startup" keep
    // their meaning there and can't name attributes.
    if (w[0] == "catalog" && !_inStartUp)
      return Catalog(w);
    if (!_hasCatalog)
      Refuse("the file must begin with a \"catalog\" line");
    if (_inStartUp) {
      if (w[0] == "end") {
        if (w.size() != 1)
          Refuse("unexpected " + Quote(w[1]) + " after \"end\"");
        _inStartUp = false;
        return;
      }
      if (w[0] == "startup")
        Refuse("start-up " + Quote(_catalog.startUps.back().name) +
               " has no \"end\" before the next start-up");
      return Attribute(line);
    }
    if (w[0] == "startup")
      return StartUp(w);
    if (w[0] == "end")
      Refuse("\"end\" outside a start-up");
    Refuse("unexpected " + Quote(w[0]) + " outside a start-up");
  }

  void Finish() {
    if (!_hasCatalog)
      Refuse("no \"catalog\" line");
    if (_inStartUp)
      Refuse("start-up " + Quote(_catalog.startUps.back().name) + " has no \"end\"");
  }

  bool InStartUp() const { return _inStartUp; }
  int StartUpLine() const { return _startUpLine; }
  void SetLine(int iLine) { _line = iLine; }

private:
  void Catalog(const std::vector<std::string_view>& w) {
    if (_hasCatalog)
      Refuse("a second \"catalog\" line");
    if (w.size() != 2)
      Refuse("\"catalog\" takes one name");
    ExpectName(w[1], "catalog");
    _catalog.name = std::string(w[1]);
    _hasCatalog = true;
  }

  void StartUp(const std::vector<std::string_view>& w) {
    // The colon must stand as a word of its own: "startup B : A" has four words, while "startup B:
    // A" has three and is refused.
    if (w.size() != 2 && !(w.size() == 4 && w[2] == ":"))
      Refuse("a start-up line is \"startup <name> [: <super start-up>]\"");
    ExpectName(w[1], "start-up");
    std::string name(w[1]);
    if (_catalog.FindStartUp(name))
      Refuse("start-up " + Quote(name) + " declared twice");
    QAXSpecStartUpDef s;
    s.name = name;
    s.catalog = _catalog.name;
    if (w.size() == 4) {
      ExpectName(w[3], "start-up");
      s.superName = std::string(w[3]);
      // The new start-up is not in the catalog yet, so one that names itself as its super is
      // refused here too.
      if (!_catalog.FindStartUp(s.superName))
        Refuse("unknown super start-up " + Quote(s.superName) + " (declare it first)");
    }
    _catalog.startUps.push_back(std::move(s));
    _inStartUp = true;
    // Kept so that a missing "end", noticed only after the last line, can be reported where the
    // start-up began.
    _startUpLine = _line;
  }

  void Attribute(std::string_view iLine) {
    QAXSpecAttrDef a = ParseAttribute(iLine);
    // Refers into the startUps vector, so it must not be kept past the next push_back.
    QAXSpecStartUpDef& s = _catalog.startUps.back();
    // Must run before the attribute is added, or the search would find the new attribute itself.
    if (const QAXSpecStartUpDef* owner = Declaring(_catalog, s, a.name))
      Refuse("attribute " + Quote(a.name) + " already declared" +
             (owner == &s ? std::string() : " by super start-up " + Quote(owner->name)));
    s.attrs.push_back(std::move(a));
  }

  QAXFeatCatalogData& _catalog;
  bool _hasCatalog = false;
  bool _inStartUp = false;
  int _line = 0;
  int _startUpLine = 0;
};

} // namespace

bool QAXFeatCatalogFile::Parse(std::string_view iText, const std::string& iSource,
                               QAXFeatCatalogData& oCatalog, QAXFeatCatalogError& oError) {
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first word.
  if (iText.substr(0, 3) == "\xEF\xBB\xBF")
    iText.remove_prefix(3);
  // Filled locally and moved out only on success, which is what leaves oCatalog untouched after an
  // error.
  QAXFeatCatalogData catalog;
  Parser parser(catalog);
  int line = 0;
  try {
    size_t start = 0;
    while (start < iText.size()) {
      size_t end = iText.find('\n', start);
      if (end == std::string_view::npos)
        end = iText.size();
      std::string_view text = iText.substr(start, end - start);
      // Drops the carriage return of a CRLF line end; one elsewhere in the line is refused as a
      // control character.
      if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
      parser.SetLine(++line);
      parser.Line(text);
      start = end + 1;
    }
    line = parser.InStartUp() ? parser.StartUpLine() : 0; // else it is about the whole text
    parser.Finish();
  } catch (const Malformed& m) {
    oError = {iSource, line, m.reason};
    return false;
  }
  oCatalog = std::move(catalog);
  return true;
}

bool QAXFeatCatalogFile::Read(const std::string& iPath, QAXFeatCatalogData& oCatalog,
                              QAXFeatCatalogError& oError) {
  // Binary mode passes the bytes through unchanged, leaving line ends to Parse.
  std::ifstream in(iPath, std::ios::binary);
  std::ostringstream text;
  if (in)
    text << in.rdbuf();
  if (!in || in.bad()) {
    oError = {iPath, 0, "cannot read the file"};
    return false;
  }
  return Parse(text.str(), iPath, oCatalog, oError);
}

std::string QAXFeatCatalogFile::Locate(const std::string& iName,
                                       const std::vector<std::string>& iResourceDirs) {
  // The explicit length 2 keeps the NUL in the searched set; a NUL inside the name would cut the
  // path short at c_str().
  if (iName.empty() || iName == "." || iName == ".." ||
      iName.find_first_of(std::string("/\0", 2)) != std::string::npos)
    return {};
  for (const std::string& dir : iResourceDirs) {
    if (dir.empty())
      continue;
    std::string path = dir + (dir.back() == '/' ? "" : "/") + "feat/" + iName;
    struct stat st {};
    // The first match wins, so a file in an earlier directory hides one of the same name in later
    // directories.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      return path;
  }
  return {};
}

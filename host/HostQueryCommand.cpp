// kelvory query CATALOG_PATH CHAPTER_NAME QUERY_TEXT [--below]: the descriptions that the query
// selects in the chapter (below it, in its end chapters, with --below), one line each: the name,
// then the value text of each keyword, tab-separated, after a header line of the keyword names.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "HostCatalog.h"
#include "HostCommands.h"
#include "QAXCatalogQueryMode.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepParm.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXKnowledgeLexer.h"
#include "QAXKnowledgeMagnitude.h"
#include "QAXKnowledgeUnit.h"
#include "QAXLifErrorManager.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXParmDictionary.h"

namespace kelvory::host {

namespace {

struct Column {
  QAXUnicodeString name;   // the keyword's own name, under which values are read
  std::string displayName; // the header
};

// The keywords of the searched chapter (when given) and of the chapters holding the
// descriptions, each display name once, in order met. oHolders: the chapter of each description
// (by position from 0, one reference each, null for none), for the rows.
std::vector<Column> ColumnsOf(QAXListValQAXICatalogDescription_var& iDescriptions,
                              QAXICatalogChapter* iSearched,
                              std::vector<QAXICatalogChapter*>& oHolders) {
  std::vector<Column> columns;
  std::unordered_set<std::string> seen;
  std::unordered_set<QAXBaseUnknown*> chapters;
  auto addChapter = [&](QAXICatalogChapter& iChapter) {
    if (!chapters.insert(iChapter.GetImpl()).second)
      return;
    std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(iChapter.ListKeywords());
    for (int k = 1; keywords && k <= keywords->Size(); ++k) {
      QAXICatalogKeyword* keyword = (*keywords)[k];
      if (!keyword)
        continue;
      std::string shown = keyword->GetDisplayName().ToUTF8();
      if (seen.insert(shown).second)
        columns.push_back({keyword->GetName(), shown});
    }
  };
  if (iSearched)
    addChapter(*iSearched);
  oHolders.assign(std::size_t(std::max(iDescriptions.Size(), 0)), nullptr);
  for (int i = 1; i <= iDescriptions.Size(); ++i) {
    QAXICatalogDescription* description = iDescriptions[i];
    QAXICatalogChapter* chapter = description ? description->GetChapter() : nullptr;
    if (chapter) {
      addChapter(*chapter);
      oHolders[std::size_t(i - 1)] = chapter;
    }
  }
  return columns;
}

// The text's UTF-8 form up to a first NUL, as ToUTF8 gives it, appended to ioLine; tabs and line
// ends inside a cell would break the table's lines.
void AppendCell(const QAXUnicodeString& iText, std::string& ioLine) {
  const std::u16string& units = iText.Units();
  const std::size_t size = units.size();
  // An ASCII start is its own UTF-8, copied through a small buffer in one pass; the rest, from
  // the first other unit, is converted whole.
  char buffer[64];
  std::size_t ascii = 0;
  for (;;) {
    std::size_t count = 0;
    while (count < sizeof buffer && ascii + count < size) {
      const char16_t unit = units[ascii + count];
      if (unit >= 0x80 || unit == 0)
        break;
      buffer[count++] = unit == '\t' || unit == '\n' || unit == '\r' ? ' ' : char(unit);
    }
    ioLine.append(buffer, count);
    ascii += count;
    if (count < sizeof buffer)
      break;
  }
  if (ascii < size && units[ascii] != 0) {
    const std::size_t at = ioLine.size();
    std::string rest;
    qax::text::ToUTF8(units.substr(ascii), rest);
    ioLine.append(rest, 0, rest.find('\0'));
    for (std::size_t i = at; i < ioLine.size(); ++i)
      if (ioLine[i] == '\t' || ioLine[i] == '\n' || ioLine[i] == '\r')
        ioLine[i] = ' ';
  }
}

std::string Cell(const QAXUnicodeString& iText) {
  std::string text;
  AppendCell(iText, text);
  return text;
}

// The lines of the output, written in large blocks.
class Output {
public:
  ~Output() { Flush(); }
  std::string& Line() { return _text; }
  void EndLine() {
    _text += '\n';
    if (_text.size() >= kBlock)
      Flush();
  }
  void Flush() {
    if (!_text.empty())
      std::fwrite(_text.data(), 1, _text.size(), stdout);
    _text.clear();
  }

private:
  static constexpr std::size_t kBlock = 1 << 16;
  std::string _text;
};

// The value texts of the columns, as a description's GetValue writes them. Each column is
// resolved once per chapter, as GetValue resolves it for every cell: the chapter's keyword of that
// name, its valuator, type and unit; each cell then reads its value through the typed getter.
// Computed keywords and keywords that resolve to nothing readable go to GetValue itself.
class CellReader {
public:
  explicit CellReader(const std::vector<Column>& iColumns) : _columns(iColumns) {}

  // The cell of column iColumn in iDescription, whose chapter is iChapter (null: none): the value
  // text as Cell writes it, appended to ioLine; false (nothing appended) when GetValue answers a
  // failure. Numbers go to the line in UTF-8 straight away.
  bool Read(QAXICatalogDescription& iDescription, QAXICatalogChapter* iChapter, std::size_t iColumn,
            std::string& ioLine) {
    // A row's cells share their chapter: it is looked up again only when it changes.
    if (iChapter != _lastChapter || !_last) {
      ResolvedOf(iChapter);
      _lastChapter = iChapter;
    }
    const Resolved& resolved = (*_last)[iColumn];
    switch (resolved.how) {
    case How::None:
      return false;
    case How::Integer: {
      int value = 0;
      if (FAILED(iDescription.GetInteger(resolved.name, value)))
        return false;
      char digits[16];
      char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
      ioLine.append(digits, end);
      return true;
    }
    case How::Boolean: {
      unsigned char value = 0;
      if (FAILED(iDescription.GetBoolean(resolved.name, value)))
        return false;
      ioLine += value ? "true" : "false";
      return true;
    }
    case How::String: {
      // One text serves every cell: the getter sets or clears it.
      if (FAILED(iDescription.GetString(resolved.name, _text)))
        return false;
      AppendCell(_text, ioLine);
      return true;
    }
    case How::Real: {
      double value = 0.0;
      if (FAILED(iDescription.GetDouble(resolved.name, value)))
        return false;
      AppendNumber(value, std::chars_format::fixed, 5, ioLine);
      return true;
    }
    case How::Magnitude: {
      double value = 0.0;
      if (FAILED(iDescription.GetDouble(resolved.name, value)))
        return false;
      // In the keyword's own unit, "%g", a blank and the unit's name.
      AppendNumber(resolved.unit->FromStorage(value), std::chars_format::general, 6, ioLine);
      ioLine += ' ';
      ioLine += resolved.unitCell;
      return true;
    }
    case How::Through:
      break;
    }
    QAXUnicodeString text;
    if (FAILED(iDescription.GetValue(_columns[iColumn].name, text)))
      return false;
    AppendCell(text, ioLine);
    return true;
  }

private:
  enum class How { None, Integer, Boolean, String, Real, Magnitude, Through };
  struct Resolved {
    How how = How::None;
    QAXUnicodeString name; // the keyword's own name in that chapter
    QAXIFepUnit_var unit;
    std::string unitCell; // the unit's name as Cell writes it
  };

  // What printf writes for %.5f and %g in the "C" locale, the only one the process runs in; a
  // text too wide for the buffer (huge reals in %.5f) is made whole by the string's own printf.
  static void AppendNumber(double iValue, std::chars_format iFormat, int iPrecision,
                           std::string& ioLine) {
    const bool fixed5 = iFormat == std::chars_format::fixed && iPrecision == 5;
    const bool general6 = iFormat == std::chars_format::general && iPrecision == 6;
    if ((fixed5 && FixedOfScaled(iValue, ioLine)) || (general6 && GeneralOfWhole(iValue, ioLine)))
      return;
    char text[64];
    const auto [end, failed] =
        std::to_chars(text, text + sizeof text - 1, iValue, iFormat, iPrecision);
    if (failed != std::errc()) {
      AppendCell(QAXUnicodeString::BuildFromNum(iValue, iFormat == std::chars_format::fixed ? "%.5f"
                                                                                            : "%g"),
                 ioLine);
      return;
    }
    ioLine.append(text, end);
  }

  // Most catalog numbers print as the digits of a whole number; these give printf's text for
  // them without its general conversion, appended; false (nothing appended) for the others.
  // %.5f of a value whose scaled value v * 1e5 is a whole number below 2^50 in magnitude: the
  // product's rounding error is below 1/8, so the scaled value rounds to that number.
  static bool FixedOfScaled(double iValue, std::string& ioText) {
    const double scaled = iValue * 100000.0;
    if (!(std::fabs(scaled) < 0x1p50) || scaled != std::trunc(scaled))
      return false;
    const auto whole = static_cast<unsigned long long>(std::fabs(scaled));
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, whole / 100000).ptr;
    *end++ = '.';
    const unsigned long long fraction = whole % 100000;
    for (unsigned long long unit = 10000; unit != 0; unit /= 10)
      *end++ = char('0' + fraction / unit % 10);
    if (std::signbit(iValue))
      ioText += '-';
    ioText.append(text, end);
    return true;
  }
  // %g (six significant digits) of a whole number below 1e6 in magnitude: its digits.
  static bool GeneralOfWhole(double iValue, std::string& ioText) {
    if (!(std::fabs(iValue) < 1e6) || iValue != std::trunc(iValue))
      return false;
    char text[16];
    char* end =
        std::to_chars(text, text + sizeof text, static_cast<unsigned long>(std::fabs(iValue))).ptr;
    if (std::signbit(iValue))
      ioText += '-';
    ioText.append(text, end);
    return true;
  }

  static bool IsType(QAXIFepType* iType, QAXIFepType* iBasic) {
    return iType && iBasic && (iType == iBasic || iType->GetImpl() == iBasic->GetImpl());
  }

  Resolved Resolve(QAXICatalogChapter& iChapter, const QAXUnicodeString& iName) {
    Resolved resolved;
    QAXICatalogKeyword* keyword = nullptr;
    iChapter.FindKeyword(iName, keyword);
    if (!keyword)
      return resolved; // GetValue fails without a keyword
    resolved.how = How::Through;
    resolved.name = keyword->GetName();
    QAXIFepParm_var parm(static_cast<QAXBaseUnknown*>(keyword));
    QAXIFepType* type = nullptr;
    if (!(!!parm ? parm->GetValuator() : keyword->GetValuator()))
      type = !!parm ? parm->GetType() : keyword->GetType();
    if (!type) {
      keyword->Release();
      return resolved;
    }
    if (IsType(type, QAXParmDictionary::IntegerType))
      resolved.how = How::Integer;
    else if (IsType(type, QAXParmDictionary::BooleanType))
      resolved.how = How::Boolean;
    else if (IsType(type, QAXParmDictionary::StringType))
      resolved.how = How::String;
    else if (IsType(type, QAXParmDictionary::RealType))
      resolved.how = How::Real;
    else if (QAXIFepUnit* unit = keyword->GetUnit()) {
      resolved.how = How::Magnitude;
      resolved.unit = unit;
      resolved.unitCell = Cell(unit->GetName());
      unit->Release();
    }
    type->Release();
    keyword->Release();
    return resolved;
  }

  const std::vector<Resolved>& ResolvedOf(QAXICatalogChapter* iChapter) {
    QAXBaseUnknown* key = iChapter ? iChapter->GetImpl() : nullptr;
    if (key == _lastKey && _last)
      return *_last;
    auto [at, made] = _byChapter.try_emplace(key);
    if (made) {
      at->second.resize(_columns.size());
      for (std::size_t c = 0; iChapter && c < _columns.size(); ++c)
        at->second[c] = Resolve(*iChapter, _columns[c].name);
    }
    _lastKey = key;
    _last = &at->second;
    return at->second;
  }

  const std::vector<Column>& _columns;
  QAXUnicodeString _text;
  std::map<QAXBaseUnknown*, std::vector<Resolved>> _byChapter;
  QAXBaseUnknown* _lastKey = nullptr;
  QAXICatalogChapter* _lastChapter = nullptr;
  const std::vector<Resolved>* _last = nullptr;
};

// The chapters a query walks: the chapter itself, or with --below the end chapters reached from
// it through sub-chapters (each once; a cycle ends).
void WalkedChapters(QAXICatalogChapter* iChapter, bool iBelow,
                    std::vector<QAXICatalogChapter*>& ioChapters,
                    std::unordered_set<QAXBaseUnknown*>& ioSeen) {
  if (!iChapter || !ioSeen.insert(iChapter->GetImpl()).second)
    return;
  if (!iBelow || iChapter->IsEndChapter()) {
    iChapter->AddRef();
    ioChapters.push_back(iChapter);
    if (!iBelow)
      return;
  }
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(iChapter->ListDescriptions());
  for (int i = 1; descriptions && i <= descriptions->Size(); ++i) {
    QAXICatalogDescription* description = (*descriptions)[i];
    QAXICatalogChapter* sub = description ? description->GetSubChapter() : nullptr;
    if (sub) {
      WalkedChapters(sub, iBelow, ioChapters, ioSeen);
      sub->Release();
    }
  }
}

std::string Lower(std::string iText) {
  for (char& c : iText)
    c = (char)std::tolower((unsigned char)c);
  return iText;
}

// "a length", "an angle".
std::string WithArticle(const std::string& iMagnitude) {
  const std::string name = Lower(iMagnitude);
  const bool vowel = !name.empty() && std::strchr("aeiou", name[0]);
  return (vowel ? "an " : "a ") + name;
}

// The keywords that the walked chapters declare, by name and display name: the names of their
// magnitudes ("" for a keyword that is none).
std::map<std::string, std::set<std::string>>
KeywordMagnitudes(const std::vector<QAXICatalogChapter*>& iChapters) {
  std::map<std::string, std::set<std::string>> known;
  for (QAXICatalogChapter* chapter : iChapters) {
    std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(chapter->ListKeywords());
    for (int k = 1; keywords && k <= keywords->Size(); ++k) {
      QAXICatalogKeyword* keyword = (*keywords)[k];
      if (!keyword)
        continue;
      std::string magnitude;
      if (QAXIFepType* type = keyword->GetType()) {
        void* found = nullptr;
        if (SUCCEEDED(type->QueryInterface(IID_QAXIFepMagnitude, &found)) && found) {
          magnitude = static_cast<QAXIFepMagnitude*>(found)->GetName().ToUTF8();
          static_cast<QAXIFepMagnitude*>(found)->Release();
        }
        type->Release();
      }
      known[keyword->GetName().ToUTF8()].insert(magnitude);
      known[keyword->GetDisplayName().ToUTF8()].insert(magnitude);
    }
  }
  return known;
}

// What makes a valid query select nothing: a keyword the walked chapters do not have, or a
// magnitude keyword compared with a value of another magnitude. One warning each, in order.
std::vector<std::string> QueryWarnings(const QAXUnicodeString& iQuery,
                                       const std::vector<QAXICatalogChapter*>& iChapters,
                                       const std::string& iWhere) {
  using qax::knowledge::Token;
  using qax::knowledge::TokenKind;
  std::vector<Token> tokens;
  qax::knowledge::Lexer lexer(iQuery.Units());
  for (Token t = lexer.Next(); t.kind != TokenKind::End && t.kind != TokenKind::Error;
       t = lexer.Next())
    tokens.push_back(t);
  const std::map<std::string, std::set<std::string>> known = KeywordMagnitudes(iChapters);
  auto text = [](const Token& iToken) { return QAXUnicodeString(std::u16string(iToken.text)); };
  auto isComparison = [](TokenKind iKind) {
    return iKind == TokenKind::Equal || iKind == TokenKind::NotEqual || iKind == TokenKind::Less ||
           iKind == TokenKind::LessEqual || iKind == TokenKind::Greater ||
           iKind == TokenKind::GreaterEqual;
  };
  // Whether a keyword is named at i: x."Name" or x.Name, not a method.
  auto keywordAt = [&](std::size_t i) -> bool {
    return i + 2 < tokens.size() && tokens[i].kind == TokenKind::Identifier &&
           tokens[i + 1].kind == TokenKind::Dot &&
           (tokens[i + 2].kind == TokenKind::String ||
            tokens[i + 2].kind == TokenKind::Identifier) &&
           !(i + 3 < tokens.size() && tokens[i + 3].kind == TokenKind::LeftParen);
  };
  constexpr std::size_t kNone = std::string::npos;
  auto isLiteral = [&](std::size_t i) {
    return i < tokens.size() && tokens[i].kind == TokenKind::Number && tokens[i].unit;
  };
  // The magnitude literal at i (a sign before it allowed): its index, or kNone.
  auto literalAt = [&](std::size_t i) {
    if (i < tokens.size() &&
        (tokens[i].kind == TokenKind::Minus || tokens[i].kind == TokenKind::Plus))
      ++i;
    return isLiteral(i) ? i : kNone;
  };
  std::vector<std::string> warnings;
  std::set<std::string> said;
  auto warn = [&](const std::string& iText) {
    if (said.insert(iText).second)
      warnings.push_back(iText);
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!keywordAt(i))
      continue;
    const std::string name = text(tokens[i + 2]).ToUTF8();
    const auto found = known.find(name);
    if (found == known.end()) {
      warn("no keyword \"" + name + "\" " + iWhere);
      continue;
    }
    // The value compared with it, on either side.
    std::size_t literal = kNone;
    if (i + 3 < tokens.size() && isComparison(tokens[i + 3].kind))
      literal = literalAt(i + 4);
    if (literal == kNone && i >= 2 && isComparison(tokens[i - 1].kind) && isLiteral(i - 2))
      literal = i - 2;
    if (literal == kNone || found->second.count(""))
      continue;
    const std::string magnitude = tokens[literal].unit->GetMagnitude().GetName();
    bool fits = false;
    for (const std::string& own : found->second)
      fits = fits || Lower(own) == Lower(magnitude);
    if (fits)
      continue;
    const Token& number = tokens[literal];
    const std::string written =
        QAXUnicodeString(std::u16string(iQuery.Units().substr(number.position, number.length)))
            .ToUTF8();
    warn(name + " is " + WithArticle(*found->second.begin()) + ", " + written + " is " +
         WithArticle(magnitude));
  }
  return warnings;
}

// Why the evaluator refused the query: the compile error it reported, with the place in the
// query and a caret under it.
std::string RefusalOf(const std::string& iQuery) {
  QAXLifErrorManager* errors = QAXLifErrorManager::Instance();
  if (!errors)
    return {};
  for (const QAXLifErrorRecord& record : errors->Reported()) {
    if (!QAXLifErrorManager::IsOfClass(record.errorClass, "QAXLifSyntaxError"))
      continue;
    std::string text = record.text.ToUTF8();
    // "function "Exp" does not compile: <why> (body, at <n>)": the body is the query.
    const std::string marker = "does not compile: ";
    const std::size_t start = text.find(marker);
    const std::size_t place = text.rfind(" (body, at ");
    if (start == std::string::npos || place == std::string::npos || place < start ||
        record.position < 0)
      return text;
    const std::string why = text.substr(start + marker.size(), place - start - marker.size());
    return why + " at " + std::to_string(record.position + 1) + "\n  " + iQuery + "\n  " +
           std::string((std::size_t)record.position, ' ') + "^";
  }
  return {};
}

// The names of the catalog's chapters, comma-separated.
std::string ChapterNames(QAXICatalogChapterFactory& iFactory) {
  std::string names;
  std::unique_ptr<QAXListValQAXICatalogChapter_var> chapters(iFactory.ListChapters());
  for (int i = 1; chapters && i <= chapters->Size(); ++i) {
    QAXICatalogChapter* chapter = (*chapters)[i];
    if (!chapter)
      continue;
    names += (names.empty() ? "" : ", ") + chapter->GetName().ToUTF8();
  }
  return names;
}

} // namespace

int RunQueryCommand(int argc, char** argv) {
  bool below = false;
  std::vector<const char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--below") == 0)
      below = true;
    else
      args.push_back(argv[i]);
  }
  if (args.size() != 3) {
    std::fprintf(stderr, "kelvory: query takes CATALOG_PATH CHAPTER_NAME QUERY_TEXT [--below]\n");
    Usage(stderr);
    return 2;
  }
  LoadedLibrary library;
  if (!library.Loaded())
    return 1;
  OpenCatalog catalog(args[0]);
  if (!catalog.Document())
    return 1;
  QAXICatalogChapterFactory* factory = catalog.Factory();
  QAXICatalogChapter* chapter = nullptr;
  if (!factory || FAILED(factory->FindChapter(QAXUnicodeString(args[1]), chapter)) || !chapter) {
    const std::string names = factory ? ChapterNames(*factory) : std::string();
    if (names.empty())
      std::fprintf(stderr, "kelvory: %s: no chapter \"%s\"\n", args[0], args[1]);
    else
      std::fprintf(stderr, "kelvory: %s: no chapter \"%s\"; its chapters: %s\n", args[0], args[1],
                   names.c_str());
    if (factory)
      factory->Release();
    return 1;
  }
  factory->Release();
  const IID* queryIID = LibraryIID("IID_QAXICatalogQuery");
  void* found = nullptr;
  if (queryIID)
    chapter->QueryInterface(*queryIID, &found);
  auto* query = static_cast<QAXICatalogQuery*>(found);
  QAXICatalogQueryResult* result = nullptr;
  if (QAXLifErrorManager* errors = QAXLifErrorManager::Instance())
    errors->ClearReported();
  const HRESULT hr =
      query ? query->RunQuery(result, QAXUnicodeString(args[2]),
                              below ? CatalogQueryOnEndChapters : CatalogQueryOnChapter)
            : E_FAIL;
  if (query)
    query->Release();
  if (FAILED(hr) || !result) {
    const std::string why = RefusalOf(args[2]);
    if (!why.empty())
      std::fprintf(stderr, "kelvory: the query is not valid: %s\n", why.c_str());
    else
      std::fprintf(stderr, "kelvory: the query \"%s\" cannot be run: %s\n", args[2],
                   LastErrorText("it is not a valid query").c_str());
    if (result)
      result->Release();
    chapter->Release();
    return 1;
  }
  {
    std::vector<QAXICatalogChapter*> walked;
    std::unordered_set<QAXBaseUnknown*> seen;
    WalkedChapters(chapter, below, walked, seen);
    const std::string where =
        std::string(below ? "in the end chapters below \"" : "in chapter \"") + args[1] + "\"";
    for (const std::string& warning : QueryWarnings(QAXUnicodeString(args[2]), walked, where))
      std::fprintf(stderr, "kelvory: warning: %s\n", warning.c_str());
    for (QAXICatalogChapter* c : walked)
      c->Release();
  }
  std::unique_ptr<QAXListValQAXICatalogDescription_var> selected(result->AsAList());
  QAXListValQAXICatalogDescription_var none;
  QAXListValQAXICatalogDescription_var& descriptions = selected ? *selected : none;
  // Below a chapter the descriptions come from its end chapters, whose keywords head the table.
  std::vector<QAXICatalogChapter*> holders;
  const std::vector<Column> columns = ColumnsOf(descriptions, below ? nullptr : chapter, holders);
  Output output;
  std::string& line = output.Line();
  line += "Name";
  for (const Column& column : columns) {
    line += '\t';
    line += column.displayName;
  }
  output.EndLine();
  CellReader reader(columns);
  for (int i = 1; i <= descriptions.Size(); ++i) {
    QAXICatalogDescription* description = descriptions[i];
    if (!description)
      continue;
    QAXUnicodeString name;
    description->GetName(name);
    AppendCell(name, line);
    QAXICatalogChapter* holder = holders[std::size_t(i - 1)];
    for (std::size_t c = 0; c < columns.size(); ++c) {
      line += '\t';
      reader.Read(*description, holder, c, line);
    }
    output.EndLine();
  }
  output.Flush();
  for (QAXICatalogChapter* holder : holders)
    if (holder)
      holder->Release();
  result->Release();
  chapter->Release();
  return 0;
}

} // namespace kelvory::host

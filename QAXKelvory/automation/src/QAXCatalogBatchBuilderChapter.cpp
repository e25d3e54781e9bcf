// The chapter of a block, made at its first description row or "END" line, with its icon,
// dictionary type and keywords.
#include "QAXCatalogBatchBuilder.h"
#include "QAXCatalogBuildCodes.h"
#include "QAXCatalogBuildPaths.h"
#include "QAXFepGlobalFunctions.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepParm.h"
#include "QAXIRedrawEvent.h"
#include "QAXParmDictionary.h"
#include "QAXPath.h"
#include "QAXPevAUTOTrace.h"

// Checks the name and the "Keywords" line before calling the factory, so those failures make
// nothing. Later failures, such as a missing "Types" line, leave the chapter made.
int QAXCatalogBatchBuilder::CreateChapter() {
  if (_block.chapterName.IsEmpty()) {
    _report.Fail("ChapterName2.ErrorMessage");
    return QAXBuildNoChapterName;
  }
  if (_block.keywordNames < 0) {
    _report.Fail("KeywordNames2.ErrorMessage");
    return QAXBuildNoKeywords;
  }
  QAXICatalogChapter* made = nullptr;
  const HRESULT hr =
      _factory ? _factory->CreateChapter(_block.chapterName, _block.terminal ? 1 : 0, made)
               : E_FAIL;
  if (FAILED(hr) || !made) {
    if (made)
      made->Release();
    _report.Fail("Chapter.ErrorMessage", {_block.chapterName});
    return QAXBuildChapterRefused;
  }
  _block.chapter = made;
  // Gives back the reference received from the factory; _block.chapter holds its own.
  made->Release();
  // AddDescriptionRow increments before use, so the first row is number 1.
  _block.descriptions = 0;

  // A repeated name is found only once the chapter exists; it then stays out of both lists.
  if (_madeNames.count(_block.chapterName)) {
    _report.Fail("ChapterMultipleDeclaration.ErrorMessage", {_block.chapterName});
    return QAXBuildChapterDeclaredTwice;
  }
  _chapters.Append(_block.chapter);
  _names.Append(_block.chapterName);
  // Taken after both appends, so the size is the new chapter's position: with two names already
  // listed, the third gets 3. LinkChapters uses it to index _chapters.
  _madeNames.emplace(_block.chapterName, _names.Size());
  QAXIRedrawEvent_var redraw(_factory);
  if (!!redraw)
    redraw->Redraw();
  _report.WriteKey("NewChapter.Message", {_block.chapterName});

  if (!_block.iconName.IsEmpty())
    SetIcon();
  if (!_block.dictionaryType.IsEmpty()) {
    _report.WriteKey("AssociatedDictionaryType.Message", {_block.dictionaryType});
    _block.chapter->SetDictionaryType(_block.dictionaryType);
  }
  // Zero is a valid count, from a "Types" line without entries; only -1 means that no such line
  // was read.
  if (_block.keywordTypes < 0) {
    _report.Fail("KeywordTypes.ErrorMessage");
    return QAXBuildNoTypes;
  }
  return AddKeywords();
}

// The chapter receives the icon name as the header gave it in every case; the lookups feed the
// trace and, for a path not found, the report.
void QAXCatalogBatchBuilder::SetIcon() {
  QAXTrace& trace = QAXQAXPevAUTOTrace;
  const QAXUnicodeString& icon = _block.iconName;
  trace << " Initial icon path = " << icon << QAXTraceEndLine;
  const QAXUnicodeString known = CheckPixmapPath(icon);
  if (!known.IsEmpty())
    trace << " concatenation QAXGraphicPath = " << known << QAXTraceEndLine;
  else if (!ExistUnicodeName(icon))
    QAXCatalogBuildPathResolver(_catalogPath, _report).Resolve(icon);
  trace << " Final icon path = " << icon << QAXTraceEndLine;
  _report.WriteKey("IconChapter.Message", {icon});
  _block.chapter->SetIconName(icon);
}

// Sets the kind from the type text. Text other than the four plain types is looked up as a
// magnitude first, then as a unit, and must end with both a magnitude and a unit.
int QAXCatalogBatchBuilder::ResolveType(Keyword& ioKeyword) {
  const QAXUnicodeString& text = ioKeyword.typeText;
  if (text == QAXUnicodeString("Integer")) {
    ioKeyword.kind = Kind::Integer;
    return QAXBuildDone;
  }
  if (text == QAXUnicodeString("Boolean")) {
    ioKeyword.kind = Kind::Boolean;
    return QAXBuildDone;
  }
  if (text == QAXUnicodeString("String")) {
    ioKeyword.kind = Kind::String;
    return QAXBuildDone;
  }
  if (text == QAXUnicodeString("Real")) {
    ioKeyword.kind = Kind::Real;
    return QAXBuildDone;
  }
  ioKeyword.kind = Kind::Magnitude;
  QAXParmDictionary* dictionary = QAXFepGlobalFunctions::GetParmDictionary();
  QAXIFepMagnitude_var magnitude;
  QAXIFepUnit_var unit;
  if (dictionary) {
    if (QAXIFepMagnitude* found = dictionary->FindMagnitude(text)) {
      magnitude = found;
      found->Release();
      if (QAXIFepUnit* mks = magnitude->GetMKSUnit()) {
        QAXQAXPevAUTOTrace << "*****************UNITE MKS" << QAXTraceEndLine;
        QAXQAXPevAUTOTrace << mks->GetName() << QAXTraceEndLine;
        // The unit kept is the dictionary's one of that name; if it has none, the magnitude's own
        // unit is used below.
        if (QAXIFepUnit* named = dictionary->FindUnit(mks->GetName())) {
          unit = named;
          named->Release();
        }
        mks->Release();
      }
      if (!unit) {
        if (QAXIFepUnit* own = magnitude->GetUnit()) {
          unit = own;
          own->Release();
        }
      }
      if (!!unit)
        ioKeyword.unitText = unit->GetName();
    } else if (QAXIFepUnit* named = dictionary->FindUnit(text)) {
      unit = named;
      named->Release();
      if (QAXIFepMagnitude* of = unit->GetMagnitude()) {
        magnitude = of;
        of->Release();
        // text refers to typeText itself, so the unit's name must be copied before the next line
        // overwrites it. If "mm" is a unit of the magnitude "Length", unitText becomes "mm" and
        // typeText "Length".
        ioKeyword.unitText = text;
        ioKeyword.typeText = magnitude->GetName();
      }
    }
  }
  // Also reached with both empty when there is no dictionary.
  if (!magnitude || !unit) {
    _report.Fail("InvalidKeywordType.ErrorMessage", {text});
    return QAXBuildInvalidType;
  }
  ioKeyword.unit = unit;
  ioKeyword.type = QAXIFepType_var(magnitude);
  return QAXBuildDone;
}

void QAXCatalogBatchBuilder::PrepareLine(Keyword& ioKeyword) {
  // Plain ASCII without a null character: the units narrowed are the text's UTF-8.
  auto narrow = [](const std::u16string& iUnits, std::string& oText) {
    oText.clear();
    for (const char16_t unit : iUnits) {
      // Subtracting 1 makes a null character wrap to the largest unsigned value, so one test
      // refuses both ends: 0x7F gives 0x7E and passes, 0x80 gives 0x7F and fails.
      if (unsigned(unit) - 1u >= 0x7Fu)
        return false;
      oText += static_cast<char>(unit);
    }
    return true;
  };
  std::string name, unit;
  ioKeyword.plainLine =
      narrow(ioKeyword.name.Units(), name) && narrow(ioKeyword.unitText.Units(), unit);
  // The pieces stay empty, and SetValue writes the line from the UTF-16 texts instead.
  if (!ioKeyword.plainLine)
    return;
  // For name "Length", unit "mm" and a bare 5, the pieces give "  Length = 5 mm".
  ioKeyword.lineHead = "  " + name + " = ";
  ioKeyword.lineTail = "\n";
  ioKeyword.unitTail = " " + unit + "\n";
}

// Adds the keywords in file order and stops at the first failure, leaving those already added on
// the chapter. On success the block is ready for its rows.
int QAXCatalogBatchBuilder::AddKeywords() {
  for (Keyword& keyword : _block.keywords) {
    if (const int code = ResolveType(keyword))
      return code;
    QAXIFepType* type = nullptr;
    switch (keyword.kind) {
    case Kind::Integer:
      type = QAXParmDictionary::IntegerType;
      break;
    case Kind::Boolean:
      type = QAXParmDictionary::BooleanType;
      break;
    case Kind::String:
      type = QAXParmDictionary::StringType;
      break;
    case Kind::Real:
      type = QAXParmDictionary::RealType;
      break;
    case Kind::Magnitude:
      type = keyword.type;
      break;
    }
    QAXICatalogKeyword* added = nullptr;
    // A magnitude that yields no type ends as a refused keyword, without calling the chapter.
    const HRESULT hr = type ? _block.chapter->AddKeyword(keyword.name, type, added) : E_FAIL;
    if (added && keyword.kind == Kind::Magnitude) {
      // A keyword declared by a unit keeps that unit for its value texts.
      QAXIFepParm_var parameter(added);
      if (!!parameter && !!keyword.unit)
        parameter->SetDisplayUnit(keyword.unit);
    }
    // Released before the result is examined, so the error returns below leak nothing.
    if (added)
      added->Release();
    // S_FALSE is a success code that FAILED lets through, so it needs its own test.
    if (hr == S_FALSE) {
      _report.Fail("Keyword.ErrorMessage", {keyword.name});
      return QAXBuildKeywordExists;
    }
    if (FAILED(hr) || !added) {
      _report.Fail("Keyword2.ErrorMessage", {keyword.name});
      return QAXBuildKeywordRefused;
    }
    if (keyword.kind == Kind::Magnitude)
      _report.WriteKey("NewKeywordWithUnit.Message",
                       {keyword.name, keyword.typeText, keyword.unitText});
    else
      _report.WriteKey("NewKeyword.Message", {keyword.name, keyword.typeText});
  }
  // Waits until ResolveType has settled the unit texts, which go into the line's tail.
  for (Keyword& keyword : _block.keywords)
    PrepareLine(keyword);
  std::vector<QAXUnicodeString> names;
  names.reserve(_block.keywords.size());
  for (const Keyword& keyword : _block.keywords)
    names.push_back(keyword.name);
  // The names keep the order of _block.keywords, so one index serves both the keyword and its
  // value slot in SetValue. Each row binds its description to this object, so it must exist before
  // the first one.
  _block.values = MakeBuildValues(std::move(names));
  return QAXBuildDone;
}

/*
 * Turns the lines of a description file into chapters, with one Block of state per chapter. Build
 * pulls the lines and passes each to TakeLine, which routes it by its first field: header, keyword
 * names and keyword types only fill _block, while a row or END line first makes the chapter from
 * what was gathered. The field readers share one current line, so they work only after TakeLine
 * has set it. Any code other than QAXBuildDone travels straight back to Build and ends the loop.
 */
#include "QAXCatalogBatchBuilder.h"

#include "QAXCatalogBuildCodes.h"
#include "QAXFile.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXPevDescriptionLines.h"
#include "QAXPevDescriptionReader.h"
#include "QAXProgress.h"

// _report is declared before _paths, so it exists when _paths takes a reference to it. The message
// buffer, the factory and both lists stay the caller's and must outlive the builder.
QAXCatalogBatchBuilder::QAXCatalogBatchBuilder(unsigned int iDescriptionFd, unsigned int iReportFd,
                                               const QAXUnicodeString& iCatalogPath,
                                               QAXUnicodeString& ioMessage,
                                               QAXICatalogChapterFactory* iFactory,
                                               QAXListValQAXICatalogChapter_var& ioChapters,
                                               QAXListValQAXUnicodeString& ioNames)
    : _descriptionFd(iDescriptionFd), _reportFd(iReportFd), _catalogPath(iCatalogPath),
      _report(iReportFd, &ioMessage), _paths(iCatalogPath, _report), _factory(iFactory),
      _chapters(ioChapters), _names(ioNames) {
  // Names already in the caller's list count as declared too. Positions start at 1, and emplace
  // keeps the first position of a repeated name.
  for (int i = 1; i <= _names.Size(); ++i)
    _madeNames.emplace(_names[i], i);
}

int QAXCatalogBatchBuilder::Build() {
  QAXPevDescriptionLines lines(_descriptionFd);
  std::string line;
  _line = 0;
  // Every line of the file is taken, the last one too; only a file without any line is empty.
  if (FAILED(lines.Next(line)))
    return QAXBuildEmptyFile;
  // The caller's list may already hold chapters, so only its growth shows whether this file made
  // one.
  const int madeBefore = _chapters.Size();
  int code = QAXBuildDone;
  do {
    // Counted before the line is taken, so LastLine names the failing line.
    QAXReportProgress("rows", ++_line);
    code = TakeLine(line);
    if (code != QAXBuildDone)
      break;
    // Only an END line clears goesOn; the next line then starts a block with no header, keywords
    // or separator check done.
    if (!_block.goesOn)
      _block = Block();
  } while (SUCCEEDED(lines.Next(line)));
  // A file of blank lines, or of blocks that never reach a row or their END line, makes nothing:
  // that is no catalog.
  if (code == QAXBuildDone && _chapters.Size() == madeBefore) {
    _report.Fail("NoChapter.ErrorMessage");
    code = QAXBuildNoChapter;
  }
  if (code == QAXBuildDone)
    LinkChapters();
  // Drops the block's hold on its chapter and value slots, after a failure as well.
  _block = Block();
  // The caller writes to the report file next.
  _report.Flush();
  return code;
}

int QAXCatalogBatchBuilder::TakeLine(const std::string& iLine) {
  const char* text = iLine.c_str();
  QAXUnicodeString first;
  if (!IsBlankLineEnd(text)) {
    if (_block.firstLine) {
      // A line that ends with a carriage return alone is echoed with a line feed after it, so
      // the report's next line starts on a line of its own.
      const bool loneReturn = !iLine.empty() && iLine.back() == '\r';
      _report.Write(QAXUnicodeString("******************line == ") + QAXUnicodeString(text) +
                    QAXUnicodeString(loneReturn ? "\n" : ""));
      // Must come before the first ReadNextField of the block; later lines of the block are not
      // examined again.
      DetectFieldSeparator(text);
      _block.firstLine = false;
    }
    SetCurrentLine(text);
    ReadNextField(first);
    // A line that is not blank but has an empty first field is a row named "Description", so only
    // blank lines leave through the next test.
    if (first.IsEmpty())
      first = QAXUnicodeString("Description");
  }
  if (first.IsEmpty())
    return QAXBuildDone;
  // Asked on every line of the file.
  static const QAXUnicodeString chapter("CHAPTER"), endChapter("ENDCHAPTER"), keywords("Keywords"),
      types("Types"), end("END");
  if (first == chapter || first == endChapter)
    return ReadHeader(first);
  if (first == keywords)
    return ReadKeywordNames();
  if (first == types)
    return ReadKeywordTypes();

  if (IsSkippedDescriptionLine(text, first))
    return QAXBuildDone;
  // Made this late so that the header, "Keywords" and "Types" lines may come in any order. END
  // passes here too, so a block without rows still gets its chapter.
  if (!_block.chapter) {
    const int code = CreateChapter();
    if (code != QAXBuildDone)
      return code;
  }
  if (first == end) {
    _block.goesOn = false;
    _report.WriteKey("EndCreationChapter.Message");
    return QAXBuildDone;
  }
  return AddDescriptionRow(first);
}

int QAXCatalogBatchBuilder::ReadHeader(const QAXUnicodeString& iKind) {
  // A non-empty chapter name is the mark that the block's header was read.
  if (!_block.chapterName.IsEmpty()) {
    _report.Fail("ChapterName.ErrorMessage");
    return QAXBuildHeaderTwice;
  }
  _block.terminal = iKind == QAXUnicodeString("ENDCHAPTER");
  _report.WriteKey(_block.terminal ? "TerminalChapter.CreationMessage"
                                   : "IntermediateChapter.CreationMessage");
  ReadNextField(_block.chapterName);
  ReadNextField(_block.iconName);
  ReadNextField(_block.dictionaryType);
  return QAXBuildDone;
}

int QAXCatalogBatchBuilder::ReadList(std::vector<QAXUnicodeString>& oEntries) {
  QAXUnicodeString field;
  while (ReadNextField(field) && !field.IsEmpty()) {
    // Tested before the entry is stored: 511 entries pass, a 512th fails.
    if ((int)oEntries.size() >= QAXBuildMaxKeywords) {
      _report.Fail("TooManyKeywords.ErrorMessage",
                   {QAXUnicodeString::BuildFromNum(QAXBuildMaxKeywords, "%d")});
      return QAXBuildTooManyKeywords;
    }
    oEntries.push_back(field);
  }
  return QAXBuildDone;
}

int QAXCatalogBatchBuilder::ReadKeywordNames() {
  if (_block.keywordNames >= 0) {
    _report.Fail("KeywordNames.ErrorMessage");
    return QAXBuildKeywordsTwice;
  }
  std::vector<QAXUnicodeString> names;
  if (const int code = ReadList(names))
    return code;
  _block.keywordNames = (int)names.size();
  // Whichever of the two lines comes second makes the comparison: three types followed by two
  // names fail here.
  if (_block.keywordTypes >= 0 && _block.keywordTypes != _block.keywordNames) {
    _report.Fail("IncoherenceKeywordNumberAndTypes.ErrorMessage");
    return QAXBuildKeywordsCountDiffers;
  }
  // When the types came first the size is already equal, so their texts stay and each name joins
  // its type by position.
  _block.keywords.resize(names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    _block.keywords[i].name = names[i];
  return QAXBuildDone;
}

int QAXCatalogBatchBuilder::ReadKeywordTypes() {
  if (_block.keywordTypes >= 0) {
    _report.Fail("IncoherenceKeywordTypes.ErrorMessage");
    return QAXBuildTypesTwice;
  }
  std::vector<QAXUnicodeString> types;
  if (const int code = ReadList(types))
    return code;
  _block.keywordTypes = (int)types.size();
  if (_block.keywordNames >= 0 && _block.keywordNames != _block.keywordTypes) {
    _report.Fail("IncoherenceKeywordNumberAndTypes.ErrorMessage");
    return QAXBuildTypesCountDiffers;
  }
  _block.keywords.resize(types.size());
  for (std::size_t i = 0; i < types.size(); ++i)
    _block.keywords[i].typeText = types[i];
  return QAXBuildDone;
}

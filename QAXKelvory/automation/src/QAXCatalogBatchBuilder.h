// The catalog builder: reads a description file block by block and makes its chapters, keywords
// and descriptions through the root container's chapter factory, writing a report line for every
// step; at the end of the file it links the chapters it made into one tree. It neither opens nor
// closes the files, and saves nothing.
//
// Build answers a QAXCatalogBuildCode; a file read to its end that made no chapter is a failure
// (nothing would be saved). Each line read is reported as progress ("rows", QAXProgress.h).
// On a failure the build stops at once: what was made stays
// in the document, no linking is done, and the failing step's message is left in the caller's
// message buffer (not written). The chapters made and their names are appended to the caller's
// lists, at the same positions.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "QAXICatalogChapter.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXCatalogBuildPaths.h"
#include "QAXCatalogBuildReport.h"
#include "QAXCatalogBuildValues.h"
#include "QAXUnicodeString.h"

class QAXICatalogChapterFactory;
class QAXICatalogDescription;

class QAXCatalogBatchBuilder {
public:
  QAXCatalogBatchBuilder(unsigned int iDescriptionFd, unsigned int iReportFd,
                         const QAXUnicodeString& iCatalogPath, QAXUnicodeString& ioMessage,
                         QAXICatalogChapterFactory* iFactory,
                         QAXListValQAXICatalogChapter_var& ioChapters,
                         QAXListValQAXUnicodeString& ioNames);
  QAXCatalogBatchBuilder(const QAXCatalogBatchBuilder&) = delete;
  QAXCatalogBatchBuilder& operator=(const QAXCatalogBatchBuilder&) = delete;

  int Build();
  // The number of the line (from 1) read last: after a failure, the failing line.
  int LastLine() const { return _line; }

private:
  enum class Kind { Integer, Boolean, String, Real, Magnitude };
  struct Keyword {
    QAXUnicodeString name;
    QAXUnicodeString typeText; // a unit given as type: its magnitude's name
    QAXUnicodeString unitText; // magnitudes only
    Kind kind = Kind::String;
    QAXIFepUnit_var unit; // magnitudes only
    QAXIFepType_var type; // magnitudes only
    // The report's line of a value, around the value: "  <name> = " and "\n" (" <unit>\n" for a
    // bare number of a magnitude), narrowed once; plainLine: the name and unit are plain ASCII.
    std::string lineHead, lineTail, unitTail;
    bool plainLine = false;
  };
  struct Block {
    bool firstLine = true;
    QAXUnicodeString chapterName, iconName, dictionaryType;
    bool terminal = false;
    int keywordNames = -1; // -1: no "Keywords" line yet
    int keywordTypes = -1; // -1: no "Types" line yet
    int descriptions = -1; // -1: no chapter yet
    QAXICatalogChapter_var chapter;
    bool goesOn = true;
    std::vector<Keyword> keywords;
    // The rows' value writes, by the keywords' positions (made with the keywords).
    std::unique_ptr<QAXCatalogBuildValues> values;
  };

  // A line of the file, read whole; returns a code (0 to go on).
  int TakeLine(const std::string& iLine);
  int ReadHeader(const QAXUnicodeString& iKind);
  int ReadKeywordNames();
  int ReadKeywordTypes();
  // Reads the fields after the first up to the first empty one, at most the tables' room.
  int ReadList(std::vector<QAXUnicodeString>& oEntries);

  int CreateChapter();
  void SetIcon();
  int AddKeywords();
  // The report line pieces of a keyword's values, made once its name and unit are known.
  static void PrepareLine(Keyword& ioKeyword);
  int ResolveType(Keyword& ioKeyword);

  int AddDescriptionRow(const QAXUnicodeString& iName);
  // Keyword iIndex's value of the description bound to the block's value slots.
  int SetValue(int iIndex, const QAXUnicodeString& iField, const QAXUnicodeString& iNumber);
  int SetReferencedDocument(QAXICatalogDescription* iDescription, const QAXUnicodeString& iNumber);

  void LinkChapters();

  unsigned int _descriptionFd;
  unsigned int _reportFd;
  QAXUnicodeString _catalogPath;
  QAXCatalogBuildReport _report;
  QAXCatalogBuildPathResolver _paths;
  QAXICatalogChapterFactory* _factory;
  QAXListValQAXICatalogChapter_var& _chapters;
  QAXListValQAXUnicodeString& _names;
  // Name of each chapter made by this build -> its first position in the lists.
  std::unordered_map<QAXUnicodeString, int> _madeNames;
  Block _block;
  int _line = 0;
  // The report's lines of every row.
  struct RowTexts {
    QAXCatalogBuildReport::Text definition{"DescriptionDefinition.Message"};
    QAXCatalogBuildReport::Text name{"DescriptionName.Message"};
    QAXCatalogBuildReport::Text nameRefused{"DescriptionNameRefused.ErrorMessage"};
    QAXCatalogBuildReport::Text document{"DescriptionReferencedDocument.Message"};
    QAXCatalogBuildReport::Text noDocument{"DescriptionReferencedDocument.ErrorMessage"};
    QAXCatalogBuildReport::Text filter{"SubChapterFilter.Message"};
    QAXCatalogBuildReport::Text preview{"DescAssociatedPreviewDocument.Message"};
  } _texts;
};

// Return codes of the catalog builder: 0 the whole file was built and linked, 1 the description
// file held no line, negative codes a failure whose message the builder left in the caller's
// buffer.
#pragma once

enum QAXCatalogBuildCode {
  QAXBuildDone = 0,
  QAXBuildEmptyFile = 1,
  QAXBuildHeaderTwice = -6,
  QAXBuildKeywordsTwice = -7,
  QAXBuildKeywordsCountDiffers = -8,
  QAXBuildTypesTwice = -9,
  QAXBuildTypesCountDiffers = -10,
  QAXBuildNoChapterName = -11,
  QAXBuildNoKeywords = -12,
  QAXBuildNoTypes = -14,
  QAXBuildInvalidType = -15,
  QAXBuildKeywordExists = -16,
  QAXBuildKeywordRefused = -17,
  QAXBuildChapterRefused = -18,
  QAXBuildDescriptionRefused = -19,
  QAXBuildBadInteger = -21,
  QAXBuildBadBoolean = -22,
  QAXBuildStringWithoutClosingQuote = -23,
  QAXBuildStringWithSingleQuote = -24,
  QAXBuildBadReal = -25,
  QAXBuildIntermediateNeedsCatalog = -27,
  QAXBuildTerminalRefusesCatalog = -28,
  QAXBuildChapterDeclaredTwice = -31,
  // A "Keywords" or "Types" line with more entries than a block can declare.
  QAXBuildTooManyKeywords = -32,
  // A file read to its end that made no chapter: nothing would be saved.
  QAXBuildNoChapter = -33,
};

// A block declares at most this many keywords.
inline constexpr int QAXBuildMaxKeywords = 511;

// What a query runs over; kept by every query result. Any other value selects no chapter: an
// empty text then gives the chapter's own descriptions, any other text an empty result.
#pragma once

enum QAXCatalogQueryMode : int {
  CatalogQueryOnChapter = 0,    // the descriptions of the chapter itself
  CatalogQueryOnEndChapters = 1 // those of every end chapter reached from the chapter
};

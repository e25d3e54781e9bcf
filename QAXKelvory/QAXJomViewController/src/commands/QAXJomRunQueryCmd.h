// Commands on the persistent (generative) queries of a chapter: delete, resolve (run and store),
// reset (forget the stored results) and edit the default values. Static entry points only; each
// answers S_OK whatever happens, a null or empty list included.
#pragma once

#include "QAXICatalogPersistentQuery.h"
#include "QAXKelvoryExport.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"
#include "QAXSysTypes.h"

class ExportedByQAXKelvory QAXJomRunQueryCmd {
public:
  // Each query with its stored results, after the delete model events of the query and its
  // chapter; the chapter is redrawn.
  static HRESULT RunDeletePersistentQuery(const QAXListValQAXICatalogPersistentQuery_var* iQueries);
  // Each query run and its results stored with the current time; a query without text shows
  // the error box "UndefineQuery" and is left as it was.
  static HRESULT RunResolveQuery(const QAXListValQAXICatalogPersistentQuery_var* iQueries);
  // Each query's stored results deleted and its stamp zeroed: unresolved again.
  static HRESULT RunResetQuery(const QAXListValQAXICatalogPersistentQuery_var* iQueries);
  // Starts "QAXJomChapterDesc" of "QAXJomCommands" on the query's default-values description.
  static HRESULT RunEditDefaultValue(const QAXICatalogPersistentQuery_var& iQuery);

  QAXJomRunQueryCmd() = delete;
};

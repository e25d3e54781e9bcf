// Services of the catalog model kept for the product-data-management integration: the
// process-wide exploded mode, under which every catalog document that is initialised rewrites the
// link names of its descriptions for the database, and the reading and writing of a description's
// link name (the octets under which its "ExternalObject" stores what it points to).
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"
#include "_SEQUENCE_octet.h"

class QAXICatalogDescription;

class ExportedByQAXKelvory QAXCatalogProtectedServices {
public:
  // oLinkName becomes the link name of the description's "ExternalObject" (empty when it holds
  // none). S_OK; E_FAIL, oLinkName unchanged, when the description has no such attribute (a
  // soft check reports a missing key).
  static HRESULT GetSeqFromDesc(QAXICatalogDescription& iDescription, _SEQUENCE_octet& oLinkName);
  // Writes iLinkName as the link name of the description's "ExternalObject". S_OK; E_FAIL when
  // the description has no such attribute (soft check) or the write is refused.
  static HRESULT SetSeqOfDesc(QAXICatalogDescription& iDescription, _SEQUENCE_octet& iLinkName);

  // False when the library is loaded; only callers outside the library set it.
  static unsigned char IsExplodedMode();
  static void SetExplodedMode(unsigned char iExploded);
};

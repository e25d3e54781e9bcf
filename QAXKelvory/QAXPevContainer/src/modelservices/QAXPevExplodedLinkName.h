// The exploded-mode form of a description's link name. Only a link stored in the
// product-data-management vault (storage tag "ORVNLR4") whose document identifier carries the
// generic relational locator (a database part beginning with "<DBMS><rdb>") is rewritten: its
// database part becomes "<DBMS><rdb><ORVCOMMON>ORVCOMMON" followed by the text of the link's own
// first part, so that every such link names the common database.
#pragma once

#include "QAXSysTypes.h"
#include "_SEQUENCE_octet.h"

// S_OK with the rewritten link name in oLinkName; E_FAIL, oLinkName untouched, for an empty or
// malformed link name and for one that is not of that form.
HRESULT QAXPevRewriteExplodedLinkName(const _SEQUENCE_octet& iLinkName, _SEQUENCE_octet& oLinkName);

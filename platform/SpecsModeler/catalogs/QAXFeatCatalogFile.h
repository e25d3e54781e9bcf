// Reader of feature catalog files ("resources/feat/<name>", UTF-8 text):
//
//   # comment
//   catalog <name>
//   startup <name> [: <super start-up>]
//     <attribute> <kind> [<element kind>] [component|reference] [= <default>]
//   end
//
// Kinds: real, boolean, string, link, feature, integer, and list with an element kind (any of
// those but list, or octet). component and reference qualify feature attributes and lists of
// features only (component when neither is given). Defaults: integer and real numbers, true or
// false, a double-quoted string with \" and \\ as escapes; none on other kinds. A super start-up
// must be declared earlier in the same file; a start-up may not redeclare an attribute it has,
// its own or inherited.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "QAXFeatCatalogData.h"
#include "QAXFeatCatalogError.h"

class QAXFeatCatalogFile {
public:
  // Parses a whole file's text. true: oCatalog holds it. false: oError says where and why, and
  // oCatalog is unchanged. iSource names the text in errors ("" for none).
  static bool Parse(std::string_view iText, const std::string& iSource,
                    QAXFeatCatalogData& oCatalog, QAXFeatCatalogError& oError);

  // Reads and parses a file; false with oError when it cannot be read or is malformed.
  static bool Read(const std::string& iPath, QAXFeatCatalogData& oCatalog,
                   QAXFeatCatalogError& oError);

  // The path of "<dir>/feat/<iName>" for the first resource directory that holds it as a regular
  // file; "" when none does, or when iName is not a plain file name ("", ".", "..", a '/').
  static std::string Locate(const std::string& iName,
                            const std::vector<std::string>& iResourceDirs);
};

/*
 * Translates attribute kinds to and from their words through one table, and derives from it which
 * kinds may stand alone or in a list.
 */
#include "QAXSpecAttrKind.h"

namespace {
struct KindWord {
  int kind;
  std::string_view word;
};
constexpr KindWord kKinds[] = {
    {QAXSpecKindReal, "real"},       {QAXSpecKindBoolean, "boolean"}, {QAXSpecKindOctet, "octet"},
    {QAXSpecKindString, "string"},   {QAXSpecKindLink, "link"},       {QAXSpecKindList, "list"},
    {QAXSpecKindFeature, "feature"}, {QAXSpecKindInteger, "integer"},
};
} // namespace

std::string_view QAXSpecAttrKindWord(int iKind) {
  for (const KindWord& k : kKinds)
    if (k.kind == iKind)
      return k.word;
  // The empty word marks an unknown kind; both checks below rely on it.
  return {};
}

int QAXSpecAttrKindFromWord(std::string_view iWord) {
  for (const KindWord& k : kKinds)
    if (k.word == iWord)
      return k.kind;
  return QAXSpecKindNone;
}

// Octets exist only as list elements, so "octet" is refused here but accepted below, and "list"
// the other way round.
bool QAXSpecAttrKindIsValid(int iKind) {
  return iKind != QAXSpecKindOctet && !QAXSpecAttrKindWord(iKind).empty();
}

bool QAXSpecAttrKindIsElement(int iKind) {
  return iKind != QAXSpecKindList && !QAXSpecAttrKindWord(iKind).empty();
}

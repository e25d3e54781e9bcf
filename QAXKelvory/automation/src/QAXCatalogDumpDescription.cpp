// The description lines of the text dump.
#include "QAXCatalogDump.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXPixelImage.h"

namespace {

// A value outside the four roles still gets a line, the error text, so the role line is present in
// each description's block.
const char* FamilyRoleLine(int iType) {
  switch (iType) {
  case DescriptionInstance:
    return "It's a instance.\n";
  case DescriptionReference:
    return "It's a Reference.\n";
  case FamilyReference:
    return "It's a Family Reference.\n";
  case FamilyInstance:
    return "It's a Family Instance.\n";
  }
  return "ERROR: UNKNOWN TYPE OF Description.\n";
}

// Answers null for an unlisted state, and the caller then writes no state line; the pointer must
// be tested before it is printed.
const char* ComputedStateLine(int iState) {
  switch (iState) {
  case NotComputed:
    return "This description is not computed.\n";
  case Computed:
    return "This description is computed.\n";
  case ComputedKO:
    return "This description is computed and need to be updated.\n";
  case ComputedOK:
    return "This description is computed and updated.\n";
  }
  return nullptr;
}

} // namespace

// Writes the lines in a fixed order: name, subchapter flag, preview, filter, object name, role,
// state, keyword values, then the two modes and a blank line. Missing texts mostly get a sentence
// of their own instead of an empty field. Chapter descriptions and part families both come through
// here; families arrive with a null keyword list.
void QAXCatalogDump::DumpDescription(QAXICatalogDescription& iDescription,
                                     const QAXListValQAXICatalogKeyword_var* iKeywords,
                                     std::FILE* iFile) {
  QAXUnicodeString name;
  iDescription.GetName(name);
  if (name.IsEmpty())
    std::fputs("This Description has no name!\n", iFile);
  else
    std::fprintf(iFile, "Description Name: %s \n", name.ConvertToChar());
  std::fputs(iDescription.IsObjectASubchapter() ? "It's a subChapter\n" : "It's not a subChapter\n",
             iFile);

  QAXUnicodeString previewName;
  iDescription.GetPreviewName(previewName);
  if (!previewName.IsEmpty())
    std::fprintf(iFile, "Name of the preview: %s \n", previewName.ConvertToChar());
  // The preview's name and its stored image are independent, so both lines can appear. The
  // sentence about a missing preview needs both to be absent: a name without an image prints the
  // name line alone.
  QAXPixelImage* image = nullptr;
  iDescription.GetPreview(&image);
  if (image) {
    std::fputs("Stored preview.\n", iFile);
    // The image was fetched only to learn whether it exists; its reference must still be given
    // back.
    image->Release();
  } else if (previewName.IsEmpty()) {
    std::fputs("This Description has no preview!\n", iFile);
  }

  const QAXUnicodeString filter = iDescription.GetObjectFilter();
  if (filter.IsEmpty())
    std::fputs("This Description has no objectFilter!\n", iFile);
  else
    std::fprintf(iFile, "ObjectFilter: %s \n", filter.ConvertToChar());
  QAXUnicodeString objectName;
  iDescription.GetObjectName(objectName);
  if (objectName.IsEmpty())
    std::fputs("This Description has no objectName!\n", iFile);
  else
    std::fprintf(iFile, "Object Name: %s \n", objectName.ConvertToChar());

  // Without a private side the description reads as a plain one: no family role, not computed,
  // both modes 0.
  QAXICatalogDescriptionPrivate_var privateSide(static_cast<QAXBaseUnknown*>(&iDescription));
  int familyType = DescriptionInstance;
  int state = NotComputed;
  QAXCatalogResolutionMode mode = QAXCatalogResolutionMode(0);
  unsigned char sync = 0;
  if (!!privateSide) {
    // The results of these two calls are not tested: if a call leaves its argument alone, the
    // plain value set above is what gets printed.
    privateSide->GetFamilyType(familyType);
    privateSide->IsResolvedObjectComputed(state);
    // On failure the mode is set back to 0, whatever the call may have written into it. The
    // synchronization flag gets the same treatment.
    if (FAILED(privateSide->GetResolutionMode(mode)))
      mode = QAXCatalogResolutionMode(0);
    if (FAILED(privateSide->GetSyncResolvedOnlyOnDT(sync)))
      sync = 0;
  }
  std::fputs(FamilyRoleLine(familyType), iFile);
  if (const char* line = ComputedStateLine(state))
    std::fputs(line, iFile);
  // The null test must precede the size test, as families pass no list.
  if (iKeywords && iKeywords->Size() > 0)
    DumpKeywordValues(iDescription, *iKeywords, iFile);
  std::fprintf(iFile, "Resolution Mode %s (value = %d )\n", name.ConvertToChar(), int(mode));
  // The flag is reduced to 0 or 1, so any non-zero byte prints as 1.
  std::fprintf(iFile, "Synchronization Mode %s (value = %d )\n", name.ConvertToChar(),
               sync ? 1 : 0);
  std::fputs("\n", iFile);
}

// Writes at most one line per keyword. Whether the keyword's type answers the magnitude interface
// decides how the value is read: as text through GetValue, or as a number through GetDouble,
// formatted by the unit.
void QAXCatalogDump::DumpKeywordValues(QAXICatalogDescription& iDescription,
                                       const QAXListValQAXICatalogKeyword_var& iKeywords,
                                       std::FILE* iFile) {
  for (int i = 1; i <= iKeywords.Size(); ++i) {
    QAXICatalogKeyword* keyword = iKeywords[i];
    // A null keyword and a keyword without a type are both skipped without a line, so there can be
    // fewer lines than keywords.
    QAXIFepType* type = keyword ? keyword->GetType() : nullptr;
    if (!type)
      continue;
    // The handle holds its own reference, which lets the type be released here, before the
    // branches that leave the iteration early.
    QAXIFepMagnitude_var magnitude(type);
    type->Release();
    const QAXUnicodeString name = keyword->GetName();
    if (!magnitude) {
      QAXUnicodeString value;
      iDescription.GetValue(name, value);
      // An empty text counts as unset and is written as null.
      if (value.IsEmpty())
        std::fprintf(iFile, "Keyword %s (value = null )\n", name.ConvertToChar());
      else
        std::fprintf(iFile, "Keyword %s (value = %s )\n", name.ConvertToChar(),
                     value.ConvertToChar());
      continue;
    }
    QAXIFepUnit* unit = magnitude->GetUnit();
    // A magnitude without a unit cannot be formatted, so it gets no line.
    if (!unit)
      continue;
    double value = 0.0;
    // An unset magnitude reads as null, like the other keywords, not as a formatted 0.
    if (FAILED(iDescription.GetDouble(name, value))) {
      std::fputs("Keyword (value = null )\n", iFile);
    } else {
      QAXUnicodeString text;
      unit->Format(value, text);
      std::fprintf(iFile, "Keyword (value = %s )\n", text.ConvertToChar());
    }
    // Both outcomes above come back here, so the unit is released once whether or not a value was
    // read.
    unit->Release();
  }
}

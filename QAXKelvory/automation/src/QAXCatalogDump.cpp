/*
 * Writes a catalog document out as plain text, one block per chapter. The export entry point
 * checks the format and the destination, opens the file, then reaches the chapter factory through
 * the document's root container and walks its chapter list. Each chapter block prints the keywords
 * with their defaults, then hands the descriptions and the part families to the description dump.
 * The open file is passed down through all these calls, and the checks that protect an existing
 * file must stay ahead of the opening, which empties it.
 */
#include "QAXCatalogDump.h"

#include <memory>

#include "QAXBaseUnknown.h"
#include "QAXDocument.h"
#include "QAXFile.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXInit.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPath.h"
#include "QAXSysAssert.h"

QAXKelvoryClass(QAXCatalogDump, 4, QAXIDataObject, "catalog");
QAXImplementBOA(QAXIDataObject, QAXCatalogDump);

namespace {

// Lets a unique_ptr close the stream, so each early return after the opening still closes the
// file.
struct FileCloser {
  void operator()(std::FILE* iFile) const { std::fclose(iFile); }
};

// The default-value line of a keyword, by the name of its type.
void DumpDefault(QAXICatalogChapter& iChapter, QAXICatalogKeyword& iKeyword,
                 const QAXUnicodeString& iTypeName, std::FILE* iFile) {
  // The type name selects the branch, and the type of the local variable selects the
  // GetDefaultValue overload. A branch that finds no default falls out of the chain to the last
  // line, so exactly one line is written per call.
  const QAXUnicodeString name = iKeyword.GetName();
  if (iTypeName == QAXUnicodeString("StringType")) {
    QAXUnicodeString value;
    if (iChapter.GetDefaultValue(name, value)) {
      std::fprintf(iFile, "with a default value ( %s ).\n", value.ConvertToChar());
      return;
    }
  } else if (iTypeName == QAXUnicodeString("IntegerType")) {
    int value = 0;
    if (iChapter.GetDefaultValue(name, value)) {
      std::fprintf(iFile, "with a default value ( %d ).\n", value);
      return;
    }
  } else if (iTypeName == QAXUnicodeString("BooleanType")) {
    // Any non-zero byte is printed as 1, so a stored 5 reads as 1.
    unsigned char value = 0;
    if (iChapter.GetDefaultValue(name, value)) {
      std::fprintf(iFile, "with a default value ( %d ).\n", value ? 1 : 0);
      return;
    }
  } else if (iTypeName == QAXUnicodeString("RealType")) {
    double value = 0.0;
    if (iChapter.GetDefaultValue(name, value)) {
      std::fprintf(iFile, "with a default value ( %f ).\n", value);
      return;
    }
  } else if (QAXIFepUnit* unit = iKeyword.GetUnit()) {
    // A magnitude: the default is kept in the storage unit and shown in the keyword's own.
    double value = 0.0;
    // Name and conversion are both taken from the unit before its release; the printing below uses
    // only the copies.
    const bool valued = iChapter.GetDefaultValue(name, value);
    const QAXUnicodeString symbol = unit->GetName();
    const double shown = valued ? unit->FromStorage(value) : 0.0;
    unit->Release();
    if (valued) {
      std::fprintf(iFile, "with a default value ( %g %s ).\n", shown, symbol.ConvertToChar());
      return;
    }
  }
  // Reached by a known type without a default, and by an unrecognised type that has no unit.
  std::fputs("without a default value.\n", iFile);
}

} // namespace

QAXListValQAXUnicodeString QAXCatalogDump::GetFormats() {
  QAXListValQAXUnicodeString formats;
  formats.Append(QAXUnicodeString("txt"));
  return formats;
}

unsigned char QAXCatalogDump::IsFormatSupported(QAXUnicodeString iFormat) {
  const QAXListValQAXUnicodeString formats = GetFormats();
  // These lists are indexed from 1 to Size() inclusive.
  for (int i = 1; i <= formats.Size(); ++i)
    if (formats[i] == iFormat)
      return 1;
  return 0;
}

// Every refusal up to the opening leaves the destination untouched. Later returns find the file
// already emptied.
HRESULT QAXCatalogDump::WriteData(QAXUnicodeString iFormat,
                                  QAXDataExportDestination* iDestination) {
  if (!IsFormatSupported(iFormat) || !iDestination)
    return S_OK;
  QAXUnicodeString path;
  iDestination->GetPath(path);
  // The resolved path replaces the given one only on success; a path that cannot be resolved is
  // used as received.
  QAXUnicodeString real;
  if (SUCCEEDED(QAXGetRealPath(path, real)))
    path = real;
  QAXBaseUnknown* document = GetImpl();
  if (!document)
    return S_OK;
  // Writing over the catalog's own file would lose it.
  auto* catalog = dynamic_cast<QAXDocument*>(document);
  if (catalog && QAXIsSameFile(catalog->StorageName(), path))
    return S_OK;
  // Only a regular file is written: a FIFO or a device would block the dump or swallow it.
  std::unique_ptr<std::FILE, FileCloser> file(QAXFOpenStream(path, "w"));
  if (!file)
    return S_OK;
  QAXInit_var init(document);
  QAXBaseUnknown* container = !init ? nullptr : init->GetRootContainer("QAXICatalogChapterFactory");
  // The handle keeps its own reference, so the container's can be given back at once, before the
  // test that may return.
  QAXICatalogChapterFactory_var factory(container);
  if (container)
    container->Release();
  if (!factory)
    return S_OK;
  QAXICatalogChapter* root = nullptr;
  factory->GetRootChapter(root);
  if (!root)
    return S_OK;
  // The root chapter only proves that the catalog has one; the chapters dumped come from the
  // factory's list, so its reference is dropped here.
  root->Release();
  std::unique_ptr<QAXListValQAXICatalogChapter_var> chapters(factory->ListChapters());
  for (int i = 1; chapters && i <= chapters->Size(); ++i) {
    QAXICatalogChapter* chapter = (*chapters)[i];
    // A null entry is reported and passed over, and the chapters after it are still dumped.
    if (!chapter) {
      QAXSysCheckFailure("ExpressionCheck:chapter != NULL", __FILE__, __LINE__);
      continue;
    }
    DumpChapter(chapter, file.get());
  }
  return S_OK;
}

HRESULT QAXCatalogDump::DumpChapter(QAXICatalogChapter* iChapter, std::FILE* iFile) {
  if (!iChapter)
    return E_FAIL;
  const QAXUnicodeString name = iChapter->GetName();
  std::fprintf(iFile, "\nChapitre %s \n", name.ConvertToChar());
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(iChapter->ListKeywords());
  if (!keywords || keywords->Size() == 0)
    std::fputs("No keyword are associated to this chapter.\n", iFile);
  for (int i = 1; keywords && i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    if (!keyword)
      continue;
    QAXIFepType* type = keyword->GetType();
    // The name is copied while the type is held, because it is still needed after the release. A
    // keyword without a type prints an empty name and no default.
    const QAXUnicodeString typeName = type ? type->GetName() : QAXUnicodeString();
    std::fprintf(iFile, "Keyword %s (type= %s) \n", keyword->GetName().ConvertToChar(),
                 typeName.ConvertToChar());
    if (type) {
      type->Release();
      DumpDefault(*iChapter, *keyword, typeName, iFile);
    } else {
      std::fputs("without a default value.\n", iFile);
    }
  }
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(iChapter->ListDescriptions());
  // The count is the list's size, null entries included: with three entries of which one is null,
  // the line says 3 and two blocks follow.
  std::fprintf(iFile, "Nombre de description: %d \n", descriptions ? descriptions->Size() : 0);
  for (int i = 1; descriptions && i <= descriptions->Size(); ++i)
    if (QAXICatalogDescription* description = (*descriptions)[i])
      DumpDescription(*description, keywords.get(), iFile);
  // Families are listed through the private interface. Without it the list stays null and no
  // families line appears, whereas an empty list prints a count of 0.
  QAXICatalogChapterPrivate_var privateSide(static_cast<QAXBaseUnknown*>(iChapter));
  QAXListValQAXBaseUnknown_var* listed = nullptr;
  if (!!privateSide)
    privateSide->ListFamilies(listed);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> families(listed);
  if (families) {
    std::fprintf(iFile, "Dump families: %d \n", families->Size());
    for (int i = 1; i <= families->Size(); ++i) {
      // The conversion filters the list: an entry that is not a description is skipped, though the
      // count above includes it. The null keyword list passed below leaves out the keyword values.
      QAXICatalogDescription_var family((*families)[i]);
      if (!!family)
        DumpDescription(*family, nullptr, iFile);
    }
  }
  // The chapter's name is repeated to close its block.
  std::fprintf(iFile, "%s\n", name.ConvertToChar());
  return S_OK;
}

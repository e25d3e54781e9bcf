// Catalogs reached as the host reaches them: the library loaded, a fresh session and private
// directory per test, a new "catalog" document whose catalog container the library initialised,
// chapters from the container's chapter factory, keywords and descriptions filled from a compact
// table; the document saved, closed and opened again. Also the handles the tests hold: references
// released by the handle, interfaces asked by their identifier or the library's exported name,
// and the attributes of features.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXIContainer.h"
#include "QAXIFepRelationFactory.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXInit.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXSession.h"
#include "QAXUnicodeString.h"

namespace kelvory::test {

struct Releaser {
  void operator()(QAXBaseUnknown* iObject) const { iObject->Release(); }
};
// A handed-out pointer whose one reference the test releases.
template <class T> using Ref = std::unique_ptr<T, Releaser>;

using Names = std::vector<std::string>;

inline QAXUnicodeString U(const std::string& iText) {
  return QAXUnicodeString(iText.c_str());
}

inline std::string Text(const QAXUnicodeString& iText) {
  return iText.ToUTF8();
}

// The identifier of one of the library's interfaces by its exported name; null when it has none.
inline const IID* FindLibraryIID(const char* iName) {
  return static_cast<const IID*>(QAXGetLibrarySymbol(kKelvory, iName));
}

// The same, failing the test (and answering an identifier nothing has) when the library lacks it.
const IID& LibraryIID(const char* iName);

// The interface with one reference held by the handle; empty when the object is null or lacks it.
template <class T> Ref<T> Ask(QAXBaseUnknown* iObject, const IID& iIID) {
  void* found = nullptr;
  if (iObject)
    iObject->QueryInterface(iIID, &found);
  return Ref<T>(static_cast<T*>(found));
}

// The interface of the library whose identifier is exported under iIIDName.
template <class T> Ref<T> Ask(QAXBaseUnknown* iObject, const char* iIIDName) {
  return Ask<T>(iObject, LibraryIID(iIIDName));
}

// True when both handles reach the same component.
inline bool SameObject(QAXBaseUnknown* iFirst, QAXBaseUnknown* iSecond) {
  return iFirst && iSecond && iFirst->GetImpl() == iSecond->GetImpl();
}

// Attributes of a feature.
Ref<QAXISpecAttrAccess> AccessOf(QAXBaseUnknown* iObject);
// The key of an attribute, released when done.
Ref<QAXISpecAttrKey> KeyOf(QAXISpecAttrAccess& iAccess, const char* iName);
void SetInteger(QAXBaseUnknown* iFeature, const char* iAttr, int iValue);
void SetString(QAXBaseUnknown* iFeature, const char* iAttr, const char* iText);
// Sets (position 0) or appends (list) a feature value.
void SetFeature(QAXBaseUnknown* iFeature, const char* iAttr, QAXISpecObject* iValue);
// The features of a feature list attribute, in order.
std::vector<Ref<QAXISpecObject>> FeaturesOf(QAXBaseUnknown* iFeature, const char* iAttr);
Ref<QAXISpecObject> SingleFeature(QAXBaseUnknown* iFeature, const char* iAttr);
bool HasAttribute(QAXBaseUnknown* iFeature, const char* iAttr);
// The size of a list attribute, -1 without it.
int ListSize(QAXBaseUnknown* iObject, const char* iAttr);

// Descriptions read back.
std::string NameOf(QAXICatalogDescription* iDescription); // "<null>" for none
std::string NameOf(QAXICatalogDescription& iDescription);
Names NamesOf(QAXListValQAXICatalogDescription_var* iList);
// The chapter's description of that name, with one reference; empty if none.
Ref<QAXICatalogDescription> DescriptionNamed(QAXICatalogChapter& iChapter,
                                             const std::string& iName);
// The chapter's number of descriptions, -1 when it cannot tell.
int DescriptionCount(QAXICatalogChapter& iChapter);

// The catalog container of a document (through QAXInit) and the container's chapter factory.
Ref<QAXBaseUnknown> CatalogContainerOf(QAXDocument* iDocument);
Ref<QAXICatalogChapterFactory> ChapterFactoryOf(QAXDocument* iDocument);

// An applicative feature container "parts" of the document with the "Literals.feat" catalog
// open, held as its relation factory: where a part document's design tables are made.
void MakeRelationsContainer(QAXDocument* iDocument, QAXIFepRelationFactory_var& oRelations);

// The error log of the catalog (QAXErrorLog) sent into a directory for the object's life; the
// variable's previous value comes back after.
class ErrorLogIn {
public:
  // Only the directory part of iFile counts.
  explicit ErrorLogIn(const std::string& iFile);
  ~ErrorLogIn();
  ErrorLogIn(const ErrorLogIn&) = delete;
  ErrorLogIn& operator=(const ErrorLogIn&) = delete;

private:
  std::optional<std::string> _previous;
};

// One value of a description row. Integers, reals, booleans and strings go through the
// description's typed setters; AsText goes through SetValue, read as the user types it; an empty
// cell leaves the keyword without a value of its own.
class Cell {
public:
  enum Kind { None, Integer, Real, Boolean, String, Parsed };
  Cell() = default;
  Cell(int iValue) : _kind(Integer), _integer(iValue) {}
  Cell(double iValue) : _kind(Real), _real(iValue) {}
  Cell(bool iValue) : _kind(Boolean), _boolean(iValue) {}
  Cell(const char* iText) : _kind(String), _text(iText) {}
  static Cell AsText(const char* iText) {
    Cell cell(iText);
    cell._kind = Parsed;
    return cell;
  }
  // Gives the description this value of the keyword.
  void Set(QAXICatalogDescription& iDescription, const char* iKeyword) const;

private:
  Kind _kind = None;
  int _integer = 0;
  double _real = 0;
  bool _boolean = false;
  std::string _text;
};

// A keyword of a chapter; a unit symbol makes it the keyword's display unit.
struct KeywordColumn {
  const char* name;
  const char* type;
  const char* unit = nullptr;
};

// A description of that name with the values of the keywords, in column order (fewer values
// leave the last keywords unvalued).
struct DescriptionRow {
  const char* name;
  std::vector<Cell> values;
};

// A chapter's keywords and its descriptions.
struct ChapterTable {
  std::vector<KeywordColumn> keywords;
  std::vector<DescriptionRow> rows;
};

class CatalogTest : public KelvoryLoaded {
protected:
  // A new catalog document of the fresh session, taken by TakeDocument.
  void SetUp() override;
  void TearDown() override;

  // What a fixture sets in the fresh session before the document is made.
  virtual void BeforeDocument() {}
  // Holds the document, its catalog container and chapter factory; a fixture that holds more of
  // the document takes it here too.
  virtual void TakeDocument(QAXDocument* iDocument);
  // Lets go of what TakeDocument held (the session still owns the document).
  virtual void DropDocument();

  // Saves the document under iFile in the test's directory; a document that has a file links
  // to its chapters through it.
  void SaveAs(const std::string& iFile);
  // Saves the document under iFile (again in its own file without one), drops it and opens the
  // saved file.
  void SaveAndReopen(const std::string& iFile);
  void SaveAndReopen();

  // Another new catalog document of the session and its chapter factory.
  static QAXDocument* NewCatalog(Ref<QAXICatalogChapterFactory>& oFactory);
  Ref<QAXICatalogChapter> NewChapter(QAXICatalogChapterFactory& iFactory, const char* iName,
                                     bool iEnd);
  Ref<QAXICatalogChapter> NewChapter(const char* iName, bool iEnd = true) {
    return NewChapter(*_factory, iName, iEnd);
  }
  Ref<QAXICatalogChapter> FindChapter(const char* iName);
  // The factory's flag may not reach the model's integer attribute: writes it as stored.
  static void StoreEndFlag(QAXICatalogChapter* iChapter, bool iEnd);

  // A keyword of the chapter; a unit symbol makes it the keyword's display unit.
  static Ref<QAXICatalogKeyword> AddKeyword(QAXICatalogChapter& iChapter, const char* iName,
                                            const char* iType, const char* iUnit = nullptr);
  // A new description of the chapter, named (when iName is not empty) and pointing to iTarget.
  static Ref<QAXICatalogDescription> AddDescription(QAXICatalogChapter& iChapter, const char* iName,
                                                    QAXBaseUnknown* iTarget = nullptr);
  // A description of iChapter pointing to iSub, named after it.
  static void AddSubChapter(QAXICatalogChapter& iChapter, QAXICatalogChapter& iSub);
  // A description of iChapter pointing to iSub, left unnamed; it tells itself a sub-chapter.
  static void LinkSubChapter(QAXICatalogChapter& iChapter, QAXICatalogChapter& iSub);
  // A description of the row, valued for the keywords of those columns.
  static void AddRow(QAXICatalogChapter& iChapter, const std::vector<KeywordColumn>& iKeywords,
                     const DescriptionRow& iRow, Ref<QAXICatalogDescription>* oMade = nullptr);
  // The table's keywords and descriptions added to the chapter; the descriptions in oMade.
  static void Fill(QAXICatalogChapter& iChapter, const ChapterTable& iTable,
                   std::vector<Ref<QAXICatalogDescription>>* oMade = nullptr);

  TempDir _dir;
  std::string _path; // the document's file, once saved
  QAXDocument* _doc = nullptr;
  Ref<QAXBaseUnknown> _container;
  Ref<QAXICatalogChapterFactory> _factory;
};

} // namespace kelvory::test

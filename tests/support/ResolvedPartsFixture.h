// Families made from the design table of a real part document (its parameters are the table's
// columns), their members resolved into part files of the test's resolved-components directory.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FamiliesFixture.h"
#include "PartDocumentKit.h"
#include "QAXDocId.h"
#include "QAXIDocId.h"
#include "QAXIDocRoots.h"
#include "QAXIParmPublisher.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXISpecObject_var.h"

namespace kelvory::test::families {

class ResolvedPartsTest : public FamiliesTest {
protected:
  void TearDown() override {
    _chapter = nullptr;
    _table = NULL_var;
    FamiliesTest::TearDown();
  }

  // A part "bolt.QAXPart" with the parameters PartNumber (String), Size (Integer) and Length
  // (Real) and a design table on the text; the chapter "Bolts" made a family of it.
  void BuildFromPart(const std::string& iText) {
    _part = kelvory::test::NewPart(
        {{"String", "PartNumber", ""}, {"Integer", "Size", ""}, {"Real", "Length", ""}});
    QAXIDesignTable* table = AddTable(_part, _dir, "bolts.txt", iText);
    ASSERT_NE(table, nullptr);
    _table = table;
    table->Release();
    ASSERT_EQ(SavePart(_part, _dir, "bolt.QAXPart"), S_OK);
    _chapter = NewChapter("Bolts");
    QAXUnicodeString message;
    ASSERT_EQ(PrivateOf(_chapter.get())
                  ->CreateFamilyFromDesignTable(_table, message, nullptr, ResolutionDefault, 0),
              S_OK)
        << Text(message);
  }

  Ref<QAXICatalogDescription> Member(const std::string& iName) {
    return DescriptionNamed(*_chapter, iName);
  }

  HRESULT Resolve(const std::string& iName) {
    Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(Member(iName).get());
    return side ? side->ResolveDescription(0) : E_NOINTERFACE;
  }

  // The file the member points to ("" when it points to no file).
  std::string PointedFile(const std::string& iName) {
    Ref<QAXICatalogDescription> member = Member(iName);
    QAXIDocId* id = nullptr;
    if (!member || FAILED(member->GetObjectDocId(id)) || !id)
      return std::string();
    const std::string path = Text(id->GetIdentifier());
    id->Release();
    return path;
  }

  // The shown value of a parameter of the part saved in the file, "<none>" when it has none;
  // the file is loaded for this and let go again.
  static std::string SavedParameter(const std::string& iFile, const char* iName) {
    QAXDocument* document = nullptr;
    const HRESULT opened = QAXDocumentServices::Open(QAXUnicodeString(iFile.c_str()), document);
    if (FAILED(opened))
      return "<unreadable>";
    std::string shown = "<none>";
    QAXIDocRoots_var roots(static_cast<QAXBaseUnknown*>(document));
    std::unique_ptr<QAXListValQAXBaseUnknown_var> all(roots->GetDocRoots());
    QAXIParmPublisher_var publisher(all->Size() ? (QAXBaseUnknown*)(*all)[1] : nullptr);
    QAXListValQAXISpecObject_var parameters;
    if (!!publisher)
      publisher->GetDirectChildren("QAXIFepParm", parameters);
    for (int i = 1; i <= parameters.Size(); ++i) {
      QAXIFepParm_var parm(parameters[i]);
      if (!!parm && parm->GetName() == QAXUnicodeString(iName))
        shown = Text(parm->Show());
    }
    if (opened == S_OK)
      QAXDocumentServices::Remove(document);
    return shown;
  }

  // Names of the children of the document's part answering the interface.
  static std::vector<std::string> Children(QAXDocument* iDocument, const char* iInterface) {
    QAXIDocRoots_var roots(static_cast<QAXBaseUnknown*>(iDocument));
    std::unique_ptr<QAXListValQAXBaseUnknown_var> all(!!roots ? roots->GetDocRoots() : nullptr);
    QAXIParmPublisher_var publisher(all && all->Size() ? (QAXBaseUnknown*)(*all)[1] : nullptr);
    std::vector<std::string> names;
    QAXListValQAXISpecObject_var children;
    if (!!publisher)
      publisher->GetDirectChildren(iInterface, children);
    for (int i = 1; i <= children.Size(); ++i)
      names.push_back(Text(children[i]->GetName()));
    return names;
  }

  static std::vector<std::string> DesignTablesIn(const std::string& iFile) {
    QAXDocument* document = nullptr;
    const HRESULT opened = QAXDocumentServices::Open(QAXUnicodeString(iFile.c_str()), document);
    if (FAILED(opened))
      return {"<unreadable>"};
    std::vector<std::string> names = Children(document, "QAXIDesignTable");
    if (opened == S_OK)
      QAXDocumentServices::Remove(document);
    return names;
  }

  // Every file below the directory, as paths.
  std::vector<std::string> FilesBelow(const std::string& iDirectory) const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(iDirectory))
      if (entry.is_regular_file())
        files.push_back(entry.path().string());
    return files;
  }

  Ref<QAXICatalogChapter> _chapter;
  QAXIDesignTable_var _table;
};

} // namespace kelvory::test::families

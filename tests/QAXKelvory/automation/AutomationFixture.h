// A new "catalog" document of the loaded library, reached through its automation interface, with
// a private directory for description files, catalogs and reports; and the reading of what a
// build left: the report, and the catalog reopened from its file.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KelvoryCatalogFixture.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIACatalogDocument.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXInit.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXMsgCatalog.h"
#include "QAXSession.h"

namespace kelvory::test::automation {

// A BSTR for one call.
class Bstr {
public:
  explicit Bstr(const std::string& iText) { QAXUnicodeString(iText.c_str()).ConvertToBSTR(&_b); }
  ~Bstr() { QAXSysFreeString(_b); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  const BSTR& get() const { return _b; }

private:
  BSTR _b = nullptr;
};

// The text of a message of the builder's catalog, as the report holds it.
inline std::string Msg(const char* iKey, std::vector<std::string> iParams = {}) {
  std::vector<QAXUnicodeString> params;
  for (const std::string& p : iParams)
    params.emplace_back(p.c_str());
  return Text(QAXMsgCatalog::BuildMessage("QAXCatalogBatchBuilder_msg", iKey,
                                          params.empty() ? nullptr : params.data(),
                                          (int)params.size(), ""));
}

inline bool EndsWith(const std::string& iText, const std::string& iEnd) {
  return iText.size() >= iEnd.size() &&
         iText.compare(iText.size() - iEnd.size(), iEnd.size(), iEnd) == 0;
}

class AutomationTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    KelvoryLoaded::SetUp();
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXDocumentServices::New("catalog", _doc), S_OK);
    _automation = Ask<QAXIACatalogDocument>(_doc, LibraryIID("IID_QAXIACatalogDocument"));
    ASSERT_TRUE(_automation);
  }
  // The built document leaves the session for a new, empty one.
  void FreshDocument() {
    _automation.reset();
    if (_doc) {
      EXPECT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
    }
    _doc = nullptr;
    ASSERT_EQ(QAXDocumentServices::New("catalog", _doc), S_OK);
    _automation = Ask<QAXIACatalogDocument>(_doc, LibraryIID("IID_QAXIACatalogDocument"));
    ASSERT_TRUE(_automation);
  }
  void TearDown() override {
    _automation.reset();
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }

  // Writes the description file and builds a catalog from it.
  HRESULT Build(const std::string& iDescription, const std::string& iCatalog = "built.catalog") {
    WriteFile(_dir.File("description.csv"), iDescription);
    return BuildFrom(_dir.File("description.csv"), _dir.File(iCatalog));
  }
  HRESULT BuildFrom(const std::string& iDescriptionFile, const std::string& iCatalogPath) {
    Bstr description(iDescriptionFile), catalog(iCatalogPath);
    return _automation->CreateCatalogFromcsv(description.get(), catalog.get());
  }
  std::string Report(const std::string& iName = "built.report") {
    return ReadFile(_dir.File(iName));
  }
  // The built document leaves the session; its file is opened again.
  class ReopenedCatalog Reopen(const std::string& iName = "built.catalog");
  bool Exists(const std::string& iName) { return std::filesystem::exists(_dir.File(iName)); }

  TempDir _dir;
  QAXDocument* _doc = nullptr;
  Ref<QAXIACatalogDocument> _automation;
};

// A saved catalog opened again, read through its chapter factory.
class ReopenedCatalog {
public:
  explicit ReopenedCatalog(const std::string& iPath) {
    QAXDocument* doc = nullptr;
    EXPECT_EQ(QAXDocumentServices::Open(QAXUnicodeString(iPath.c_str()), doc), S_OK);
    if (!doc)
      return;
    QAXInit_var init(static_cast<QAXBaseUnknown*>(doc));
    if (!!init)
      _factory.reset(static_cast<QAXICatalogChapterFactory*>(
          init->GetRootContainer("QAXICatalogChapterFactory")));
    EXPECT_TRUE(_factory);
    _doc = doc;
  }
  // The document leaves the session again.
  ~ReopenedCatalog() {
    _factory.reset();
    if (_doc) {
      EXPECT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
    }
  }
  ReopenedCatalog(ReopenedCatalog&& iOther) noexcept
      : _factory(std::move(iOther._factory)), _doc(std::exchange(iOther._doc, nullptr)) {}
  std::vector<std::string> Chapters() {
    std::vector<std::string> names;
    std::unique_ptr<QAXListValQAXICatalogChapter_var> list(_factory ? _factory->ListChapters()
                                                                    : nullptr);
    for (int i = 1; list && i <= list->Size(); ++i) {
      QAXICatalogChapter* chapter = (*list)[i];
      names.push_back(Text(chapter->GetName()));
    }
    return names;
  }
  Ref<QAXICatalogChapter> Chapter(const char* iName) {
    QAXICatalogChapter* chapter = nullptr;
    if (_factory)
      _factory->FindChapter(QAXUnicodeString(iName), chapter);
    return Ref<QAXICatalogChapter>(chapter);
  }

private:
  Ref<QAXICatalogChapterFactory> _factory;
  QAXDocument* _doc = nullptr;
};

inline ReopenedCatalog AutomationTest::Reopen(const std::string& iName) {
  _automation.reset();
  EXPECT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
  _doc = nullptr;
  return ReopenedCatalog(_dir.File(iName));
}

inline std::vector<std::string> KeywordNames(QAXICatalogChapter& iChapter) {
  std::vector<std::string> names;
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> list(iChapter.ListKeywords());
  for (int i = 1; list && i <= list->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*list)[i];
    names.push_back(Text(keyword->GetDisplayName()));
  }
  return names;
}

// Each description as "name: value of each keyword | object name".
inline std::vector<std::string> Descriptions(QAXICatalogChapter& iChapter) {
  std::vector<std::string> rows;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> list(iChapter.ListDescriptions());
  const std::vector<std::string> keywords = KeywordNames(iChapter);
  for (int i = 1; list && i <= list->Size(); ++i) {
    QAXICatalogDescription* d = (*list)[i];
    QAXUnicodeString name, value, object;
    d->GetName(name);
    std::string row = Text(name) + ":";
    for (const std::string& k : keywords) {
      value = QAXUnicodeString();
      d->GetValue(QAXUnicodeString(k.c_str()), value);
      row += " " + Text(value);
    }
    d->GetObjectName(object);
    rows.push_back(row + " | " + Text(object));
  }
  return rows;
}

// Each description as "name -> sub-chapter" ("-" when it points to no chapter).
inline std::vector<std::string> SubChapterLinks(QAXICatalogChapter& iChapter) {
  std::vector<std::string> links;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> list(iChapter.ListDescriptions());
  for (int i = 1; list && i <= list->Size(); ++i) {
    QAXICatalogDescription* d = (*list)[i];
    QAXUnicodeString name;
    d->GetName(name);
    Ref<QAXICatalogChapter> sub(d->GetSubChapter());
    links.push_back(Text(name) + " -> " + (sub ? Text(sub->GetName()) : std::string("-")));
  }
  return links;
}

} // namespace kelvory::test::automation

// Stand-ins for a tree of chapters: chapters with keywords and descriptions, keywords with a
// name, a display name and a hidden flag, and descriptions that lead to a sub-chapter through a
// query result, as the editor's sub-chapter service reads them. Made with one reference; the
// tree holds its parts by handles and cuts its cycles when it goes.
#pragma once

#include <cstring>
#include <vector>

#include "CatalogInterfaceDoubles.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogQueryResult.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"

// A keyword stand-in returns a valuator handle, which needs the platform's valuator class.
#if __has_include("QAXIParmValuator.h")
#include "QAXIParmValuator.h"
#else
class QAXIParmValuator : public QAXBaseUnknown {};
#endif

namespace kelvory::test {

// Identifiers of the library's interfaces that the stand-ins answer, when the test knows them.
struct TreeInterfaceIds {
  const IID* description = nullptr;
  const IID* queryResult = nullptr;
};
inline TreeInterfaceIds gTreeIds;

inline bool SameIID(const IID& iA, const IID* iB) {
  return iB && std::memcmp(&iA, iB, sizeof(IID)) == 0;
}

class KeywordDouble : public QAXICatalogKeyword {
public:
  KeywordDouble(const char* iName, const char* iDisplayName, unsigned char iHidden = 0)
      : _name(iName), _displayName(iDisplayName), _hidden(iHidden) {}
  QAXUnicodeString GetName() override { return _name; }
  QAXIFepType* GetType() override { return nullptr; }
  QAXIFepUnit* GetUnit() override { return nullptr; }
  unsigned char IsHidden() override { return _hidden; }
  void SetHidden(unsigned char iHidden) override { _hidden = iHidden; }
  unsigned char GetParameterFlag() override { return 0; }
  void SetParameterFlag(unsigned char) override {}
  QAXIParmValuator_var GetValuator() override;
  QAXUnicodeString GetDisplayName() override { return _displayName; }

protected:
  ~KeywordDouble() override = default;

private:
  QAXUnicodeString _name;
  QAXUnicodeString _displayName;
  unsigned char _hidden;
};

inline QAXIParmValuator_var KeywordDouble::GetValuator() {
  return QAXIParmValuator_var();
}

class TreeChapter : public ChapterDouble {
public:
  TreeChapter(const char* iName, bool iEnd) : ChapterDouble(iName), _end(iEnd) {}

  unsigned char IsEndChapter() override { return _end ? 1 : 0; }
  HRESULT ListKeywords(QAXListValQAXICatalogKeyword_var*& ioKeywords) override {
    if (_refuseKeywords)
      return E_FAIL;
    if (!ioKeywords)
      ioKeywords = new QAXListValQAXICatalogKeyword_var;
    ioKeywords->RemoveAll();
    for (const QAXICatalogKeyword_var& k : keywords)
      ioKeywords->Append(k);
    return S_OK;
  }
  HRESULT ListDescriptions(QAXListValQAXICatalogDescription_var*& ioDescriptions) override {
    ++listed;
    if (!ioDescriptions)
      ioDescriptions = new QAXListValQAXICatalogDescription_var;
    ioDescriptions->RemoveAll();
    for (const QAXICatalogDescription_var& d : descriptions)
      ioDescriptions->Append(d);
    return S_OK;
  }
  HRESULT FindKeyword(const QAXUnicodeString& iName, QAXICatalogKeyword*& oKeyword) override {
    oKeyword = nullptr;
    if (_findResult != S_OK)
      return _findResult;
    for (const QAXICatalogKeyword_var& k : keywords) {
      QAXICatalogKeyword* keyword = k;
      if (keyword && (keyword->GetName() == iName || keyword->GetDisplayName() == iName)) {
        keyword->AddRef();
        oKeyword = keyword;
        return S_OK;
      }
    }
    return _findMissing;
  }

  void AddKeyword(const char* iName, const char* iDisplayName, unsigned char iHidden = 0) {
    auto* k = new KeywordDouble(iName, iDisplayName, iHidden);
    keywords.emplace_back(k);
    k->Release();
  }
  void RefuseKeywords() { _refuseKeywords = true; }
  void AnswerFind(HRESULT iResult) { _findResult = iResult; }
  void AnswerMissing(HRESULT iResult) { _findMissing = iResult; }
  void Clear() {
    keywords.clear();
    descriptions.clear();
  }

  std::vector<QAXICatalogKeyword_var> keywords;
  std::vector<QAXICatalogDescription_var> descriptions;
  int listed = 0;

protected:
  ~TreeChapter() override = default;

private:
  bool _end;
  bool _refuseKeywords = false;
  HRESULT _findResult = S_OK;
  HRESULT _findMissing = E_FAIL;
};

// What a sub-chapter description points to: a result on the sub-chapter.
class ResultDouble : public QAXICatalogQueryResult {
public:
  explicit ResultDouble(QAXICatalogChapter* iChapter) : _chapter(iChapter) {}
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (SameIID(iIID, gTreeIds.queryResult)) {
      AddRef();
      *oPtr = static_cast<QAXICatalogQueryResult*>(this);
      return S_OK;
    }
    return QAXICatalogQueryResult::QueryInterface(iIID, oPtr);
  }
  QAXICatalogChapter* GetChapter() override {
    QAXICatalogChapter* chapter = _chapter;
    if (chapter)
      chapter->AddRef();
    return chapter;
  }
  HRESULT GetChapter(QAXICatalogChapter*& oChapter) override {
    oChapter = GetChapter();
    return oChapter ? S_OK : E_FAIL;
  }
  QAXUnicodeString GetQuery() override { return QAXUnicodeString(); }
  int Size() override { return 0; }
  int GetQueryMode() override { return 0; }
  QAXListValQAXICatalogDescription_var* AsAList() override { return nullptr; }
  HRESULT AsAList(QAXListValQAXICatalogDescription_var*&) override { return E_NOTIMPL; }
  QAXICatalogDescription* DescriptionAt(int) override { return nullptr; }

protected:
  ~ResultDouble() override = default;

private:
  QAXICatalogChapter_var _chapter;
};

class SubChapterLink : public DescriptionDouble {
public:
  explicit SubChapterLink(QAXICatalogChapter* iChapter)
      : DescriptionDouble("link"), _result(new ResultDouble(iChapter)) {}
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (SameIID(iIID, gTreeIds.description)) {
      AddRef();
      *oPtr = static_cast<QAXICatalogDescription*>(this);
      return S_OK;
    }
    return DescriptionDouble::QueryInterface(iIID, oPtr);
  }
  unsigned char IsObjectASubchapter() override { return 1; }
  HRESULT GetObject(QAXBaseUnknown*& oObject) override {
    oObject = static_cast<QAXICatalogQueryResult*>(_result);
    oObject->AddRef();
    return S_OK;
  }
  // The chapter it leads to, with one reference.
  QAXICatalogChapter* Target() { return _result->GetChapter(); }

protected:
  ~SubChapterLink() override { _result->Release(); }

private:
  ResultDouble* _result;
};

// A tree of stand-in chapters, linked by sub-chapter descriptions; cycles are cut when it goes.
class ChapterTree {
public:
  ChapterTree() = default;
  ChapterTree(const ChapterTree&) = delete;
  ChapterTree& operator=(const ChapterTree&) = delete;
  ~ChapterTree() {
    for (TreeChapter* c : _chapters)
      c->Clear();
    for (TreeChapter* c : _chapters)
      c->Release();
  }
  TreeChapter* Add(const char* iName, bool iEnd) {
    _chapters.push_back(new TreeChapter(iName, iEnd));
    return _chapters.back();
  }
  // A description of iFrom that leads to iTo.
  void Link(TreeChapter* iFrom, TreeChapter* iTo) {
    auto* link = new SubChapterLink(iTo);
    iFrom->descriptions.emplace_back(static_cast<QAXICatalogDescription*>(link));
    link->Release();
  }
  // A description of iFrom that leads nowhere.
  void AddPlainDescription(TreeChapter* iFrom, const char* iName) {
    auto* d = new DescriptionDouble(iName);
    iFrom->descriptions.emplace_back(static_cast<QAXICatalogDescription*>(d));
    d->Release();
  }

private:
  std::vector<TreeChapter*> _chapters;
};

} // namespace kelvory::test

// The chapter factory of a catalog container (late type "catalogContainer"): an extension without
// data that answers QAXICatalogChapterFactory through a TIE adapter (contract in
// QAXICatalogChapterFactory.h). Every operation reads the container afresh.
//
// The container's chapters are its members answering QAXICatalogChapter whose start-up exists
// and is another object than the member, in member order. Chapter names are not checked: two
// chapters may share one.
#pragma once

#include <unordered_set>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXICatalogChapter.h"
#include "QAXUnicodeString.h"

class QAXIContainer;
class QAXListValQAXICatalogChapter_var;

class QAXCatalogRootExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXCatalogRootExt() = default;

  // A chapter and its default values (catalog version 7). E_FAIL, and nothing left behind, when
  // either cannot be made or the chapter does not answer its interface.
  HRESULT CreateChapter(const QAXUnicodeString& iName, unsigned char iEndChapter,
                        QAXICatalogChapter*& oChapter);
  HRESULT GetRootChapter(QAXICatalogChapter*& oChapter);
  HRESULT FindChapter(const QAXUnicodeString& iName, QAXICatalogChapter*& oChapter);
  HRESULT FindChapters(const QAXUnicodeString& iName, QAXListValQAXICatalogChapter_var& ioList);
  QAXListValQAXICatalogChapter_var* ListChapters();
  HRESULT ListChapters(QAXListValQAXICatalogChapter_var*& ioList);
  // Mode 0 only. Removes the chapter's keywords, its descriptions (with their references that
  // nothing aggregates), the chapters of this container it leads to, recursively, and the chapter.
  // The message is never written.
  HRESULT RemoveChapter(QAXICatalogChapter*& iChapter, QAXUnicodeString& oMessage, int iMode);

protected:
  ~QAXCatalogRootExt() override = default;

private:
  // The container (one reference), or null.
  QAXIContainer* Container();
  // The container's chapters in member order; false when it has no member answering the
  // chapter interface.
  bool Chapters(QAXIContainer& iContainer, std::vector<QAXICatalogChapter_var>& oChapters);
  HRESULT Remove(QAXICatalogChapter& iChapter, QAXIContainer& iContainer,
                 std::unordered_set<QAXBaseUnknown*>& ioRemoving);
};

// The chapter factory of a catalog container: makes, finds, lists and removes the container's
// chapters. Every chapter handed out through an out parameter carries one reference for the
// caller.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXICatalogChapter;
class QAXListValQAXICatalogChapter_var;

ExportedByQAXKelvory extern const IID IID_QAXICatalogChapterFactory;

class ExportedByQAXKelvory QAXICatalogChapterFactory : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // A new chapter of that name (an end chapter when iEndChapter is 1); oChapter null first.
  // E_FAIL when the chapter cannot be made.
  virtual HRESULT CreateChapter(const QAXUnicodeString& iName, unsigned char iEndChapter,
                                QAXICatalogChapter*& oChapter) = 0;
  // The root chapter; a failure or a null chapter when the container has none.
  virtual HRESULT GetRootChapter(QAXICatalogChapter*& oChapter) = 0;
  // The last chapter of that name in member order; E_FAIL when none.
  virtual HRESULT FindChapter(const QAXUnicodeString& iName, QAXICatalogChapter*& oChapter) = 0;
  // Appends every chapter of that name; E_FAIL, the list unchanged, when none.
  virtual HRESULT FindChapters(const QAXUnicodeString& iName,
                               QAXListValQAXICatalogChapter_var& ioList) = 0;
  // A new list that the caller deletes, or null.
  virtual QAXListValQAXICatalogChapter_var* ListChapters() = 0;
  virtual HRESULT ListChapters(QAXListValQAXICatalogChapter_var*& ioList) = 0;
  virtual HRESULT RemoveChapter(QAXICatalogChapter*& iChapter, QAXUnicodeString& oMessage,
                                int iMode) = 0;

protected:
  ~QAXICatalogChapterFactory() override = default;
};

typedef QAX_var<QAXICatalogChapterFactory> QAXICatalogChapterFactory_var;

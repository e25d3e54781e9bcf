// Services of a catalog document: the chapters reached from a chapter of the catalog.
//
// GetRecListOfChapters appends to ioChapters every chapter reached from iChapter through the
// sub-chapter descriptions below it, each once, iChapter itself not listed; the list holds one
// reference per element. The result is that of the walk; a failure may leave the chapters found
// before it in the list.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"

class QAXICatalogChapter;
class QAXListValQAXICatalogChapter_var;

ExportedByQAXKelvory extern const IID IID_QAXICatalogServices;

class ExportedByQAXKelvory QAXICatalogServices : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetRecListOfChapters(QAXICatalogChapter& iChapter,
                                       QAXListValQAXICatalogChapter_var& ioChapters) = 0;

protected:
  ~QAXICatalogServices() override = default;
};

typedef QAX_var<QAXICatalogServices> QAXICatalogServices_var;

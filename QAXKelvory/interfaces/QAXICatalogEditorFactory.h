// Factory of catalog editors. Its operations are those of QAXIGenericFactory; it adds none.
#pragma once

#include "QAXClassMacros.h"
#include "QAXIGenericFactory.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"

ExportedByQAXKelvory extern const IID IID_QAXICatalogEditorFactory;

class ExportedByQAXKelvory QAXICatalogEditorFactory : public QAXIGenericFactory {
  QAXDeclareInterface

      protected : ~QAXICatalogEditorFactory() override = default;
};

typedef QAX_var<QAXICatalogEditorFactory> QAXICatalogEditorFactory_var;

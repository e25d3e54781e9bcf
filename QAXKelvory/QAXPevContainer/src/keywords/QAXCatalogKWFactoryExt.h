// The keyword factory of a feature container (late type "QAXFeatCont"): a BOA extension without
// data of its own (contract in QAXICatalogKeywordFactory.h). It makes keywords through the
// container's parameter factory, which a container has once "Literals.feat" is open in it; a
// container without one raises the null-handle error to the caller. The new keyword belongs to
// no chapter: putting it into one is the chapter's work.
#pragma once

#include "QAXICatalogKeywordFactory.h"

class QAXCatalogKWFactoryExt : public QAXICatalogKeywordFactory {
  QAXDeclareClass;

public:
  QAXCatalogKWFactoryExt() = default;

  HRESULT CreateKeyword(const QAXUnicodeString& iName, QAXIFepType* iType,
                        QAXICatalogKeyword*& oKeyword) override;
  HRESULT CreateKeyword(const QAXUnicodeString& iName, const QAXUnicodeString& iTypeName,
                        QAXICatalogKeyword*& oKeyword) override;
  HRESULT FindType(const QAXUnicodeString& iTypeName, QAXIFepType*& oType) override;

protected:
  ~QAXCatalogKWFactoryExt() override = default;
};

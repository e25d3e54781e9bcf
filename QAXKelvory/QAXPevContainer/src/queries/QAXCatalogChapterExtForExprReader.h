// The evaluator's reader of a chapter's knowledge instance: every read goes to the chapter's
// QAXCatalogChapterExtForExpr::ReadAttribute, which answers as its GetValue would. Owned by that
// extension and living as long as it does.
#pragma once

#include "QAXKnowledgeInstanceAccess.h"

class QAXCatalogChapterExtForExpr;

class QAXCatalogChapterExtForExprReader final : public qax::knowledge::InstanceAccess {
public:
  explicit QAXCatalogChapterExtForExprReader(QAXCatalogChapterExtForExpr& iOwner)
      : _owner(iOwner) {}
  QAXCatalogChapterExtForExprReader(const QAXCatalogChapterExtForExprReader&) = delete;
  QAXCatalogChapterExtForExprReader& operator=(const QAXCatalogChapterExtForExprReader&) = delete;

  bool GetAttribute(const QAXUnicodeString& iName, qax::knowledge::Value& oValue) override;
  const qax::knowledge::Value* FindAttribute(const qax::knowledge::AttributeName& iName,
                                             qax::knowledge::Value& ioScratch) override;

private:
  QAXCatalogChapterExtForExpr& _owner;
};

// The chapter's knowledge instance as the evaluator reads it: from the columns of the kept
// description list while the model stays as it was read, else through GetValue.
#include "QAXCatalogChapterExtForExpr.h"
#include "QAXKnowledgeInstanceBridge.h"
#include "QAXSpecObjServices.h"

using qax::knowledge::AttributeName;
using qax::knowledge::InstanceBridge;
using qax::knowledge::Value;

bool QAXCatalogChapterExtForExprReader::GetAttribute(const QAXUnicodeString& iName, Value& oValue) {
  const AttributeName name(iName);
  const Value* found = _owner.ReadAttribute(name, oValue);
  if (!found)
    return false;
  if (found != &oValue)
    oValue = *found;
  return true;
}

const Value* QAXCatalogChapterExtForExprReader::FindAttribute(const AttributeName& iName,
                                                              Value& ioScratch) {
  return _owner.ReadAttribute(iName, ioScratch);
}

const Value* QAXCatalogChapterExtForExpr::ReadThroughValue(const QAXUnicodeString& iName,
                                                           Value& ioScratch) {
  QAXIValue* value = GetValue(iName);
  const bool found = InstanceBridge::ToValue(value, ioScratch);
  if (value)
    value->Release();
  return found && !ioScratch.IsUnknown() ? &ioScratch : nullptr;
}

const Value* QAXCatalogChapterExtForExpr::ReadAttribute(const AttributeName& iName,
                                                        Value& ioScratch) {
  // The soft checks of null keyword handles are made by GetValue alone.
  if (!_mapOn || !_nullPositions.empty())
    return ReadThroughValue(iName.GetText(), ioScratch);
  int slot = iName.GetSlotHint(_layout);
  if (slot < 0 || slot >= (int)_keywords.size()) {
    auto found = _byName.find(iName.GetText());
    if (found == _byName.end())
      return nullptr;
    slot = found->second;
    iName.SetSlotHint(_layout, slot);
  }
  if (!_current)
    return nullptr;
  // Columns answer for positions of the kept list, in the model they were read from.
  if (_index <= 0 || !_descriptions || _descriptions != _keptList || !IsKeptValid())
    return ReadThroughValue(iName.GetText(), ioScratch);
  Keyword& keyword = _keywords[slot];
  if (!keyword.hasColumn)
    FillColumn(keyword);
  if (_index > (int)keyword.column.size())
    return ReadThroughValue(iName.GetText(), ioScratch);
  const Value& value = keyword.column[_index - 1];
  return value.IsUnknown() ? nullptr : &value;
}

void QAXCatalogChapterExtForExpr::FillColumn(Keyword& ioKeyword) {
  ioKeyword.hasColumn = true;
  const Descriptions& list = *_keptList;
  ioKeyword.column.assign(list.Size(), Value());
  for (int i = 1; i <= list.Size(); ++i) {
    QAXIFepParm* parm = ValueParm(ioKeyword);
    if (!parm)
      continue;
    QAXICatalogDescription* description = list[i];
    QAXIValue* value =
        description && ReadInto(description, ioKeyword, parm) ? parm->GetValue() : nullptr;
    parm->Release();
    if (value) {
      InstanceBridge::ToValue(value, ioKeyword.column[i - 1]);
      value->Release();
    }
  }
}

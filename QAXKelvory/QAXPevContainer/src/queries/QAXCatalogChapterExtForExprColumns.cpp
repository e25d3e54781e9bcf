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
  const Value& value = ColumnValue(_keywords[slot], _index);
  return value.IsUnknown() ? nullptr : &value;
}

const Value& QAXCatalogChapterExtForExpr::ColumnValue(Keyword& ioKeyword, int iPosition) {
  const Descriptions& list = *_keptList;
  if (ioKeyword.read.empty()) {
    ioKeyword.column.assign(list.Size(), Value());
    ioKeyword.read.assign(list.Size(), 0);
  }
  Value& value = ioKeyword.column[iPosition - 1];
  unsigned char& read = ioKeyword.read[iPosition - 1];
  if (read)
    return value;
  read = 1;
  QAXIFepParm* parm = ValueParm(ioKeyword);
  if (!parm)
    return value;
  QAXICatalogDescription* description = list[iPosition];
  QAXIValue* got =
      description && ReadInto(description, ioKeyword, parm) ? parm->GetValue() : nullptr;
  parm->Release();
  if (got) {
    InstanceBridge::ToValue(got, value);
    got->Release();
  }
  return value;
}

// The chapter's knowledge instance as the evaluator reads it: from the columns of the kept
// description list while the model stays as it was read, else through GetValue.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "QAXCatalogChapterExtForExpr.h"
#include "QAXCatalogValueSlots.h"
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
  // Most reads of a walk end here, without the full read's frame.
  if (const Value* kept = _owner.KeptColumnValue(iName))
    return kept->IsUnknown() ? nullptr : kept;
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

[[gnu::noinline]] const Value*
QAXCatalogChapterExtForExpr::ReadAttribute(const AttributeName& iName, Value& ioScratch) {
  // The common case first: a walk of the kept list in the model it was read from, a name met
  // before, its column's chunk read.
  if (const Value* kept = KeptColumnValue(iName))
    return kept->IsUnknown() ? nullptr : kept;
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
  if (!_current || !*_current)
    return nullptr;
  // Columns answer for positions of the kept list, in the model they were read from.
  if (_index <= 0 || !_descriptions || _descriptions != _keptList || !IsKeptValid())
    return ReadThroughValue(iName.GetText(), ioScratch);
  const Value& value = ColumnValue(_keywords[slot], _index);
  return value.IsUnknown() ? nullptr : &value;
}

namespace {

// The engine value of keyword iIndex in the bound description, as a parameter of the keyword's
// kind valuated with the description's value gives it; Unknown when there is none.
Value ReadSlot(QAXCatalogValueSlots& iSlots, int iIndex, bool iInteger, bool iBoolean,
               bool iString) {
  if (iInteger) {
    int value = 0;
    return SUCCEEDED(iSlots.GetInteger(iIndex, value)) ? Value::OfInteger(value) : Value();
  }
  if (iBoolean) {
    unsigned char value = 0;
    return SUCCEEDED(iSlots.GetBoolean(iIndex, value)) ? Value::OfBoolean(value != 0) : Value();
  }
  if (iString) {
    // Plain ASCII as stored gives the same units, widened one by one.
    std::string text;
    const HRESULT ascii = iSlots.GetAsciiString(iIndex, text);
    if (FAILED(ascii))
      return Value();
    if (ascii == S_OK) {
      char16_t units[64];
      if (text.size() <= std::size(units)) {
        std::copy(text.begin(), text.end(), units);
        return Value::OfString(std::u16string_view(units, text.size()));
      }
      const std::u16string widened(text.begin(), text.end());
      return Value::OfString(std::u16string_view(widened));
    }
    QAXUnicodeString value;
    return SUCCEEDED(iSlots.GetString(iIndex, value)) ? Value::OfString(value) : Value();
  }
  // A real parameter takes no value that is not finite.
  double value = 0.0;
  return SUCCEEDED(iSlots.GetDouble(iIndex, value)) && std::isfinite(value) ? Value::OfReal(value)
                                                                            : Value();
}

} // namespace

const Value& QAXCatalogChapterExtForExpr::ColumnValue(Keyword& ioKeyword, int iPosition) {
  if (ioKeyword.column.empty()) {
    const int size = _keptList->Size();
    ioKeyword.column.assign(size, Value());
    ioKeyword.chunks.assign((size + kChunk - 1) / kChunk, 0);
  }
  const int chunk = (iPosition - 1) / kChunk;
  if (!ioKeyword.chunks[chunk])
    ReadChunk(chunk);
  return ioKeyword.column[iPosition - 1];
}

QAXCatalogValueSlots& QAXCatalogChapterExtForExpr::Slots() {
  if (!_slots) {
    std::vector<QAXUnicodeString> names;
    names.reserve(_keywords.size());
    for (const Keyword& keyword : _keywords)
      names.push_back(keyword.name);
    _slots = std::make_unique<QAXCatalogValueSlots>(std::move(names));
  }
  _slotProgress.resize(_keptList->Size(), 0);
  return *_slots;
}

void QAXCatalogChapterExtForExpr::ReadChunk(int iChunk) {
  // Every column asked for so far that lacks the chunk, each description bound once for all.
  std::vector<int> wanted;
  for (std::size_t k = 0; k < _keywords.size(); ++k)
    if (!_keywords[k].column.empty() && !_keywords[k].chunks[iChunk])
      wanted.push_back(int(k));
  const Descriptions& list = *_keptList;
  QAXCatalogValueSlots& slots = Slots();
  const int last = std::min(list.Size(), (iChunk + 1) * kChunk);
  for (int position = iChunk * kChunk + 1; position <= last; ++position) {
    QAXICatalogDescription* description = list[position];
    if (!description)
      continue;
    slots.Bind(description, _slotProgress[position - 1]);
    for (int index : wanted) {
      Keyword& keyword = _keywords[index];
      keyword.column[position - 1] =
          ReadSlot(slots, index, keyword.kind == Kind::Integer, keyword.kind == Kind::Boolean,
                   keyword.kind == Kind::String);
    }
    _slotProgress[position - 1] = slots.Progress();
  }
  slots.Bind(nullptr);
  for (int index : wanted)
    _keywords[index].chunks[iChunk] = 1;
}

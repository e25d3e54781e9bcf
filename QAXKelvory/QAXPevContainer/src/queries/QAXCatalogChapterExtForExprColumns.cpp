// The chapter's knowledge instance as the evaluator reads it: from the columns of the kept
// description list while the model stays as it was read, else through GetValue.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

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

bool QAXCatalogChapterExtForExpr::ReadsKept(const qax::knowledge::AttributeFilter& iFilter,
                                            std::vector<int>& ioSlots, std::uint32_t& ioLayout) {
  // ReadAttribute's conditions for reading the columns, but for the description's handle.
  if (!_mapOn || !_nullPositions.empty() || _index <= 0 || !_descriptions ||
      _descriptions != _keptList || !IsKeptValid())
    return false;
  if (ioLayout != _layout) {
    ioLayout = _layout;
    ioSlots.clear();
    for (int n = 0; n < iFilter.GetNameCount(); ++n) {
      auto found = _byName.find(iFilter.GetName(n).GetText());
      if (found == _byName.end()) {
        ioSlots.clear(); // a name without keyword: the evaluator answers
        break;
      }
      ioSlots.push_back(found->second);
    }
  }
  return int(ioSlots.size()) == iFilter.GetNameCount();
}

qax::knowledge::AttributeFilter::Answer
QAXCatalogChapterExtForExpr::TestKeptAt(const qax::knowledge::AttributeFilter& iFilter,
                                        const int* iSlots, const Value** ioColumns) {
  const std::size_t at = std::size_t(_index - 1);
  // Captured by value: read from the closure itself, not through references to this frame.
  return iFilter.Test([this, at, iSlots, ioColumns](int iName) -> const Value* {
    if (const Value* column = ioColumns[iName])
      return column + at;
    Keyword& keyword = _keywords[std::size_t(iSlots[iName])];
    const Value& value = ColumnValue(keyword, _index);
    // The chunk is read now: its other positions are read in place.
    ioColumns[iName] = keyword.column.data();
    return &value;
  });
}

int QAXCatalogChapterExtForExpr::SelectKept(const qax::knowledge::AttributeFilter& iFilter,
                                            std::vector<int>& ioSlots, std::uint32_t& ioLayout,
                                            Descriptions& ioSelected) {
  using Answer = qax::knowledge::AttributeFilter::Answer;
  if (!_current || !ReadsKept(iFilter, ioSlots, ioLayout))
    return _index;
  // Only an evaluation could change the keyword map or the list; the model is checked as
  // ReadAttribute checks it, at every description.
  const Descriptions& list = *_descriptions;
  const int size = list.Size();
  const int* slots = ioSlots.data();
  // By filter name: its column while the chunk of the position is known read, else null.
  _chunkColumns.assign(ioSlots.size(), nullptr);
  const Value** columns = _chunkColumns.data();
  // The last position of the chunk the columns are known read for.
  int chunkEnd = ((_index - 1) / kChunk + 1) * kChunk;
  for (;;) {
    const QAXICatalogDescription_var& handle = list[_index];
    if (_index > chunkEnd) {
      chunkEnd += kChunk;
      std::fill(_chunkColumns.begin(), _chunkColumns.end(), nullptr);
    }
    const Answer answer =
        !handle || !IsKeptValid() ? Answer::Evaluate : TestKeptAt(iFilter, slots, columns);
    if (answer == Answer::Evaluate) {
      _current = &handle;
      if (_currentList != _descriptions)
        _currentList = _descriptions;
      return _index;
    }
    if (answer == Answer::True)
      ioSelected.Append(handle);
    if (_index == size)
      break;
    ++_index;
  }
  _index = 0;
  ClearCurrent();
  DropList();
  return 0;
}

// The engine value of keyword iIndex in the bound description, as a parameter of the keyword's
// kind valuated with the description's value gives it, into oValue (Unknown before); it stays
// Unknown when there is none.
void QAXCatalogChapterExtForExpr::ReadSlot(QAXCatalogValueSlots& iSlots, int iIndex, Kind iKind,
                                           Value& oValue) {
  switch (iKind) {
  case Kind::Integer: {
    int value = 0;
    if (SUCCEEDED(iSlots.GetInteger(iIndex, value)))
      oValue.SetInteger(value);
    return;
  }
  case Kind::Boolean: {
    unsigned char value = 0;
    if (SUCCEEDED(iSlots.GetBoolean(iIndex, value)))
      oValue.SetBoolean(value != 0);
    return;
  }
  case Kind::String: {
    // Plain ASCII as stored gives the same units, widened one by one; any other byte sends the
    // text to GetString.
    std::string_view text;
    const HRESULT stored = iSlots.GetStoredText(iIndex, text);
    if (FAILED(stored) || (stored == S_OK && oValue.SetAsciiString(text)))
      return;
    QAXUnicodeString value;
    if (SUCCEEDED(iSlots.GetString(iIndex, value)))
      oValue.SetString(value);
    return;
  }
  case Kind::Real: {
    // A real parameter takes no value that is not finite.
    double value = 0.0;
    if (SUCCEEDED(iSlots.GetDouble(iIndex, value)) && std::isfinite(value))
      oValue.SetReal(value);
    return;
  }
  }
}

const Value& QAXCatalogChapterExtForExpr::ColumnValue(Keyword& ioKeyword, int iPosition) {
  if (ioKeyword.column.empty()) {
    const int size = _keptList->Size();
    // Each made Unknown in place: a vector of copies or a zeroed one costs more.
    ioKeyword.column.reserve(std::size_t(size));
    for (int i = 0; i < size; ++i)
      ioKeyword.column.emplace_back();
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
  struct Wanted {
    int index;
    Kind kind;
    Value* column;
  };
  std::vector<Wanted> wanted;
  for (std::size_t k = 0; k < _keywords.size(); ++k) {
    Keyword& keyword = _keywords[k];
    if (!keyword.column.empty() && !keyword.chunks[iChunk])
      wanted.push_back({int(k), keyword.kind, keyword.column.data()});
  }
  const Descriptions& list = *_keptList;
  QAXCatalogValueSlots& slots = Slots();
  const int last = std::min(list.Size(), (iChunk + 1) * kChunk);
  for (int position = iChunk * kChunk + 1; position <= last; ++position) {
    QAXICatalogDescription* description = list[position];
    if (!description)
      continue;
    slots.Bind(description, _slotProgress[position - 1]);
    // A chunk is read once into a column made Unknown.
    for (const Wanted& w : wanted)
      ReadSlot(slots, w.index, w.kind, w.column[position - 1]);
    _slotProgress[position - 1] = slots.Progress();
  }
  slots.Bind(nullptr);
  for (const Wanted& w : wanted)
    _keywords[std::size_t(w.index)].chunks[iChunk] = 1;
}

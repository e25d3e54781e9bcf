// A chapter as a knowledge instance (late type "QAXCatalogChapter"), so that the knowledge
// evaluator reads the chapter's keywords as attributes of x. Every attribute reads or writes the
// value of that keyword in one description of the chapter, the current description, chosen by a
// cursor over the chapter's descriptions; query evaluation moves the cursor and evaluates its
// compiled function once per position.
//
// A keyword is found by its name or its display name (the first keyword of the list that bears
// either). GetValue hands out a new value with one reference for the caller, null when there is no
// current description, no such keyword or no value of the keyword's kind in the description; a
// magnitude reads as a plain real in its storage unit. SetValue writes the value's reading of the
// keyword's kind and answers what the description answered. Type answers the dictionary type
// "QAXCatalogChapter" with one reference, which exists only while a query runs; null otherwise.
//
// The cursor operations are plain members, reached on the extension behind the chapter's
// QAXIInstance. Each answers the new position (from 1), 0 when there is no current description
// afterwards. While a query walks the chapter it keeps a keyword map (UseKeywordMap); otherwise
// every lookup takes a fresh keyword list from the chapter.
//
// The evaluator reads the attributes through GetKnowledgeAccess, which answers as GetValue does.
// While a query walks the kept description list, it answers from columns: the values of a keyword
// in the descriptions of the list, the value features found by position (QAXCatalogValueSlots).
// A column is read by chunks of positions, the chunk of the position asked for, together with
// every other column asked for so far that lacks it, each description bound once a chunk. The
// description list, the keyword map and the columns are kept from one walk to the next as long as
// nothing in the feature model changed (its change count); any change drops them, a change within a
// walk sends the rest of the walk to the descriptions themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "QAXCatalogChapterExtForExprReader.h"
#include "QAXFepInstanceAdapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXKelvoryExport.h"
#include "QAXKnowledgeAttributeFilter.h"
#include "QAXKnowledgeAttributeName.h"
#include "QAXKnowledgeValue.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXSpecObjServices.h"

class QAXCatalogValueSlots;
class QAXICatalogChapter;

class QAXCatalogChapterExtForExpr : public QAXFepInstanceAdapter {
  QAXDeclareClass;

public:
  using Descriptions = QAXListValQAXICatalogDescription_var;

  QAXCatalogChapterExtForExpr();

  QAXIType* Type() const override;
  HRESULT SetValue(const QAXUnicodeString& iName, const QAXIValue_var& iValue) override;
  QAXIValue* GetValue(const QAXUnicodeString& iName) override;
  HRESULT FindByName(const QAXUnicodeString& iName, QAXAttributeInfos*& ioAttribute) const override;
  qax::knowledge::InstanceAccess* GetKnowledgeAccess() override { return &_reader; }

  // The evaluator's read of attribute iName (see InstanceAccess::FindAttribute): the value in the
  // current description, null when GetValue would answer null.
  const qax::knowledge::Value* ReadAttribute(const qax::knowledge::AttributeName& iName,
                                             qax::knowledge::Value& ioScratch);
  // ReadAttribute's common case, a name met before in a walk of the kept list whose column chunk
  // is read: the value held there (Unknown for none). Null when ReadAttribute must answer.
  const qax::knowledge::Value* KeptColumnValue(const qax::knowledge::AttributeName& iName) const {
    const unsigned slot = (unsigned)iName.GetSlotHint(_layout);
    if (!_mapOn || _index <= 0 || slot >= _keywords.size() || !_descriptions ||
        _descriptions != _keptList || !_nullPositions.empty() || !IsKeptValid())
      return nullptr;
    const Keyword& keyword = _keywords[slot];
    const std::size_t at = std::size_t(_index - 1);
    return at < keyword.column.size() && keyword.chunks[at / kChunk] ? &keyword.column[at]
                                                                     : nullptr;
  }

  // iFilter tested along the list from the cursor with the values of the kept columns, where
  // ReadAttribute would read them: appends the descriptions it selects to ioSelected and stops on
  // the first one it leaves to the evaluation (Evaluate), answering its position with the cursor
  // on it; at the end of the list, 0 with the cursor as GoToNextDescription leaves it there. The
  // cursor's position when the columns answer none. ioSlots and ioLayout: the keywords of the
  // filter's names in the keyword map of that layout, found again when it changes.
  int SelectKept(const qax::knowledge::AttributeFilter& iFilter, std::vector<int>& ioSlots,
                 std::uint32_t& ioLayout, Descriptions& ioSelected);

  // The first description of a fresh list of the chapter's descriptions.
  ExportedByQAXKelvory int GoToFirstDescription();
  // The next one of the list held; at its end the list is dropped.
  ExportedByQAXKelvory int GoToNextDescription();
  // The description whose feature bears the name of iObject's feature, in a fresh list. 0 when
  // iObject is no feature (nothing changes) or none matches (the new list stays held, the current
  // description stays as it was).
  ExportedByQAXKelvory int GoToDescription(QAXBaseUnknown* iObject);

  // The description under the cursor, without a reference; null when none.
  QAXICatalogDescription* GetCurrentDescription() const {
    return _current ? (QAXICatalogDescription*)*_current : nullptr;
  }
  // The handle of the description under the cursor, as its list holds it; null when none.
  const QAXICatalogDescription_var* GetCurrentHandle() const { return _current; }

  // While on (a query walks the chapter) the keywords are listed once, found through one map and
  // their values carried by parameters kept per keyword and handed out again once their holders
  // released them. Turning it off stops its use; it is kept for the next walk while the model
  // does not change.
  void UseKeywordMap(bool iOn);

protected:
  ~QAXCatalogChapterExtForExpr() override;

private:
  // The positions of the kept list read in one pass.
  static constexpr int kChunk = 256;
  enum class Kind { Integer, Boolean, String, Real };
  struct Keyword {
    QAXICatalogKeyword_var keyword;
    QAXUnicodeString name;        // the description is asked under this one
    QAXUnicodeString displayName; // the parameters bear this one
    Kind kind = Kind::Real;
    int position = 0;     // in the chapter's keyword list
    QAXIFepParm_var parm; // kept while the keyword map is on
    // By position in the kept list: the value (empty until the column is first asked for), and
    // by chunk of positions: 1 once read.
    std::vector<qax::knowledge::Value> column;
    std::vector<unsigned char> chunks;
  };
  QAXICatalogChapter* Chapter() const; // one reference, or null
  // Looks the keyword up by either name (the map when on, else a fresh list, described into
  // ioScratch); null when the chapter has no list or no keyword matches. iReport: the soft check
  // made for a null handle met in the list before the match.
  Keyword* FindKeywordByName(const QAXUnicodeString& iName, Keyword& ioScratch,
                             const char* iReport);
  Keyword* MappedKeyword(const QAXUnicodeString& iName);
  static void Describe(QAXICatalogKeyword* iKeyword, Keyword& oKeyword);
  // The parameter that carries iKeyword's value: the kept one when nobody else holds it, else a
  // new one. One reference for the caller; null when none can be made.
  QAXIFepParm* ValueParm(Keyword& ioKeyword);
  static QAXIFepParm* MakeParm(QAXIFepParmFactory* iFactory, const Keyword& iKeyword);
  static bool ReadInto(QAXICatalogDescription* iDescription, const Keyword& iKeyword,
                       QAXIFepParm* ioParm);
  void DropList();
  // A list of the chapter's descriptions: the kept one while the model has not changed since it
  // was taken, else a fresh one (kept from now on). Null when the chapter gives none.
  std::shared_ptr<const Descriptions> ListDescriptions();
  // True while what is kept was read in the model as it is.
  bool IsKeptValid() const { return _keptCount == *_changeCount; }
  void ClearMap();
  void DropKept();
  const qax::knowledge::Value* ReadThroughValue(const QAXUnicodeString& iName,
                                                qax::knowledge::Value& ioScratch);
  // The value of the keyword in the description at iPosition of the kept list, read with its
  // chunk of positions.
  const qax::knowledge::Value& ColumnValue(Keyword& ioKeyword, int iPosition);
  QAXCatalogValueSlots& Slots();
  // Whether the walk's cursor reads the kept columns, ioSlots holding the keywords of the
  // filter's names.
  bool ReadsKept(const qax::knowledge::AttributeFilter& iFilter, std::vector<int>& ioSlots,
                 std::uint32_t& ioLayout);
  // iFilter over the kept columns at the cursor's position, ReadsKept holding.
  // ioColumns: by filter name, its column where its chunk is known read, else null (set once
  // read).
  qax::knowledge::AttributeFilter::Answer TestKeptAt(const qax::knowledge::AttributeFilter& iFilter,
                                                     const int* iSlots,
                                                     const qax::knowledge::Value** ioColumns);
  // Reads chunk iChunk of every column asked for so far that lacks it.
  void ReadChunk(int iChunk);
  static void ReadSlot(QAXCatalogValueSlots& iSlots, int iIndex, Kind iKind,
                       qax::knowledge::Value& oValue);

  void SetCurrent(const std::shared_ptr<const Descriptions>& iList, int iPosition);
  void ClearCurrent();

  int _index = 0;
  // The current description is an item of _currentList, which holds it: moving the cursor along a
  // list takes and drops no reference.
  const QAXICatalogDescription_var* _current = nullptr;
  std::shared_ptr<const Descriptions> _currentList;
  std::shared_ptr<const Descriptions> _descriptions;
  QAXCatalogChapterExtForExprReader _reader{*this};

  // What is kept between walks, valid while the model's change count is _keptCount.
  const std::uint64_t* _changeCount = QAXSpecObjServices::GetChangeCountAddress();
  unsigned long long _keptCount = 0;
  bool _kept = false; // the keyword map and the list below were read at _keptCount
  std::shared_ptr<const Descriptions> _keptList;
  std::uint32_t _layout = 0; // the keyword map's layout id for attribute names

  // The keyword map of a running query.
  bool _mapOn = false;
  std::vector<Keyword> _keywords;
  std::unordered_map<QAXUnicodeString, int> _byName;
  std::vector<int> _nullPositions;
  QAXIFepParmFactory_var _factory;
  // The value features of the map's keywords by position, made at the first column read.
  std::unique_ptr<QAXCatalogValueSlots> _slots;
  // By position in the kept list: what the slots learned of the description's value positions
  // (QAXCatalogValueSlots::Progress), so that the next column read does not check them again.
  std::vector<int> _slotProgress;
  // SelectKept's columns of the filter's names.
  std::vector<const qax::knowledge::Value*> _chunkColumns;
};

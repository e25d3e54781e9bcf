/*
 * Recomputes the relation-driven values of a chapter's entries on temporary parameters. Build
 * makes one Slot per keyword, CopyRelations then attaches relation copies to the slots, and
 * BuildEntry runs once per entry: it feeds the inputs, then reads back the computed outputs. The
 * same slots serve one entry after another, so each pass must overwrite or unset every input.
 * CleanUp ends the run and removes what was made in the container.
 */
#include "QAXCatalogChapterBuildExt.h"

#include <memory>
#include <vector>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogKeywordForm.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXIContainer.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepRelation.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIFepType.h"
#include "QAXIParmValuator.h"
#include "QAXISpecObject.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXParmDictionary.h"
#include "QAXSysAssert.h"
#include "LifeCycleObject.h"

QAXKelvoryClass(QAXCatalogChapterBuildExt, 4, QAXIBuild, "QAXCatalogChapter");
QAXImplementBOA(QAXIBuild, QAXCatalogChapterBuildExt);

using namespace QAXCatalogChapterExtInternal;

namespace {

using Form = QAXCatalogKeywordForm;

// One keyword during a build: its name and type, its work parameter and, when its relation
// could be copied, the copy that computes the work parameter from the others.
struct Slot {
  // A null keyword leaves the whole slot at its defaults; without a work parameter, the later
  // steps pass over it.
  QAXICatalogKeyword_var keyword;
  QAXUnicodeString name;
  // Set only once the keyword's type was found, so form is meaningful only when this is true.
  bool typed = false;
  Form form = Form::Real;
  QAXIFepParm_var work;
  // Null makes the slot an input, set makes it an output. A keyword whose relation could not be
  // copied therefore counts as an input, and its stored value is used as it is.
  QAXIFepRelation_var formula;
};

void Remove(QAXBaseUnknown* iObject) {
  LifeCycleObject_var life(iObject);
  if (!!life)
    life->remove();
}

// Removes every relation copy and work parameter made so far.
void CleanUp(std::vector<Slot>& ioSlots) {
  // Within a slot the relation copy goes before the parameter it computes. Slots filled only in
  // part, as after a failed Build, are handled by the two null tests.
  for (Slot& slot : ioSlots) {
    if (!!slot.formula)
      Remove(slot.formula);
    if (!!slot.work)
      Remove(slot.work);
    slot.formula = NULL_var;
    slot.work = NULL_var;
  }
}

// Feeds the entry's own value of an input keyword to its work parameter (unset when unreadable).
void FeedInput(QAXICatalogDescription& iEntry, Slot& ioSlot) {
  QAXIFepParm* work = ioSlot.work;
  // Stays E_FAIL when the entry's value cannot be read, so a single test below covers a failed
  // read and a failed Valuate.
  HRESULT hr = E_FAIL;
  switch (ioSlot.form) {
  case Form::Integer: {
    int value = 0;
    if (SUCCEEDED(iEntry.GetInteger(ioSlot.name, value)))
      hr = work->Valuate(value);
    break;
  }
  case Form::Boolean: {
    unsigned char value = 0;
    // Only exactly 1 counts as true; 0 or 2 gives False.
    if (SUCCEEDED(iEntry.GetBoolean(ioSlot.name, value)))
      hr = work->Valuate(value == 1 ? QAXFep::True : QAXFep::False);
    break;
  }
  case Form::String: {
    QAXUnicodeString value;
    if (SUCCEEDED(iEntry.GetString(ioSlot.name, value)))
      hr = work->Valuate(value);
    break;
  }
  case Form::Real:
  case Form::Magnitude: {
    double value = 0.0;
    if (SUCCEEDED(iEntry.GetDouble(ioSlot.name, value)))
      hr = work->Valuate(value);
    break;
  }
  }
  // The work parameter still holds the previous entry's value at this point. Without Unset, that
  // value would enter the computation of this entry.
  if (FAILED(hr))
    work->Unset();
}

// Writes the computed value of an output keyword into the entry, or removes the entry's value
// when there is none or it cannot be written.
void WriteOutput(QAXICatalogDescription& iEntry, Slot& iSlot) {
  QAXIFepParm* work = iSlot.work;
  HRESULT hr = E_FAIL;
  // An unset result leaves hr at E_FAIL and so takes the same way out as a failed write: the
  // entry's old value is removed instead of staying behind out of date.
  if (work->IsSet()) {
    switch (iSlot.form) {
    case Form::Integer:
      hr = iEntry.SetInteger(iSlot.name, work->ValueAsInteger());
      break;
    case Form::Boolean:
      hr = iEntry.SetBoolean(iSlot.name, work->ValueAsBoolean() == QAXFep::True ? 1 : 0);
      break;
    case Form::String:
      hr = iEntry.SetString(iSlot.name, work->ValueAsString());
      break;
    case Form::Real:
    case Form::Magnitude:
      hr = iEntry.SetDouble(iSlot.name, work->ValueAsReal());
      break;
    }
  }
  if (FAILED(hr))
    iEntry.UnsetKeyword(iSlot.name);
}

void BuildEntry(QAXICatalogDescription& iEntry, std::vector<Slot>& ioSlots) {
  // All inputs are fed before any output is read, as a relation may use a keyword that comes later
  // in the list. Computed keywords are not fed. With A = 3, B = 2*A and C = B + 1, only A is fed;
  // B and C are then read as 6 and 7, whatever the entry held for them before.
  for (Slot& slot : ioSlots)
    if (!!slot.work && !slot.formula && slot.typed && !slot.name.IsEmpty())
      FeedInput(iEntry, slot);
  for (Slot& slot : ioSlots)
    if (!!slot.work && !!slot.formula && slot.typed)
      WriteOutput(iEntry, slot);
}

// The copies of the keywords' relations on the work parameters; a relation over anything but
// keywords of the chapter is not copied.
HRESULT CopyRelations(QAXIFepRelationFactory& iFactory,
                      const QAXListValQAXICatalogKeyword_var& iKeywords,
                      std::vector<Slot>& ioSlots) {
  // Slots without a work parameter are appended too, because MapRelationInputs pairs keywords and
  // work parameters by position and refuses lists of different length.
  QAXListValQAXBaseUnknown_var work;
  for (const Slot& slot : ioSlots)
    work.Append(QAXBaseUnknown_var(slot.work));
  for (Slot& slot : ioSlots) {
    if (!slot.keyword || !slot.work)
      continue;
    QAXIFepRelation_var relation(slot.keyword->GetValuator());
    if (!relation)
      continue;
    QAXListValQAXBaseUnknown_var inputs;
    relation->GetInputs(inputs);
    // A new list for each relation: a mapping that fails midway leaves the inputs already mapped
    // in it, and these must not reach the next relation.
    QAXListValQAXBaseUnknown_var mapped;
    if (FAILED(QAXCatalogChapterBuildExt::MapRelationInputs(&iKeywords, &inputs, work, mapped)))
      continue;
    // The copy takes the original's body but has the work parameters as inputs and result. If no
    // formula is made, the slot stays an input and the build goes on.
    slot.formula = QAXAdopt(iFactory.CreateFormula(slot.name, QAXUnicodeString(),
                                                   QAXUnicodeString(), slot.work, &mapped,
                                                   relation->GetBody(), nullptr, QAXFep::True));
  }
  return S_OK;
}

} // namespace

HRESULT QAXCatalogChapterBuildExt::MapRelationInputs(
    const QAXListValQAXICatalogKeyword_var* iKeywords, const QAXListValQAXBaseUnknown_var* iInputs,
    QAXListValQAXBaseUnknown_var iWorkParameters, QAXListValQAXBaseUnknown_var& oMapped) {
  // Equal length is what makes position a valid index into iWorkParameters below.
  if (!iKeywords || !iInputs || iWorkParameters.Size() != iKeywords->Size())
    return E_FAIL;
  for (int i = 1; i <= iInputs->Size(); ++i) {
    QAXICatalogKeyword_var input((*iInputs)[i]);
    // Positions count from 1, so 0 means not found. With keywords (A, B, C), work parameters (a,
    // b, c) and inputs (C, A), oMapped receives c and then a. A null input skips the search and
    // ends in E_FAIL.
    int position = 0;
    for (int k = 1; !!input && k <= iKeywords->Size() && !position; ++k)
      if (SameImpl((*iKeywords)[k], input))
        position = k;
    if (!position)
      return E_FAIL;
    oMapped.Append(iWorkParameters[position]);
  }
  return S_OK;
}

HRESULT QAXCatalogChapterBuildExt::Build() {
  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(this));
  QAXISpecObject_var feature(chapter);
  if (!chapter || !feature)
    return E_FAIL;
  QAX_var<QAXIContainer> container = QAXAdopt(feature->GetFeatContainer());
  if (!container)
    return E_FAIL;
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(chapter->ListKeywords());
  if (!keywords)
    return S_FALSE;

  // One keyword with a relation is enough to go on, even if that relation later turns out not to
  // be copyable.
  bool computed = false;
  for (int i = 1; i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    if (!keyword) {
      QAXSysCheckFailure("kwdList_i != NULL_var", __FILE__, __LINE__);
      continue;
    }
    computed = computed || !!keyword->GetValuator();
  }
  // Nothing is computed: nothing to make.
  if (!computed)
    return S_OK;

  QAXIFepParmFactory_var parameters(container);
  if (!parameters)
    return E_FAIL;
  // From here on failures are carried in hr instead of returned at once, so that CleanUp at the
  // end is reached after work parameters were made. The vector counts from 0 and the keyword list
  // from 1: keyword 1 belongs to slots[0].
  std::vector<Slot> slots(keywords->Size());
  HRESULT hr = S_OK;
  for (int i = 1; i <= keywords->Size() && SUCCEEDED(hr); ++i) {
    Slot& slot = slots[i - 1];
    slot.keyword = (*keywords)[i];
    if (!slot.keyword)
      continue;
    QAX_var<QAXIFepType> type = QAXAdopt(slot.keyword->GetType());
    if (!type) {
      hr = E_FAIL;
      break;
    }
    slot.name = slot.keyword->GetName();
    slot.typed = true;
    slot.form = QAXCatalogFormOf(type);
    slot.work = QAXAdopt(parameters->CreateLiteral(type, slot.name));
    if (!slot.work)
      hr = E_FAIL;
  }
  // Relations are copied only after all work parameters exist, since a relation may take any
  // keyword of the chapter as input.
  if (SUCCEEDED(hr)) {
    QAXIFepRelationFactory_var relations(container);
    hr = !relations ? E_FAIL : CopyRelations(*relations, *keywords, slots);
  }
  if (SUCCEEDED(hr)) {
    if (QAXICatalogDescription_var defaults = QAXAdopt(chapter->GetDefaultValues()); !!defaults)
      BuildEntry(*defaults, slots);
    std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(chapter->ListDescriptions());
    // A missing description list is treated like an empty one and does not change the result.
    for (int i = 1; descriptions && i <= descriptions->Size(); ++i)
      if (QAXICatalogDescription* description = (*descriptions)[i])
        BuildEntry(*description, slots);
  }
  CleanUp(slots);
  return hr;
}

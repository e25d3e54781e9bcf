// Building a part family from a design table: the keywords from its columns, the family linked to
// the table, and one member per row keyed by the part number.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "LifeCycleObject.h"
#include "QAXCatalogApplicationServices.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogChapterPrivateExt.h"
#include "QAXCatalogServices.h"
#include "QAXDocument.h"
#include "QAXEnvironment.h"
#include "QAXError.h"
#include "QAXFrmEditor.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogFamily.h"
#include "QAXICatalogKeyword.h"
#include "QAXIContainer.h"
#include "QAXIDesignTable.h"
#include "QAXIEditor.h"
#include "QAXIFepParm.h"
#include "QAXIFepSheet.h"
#include "QAXIFepType.h"
#include "QAXILinkableObject.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXISynchronize.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXMsgCatalog.h"
#include "QAXParmDictionary.h"
#include "QAXPevDTCache.h"
#include "QAXPevDTCacheItem.h"
#include "QAXPevFailureTrace.h"
#include "QAXPevNames.h"
#include "QAXSpecAttrKind.h"
#include "QAXSysAssert.h"
#include "QAXSysSimpleHashTable.h"
#include "QAXTime.h"

using QAXCatalogChapterExtInternal::KeyOf;

namespace {

QAXUnicodeString Message(const char* iCatalog, const char* iKey,
                         const QAXUnicodeString* iParams = nullptr, int iCount = 0) {
  return QAXMsgCatalog::BuildMessage(iCatalog, iKey, iParams, iCount, "");
}

// The document that holds the design table; null without one.
QAXDocument* DocumentOfTable(QAXIDesignTable& iTable) {
  // The document comes back without a reference to release; callers just use the pointer.
  QAXILinkableObject_var linkable(static_cast<QAXBaseUnknown*>(&iTable));
  return !!linkable ? linkable->GetDocument() : nullptr;
}

// The reference part must not be open: unset variable, its editor is asked to close; set, an
// open document refuses. iDeactivated is the caller's own reading of the variable.
bool ReferencePartIsFree(QAXIDesignTable& iTable, bool iDeactivated) {
  QAXDocument* document = DocumentOfTable(iTable);
  // A document that is not loaded as open cannot be in the way, whatever the variable says.
  if (!document || !document->IsOpen())
    return true;
  if (iDeactivated)
    return false;
  // From here on the answer is false only if an existing editor fails to close; a document without
  // editor counts as free.
  QAXIEditor_var editors(static_cast<QAXBaseUnknown*>(document));
  if (!editors)
    return true;
  QAXFrmEditor* editor = editors->GetEditor();
  if (!editor)
    return true;
  const HRESULT closed = editor->Close();
  editor->Release();
  return SUCCEEDED(closed);
}

bool TableDeactivatedForFamilies() {
  // Read once, at the first call, and kept for the life of the process. Only the presence of the
  // variable counts, not its text.
  static const bool set = QAXGetEnv("KESTRO_CATALOG_TN6_LA_DEACTIVATED") != nullptr;
  return set;
}

bool TableDeactivatedForFamily() {
  // Holds its own reading, taken at the first single-family call, so it can differ from the one
  // above if the variable changes between the two first calls.
  static const bool set = QAXGetEnv("KESTRO_CATALOG_TN6_LA_DEACTIVATED") != nullptr;
  return set;
}

bool PreviewOnCreation() {
  // Any value turns the preview on, even "0", since only presence is tested.
  static const bool set = QAXGetEnv("CATALOG_PREVIEW") != nullptr;
  return set;
}

// A list attribute of the feature, added as a list of iElementKind when missing.
QAXISpecAttrKey_var ListKey(QAXISpecObject& iFeature, QAXISpecAttrAccess& iAccess,
                            const QAXUnicodeString& iName, int iElementKind) {
  QAXISpecAttrKey_var key = KeyOf(&iAccess, iName);
  if (!key) {
    // The returned key is released and the attribute asked for again by name, so both paths end
    // with a key from the same source; it is null when the attribute could not be added.
    QAXISpecAttrKey* added =
        iFeature.AddAttribute(iName.ToUTF8().c_str(), QAXSpecKindList, 0, iElementKind);
    if (added)
      added->Release();
    key = KeyOf(&iAccess, iName);
  }
  return key;
}

// The type's name for messages.
QAXUnicodeString TypeName(QAXIFepType* iType) {
  return iType ? iType->GetName() : QAXUnicodeString();
}

bool IsTrue(const QAXUnicodeString& iCell) {
  // Accepts whatever Compare does not call Different, while the part-number test in
  // CreateKeywordsFromDesignTable asks for Identical. An empty cell is neither true nor false,
  // which leaves the member's mode as it is.
  return iCell.Compare("true") != QAXUnicodeString::Different ||
         iCell.Compare("t") != QAXUnicodeString::Different;
}

bool IsFalse(const QAXUnicodeString& iCell) {
  return iCell.Compare("false") != QAXUnicodeString::Different ||
         iCell.Compare("f") != QAXUnicodeString::Different;
}

// The part-number column must exist and, when it drives a parameter, be of integer or string
// type.
HRESULT CheckPartNumberColumn(QAXIDesignTable& iTable, QAXUnicodeString& oMessage) {
  QAXPevDTCacheItem* item = nullptr;
  QAXPevDTCache::GetDTCacheItem(iTable, item);
  QAXAssert(item != nullptr);
  // The number is copied out so that the entry can be released at once. It is -1 when the table
  // has no such column.
  const int partNumberColumn = item ? item->GetPartNumberColNum() : -1;
  if (item)
    item->Release();
  const QAXListValQAXUnicodeString* names = iTable.GetColumnNames();
  if (!names || partNumberColumn < 1) {
    oMessage = Message("QAXPevMsg", "PartNumberColumnInDTFound.ErrorMessage");
    return E_FAIL;
  }
  // A column that drives no parameter passes without a type test, and so does a parameter that
  // gives no type.
  QAXIFepParm_var parameter = QAXAdopt(iTable.GetAssociatedParameter(partNumberColumn));
  if (!!parameter) {
    QAXIFepType_var type = QAXAdopt(parameter->GetType());
    // Types are compared by implementation, because two interface pointers to one object need not
    // be equal.
    if (!!type && type->GetImpl() != QAXParmDictionary::IntegerType->GetImpl() &&
        type->GetImpl() != QAXParmDictionary::StringType->GetImpl()) {
      oMessage = Message("QAXPevMsg", "PartNumberColumnWrongType.ErrorMessage");
      return E_FAIL;
    }
  }
  return S_OK;
}

// The family: an instance of the chapter's default values bearing the table's alias; null, with
// the message, when none could be made.
QAXISpecObject_var InstantiateFamily(QAXICatalogChapter& iChapter, const QAXUnicodeString& iAlias,
                                     QAXUnicodeString& oMessage) {
  QAXISpecObject_var defaultsFeature(QAXAdopt(iChapter.GetDefaultValues()));
  if (!defaultsFeature) {
    // This case is told to the failure trace only; oMessage stays as the caller passed it.
    QAXPevFailureTrace::Fail("BuildFamily", "the chapter has no default values");
    return NULL_var;
  }
  // Made without a name; the alias set below is what it is known by.
  QAXISpecObject_var family =
      QAXAdopt(defaultsFeature->Instanciate(QAXUnicodeString(), nullptr, 0));
  if (!family) {
    oMessage = Message("QAXPevMsg", "SUMouleFound.ErrorMessage");
    return NULL_var;
  }
  QAXIAlias_var familyAlias(family);
  if (!!familyAlias)
    familyAlias->SetAlias(iAlias);
  return family;
}

// Lists the family in the chapter's "ListDefaultValues", made when missing.
HRESULT ListFamily(QAXISpecObject& iChapter, QAXISpecObject& iFamily, QAXUnicodeString& oMessage) {
  QAXISpecAttrAccess_var access(&iChapter);
  QAXISpecAttrKey_var families =
      !!access ? ListKey(iChapter, *access, strPevListDefaultValues, QAXSpecKindFeature) : NULL_var;
  // The test of access guards the dereference, so a chapter without attribute access takes the
  // same error path as one whose list cannot be added.
  if (!families) {
    oMessage = Message("QAXPevMsg", "InternalError");
    return E_FAIL;
  }
  access->SetSpecObject(families, &iFamily);
  return S_OK;
}

// Links the family to the design table ("linkWithDT", made when missing) and points it at the
// table's document. S_FALSE when the family cannot keep the link.
HRESULT LinkFamilyToTable(QAXISpecObject& iFamily, QAXIDesignTable& iTable,
                          QAXUnicodeString& oMessage, bool& oNoDocument) {
  QAXISpecAttrAccess_var familyAccess(&iFamily);
  QAXISpecAttrKey_var link = KeyOf(familyAccess, strPevlinkWithDT);
  if (!link && !!familyAccess) {
    QAXISpecAttrKey* added =
        iFamily.AddAttribute(strPevlinkWithDT.ToUTF8().c_str(), QAXSpecKindLink);
    if (added)
      added->Release();
    link = KeyOf(familyAccess, strPevlinkWithDT);
  }
  // Not an error for the callers: both turn it into S_OK, one without making members and the other
  // without handing back a family.
  if (!link)
    return S_FALSE;
  // The link is set before the document is looked for, so it is already in place when the lookup
  // below fails.
  familyAccess->SetExternalObject(link, &iTable);

  QAXDocument* document = DocumentOfTable(iTable);
  QAXILinkableObject_var documentObject(static_cast<QAXBaseUnknown*>(document));
  if (!document || !documentObject) {
    // Lets CreateFamily tell this failure from the others, which return the same code.
    oNoDocument = true;
    oMessage = Message("QAXPevMsg", "DocContainingDTFound.ErrorMessage");
    return E_FAIL;
  }
  QAXICatalogDescription_var familyDescription(&iFamily);
  // This makes the table's document the object the family points at, from which StampFamily later
  // takes the stamp.
  if (!!familyDescription)
    familyDescription->SetObject(documentObject);
  return S_OK;
}

// Takes out of the chapter the description that bears iPartNumber, which a row's member replaces.
void TakeOutReplaced(QAXICatalogChapter& iChapter, QAXSysSimpleHashTable& ioByName,
                     const QAXUnicodeString& iPartNumber) {
  // The name table is searched with a bare string, so its address is announced first and the
  // former one restored, as the design-table cache does with paths.
  const QAXUnicodeString* previous = QAXCatalogServices::GetNameCriteriaAddr();
  QAXCatalogServices::SetNameCriteriaAddr(&iPartNumber);
  void* old = ioByName.Locate(const_cast<QAXUnicodeString*>(&iPartNumber));
  QAXCatalogServices::SetNameCriteriaAddr(previous);
  if (old) {
    // The table finds its elements by name, so the entry leaves it before the chapter lets go of
    // the description and can no longer be met by a later row.
    ioByName.Remove(old);
    iChapter.RemoveDescription(static_cast<QAXICatalogDescription*>(old));
  }
}

// Values the member from the row's cells and tells the catalog's application about it.
void ValueMemberFromRow(QAXICatalogDescription& ioMember, QAXICatalogChapter& iChapter,
                        QAXIDesignTable& iTable, int iRow) {
  // The column names serve as keyword names; CreateKeywordsFromDesignTable has run before, so the
  // chapter already has a keyword for them, except for a column whose parameter gave no type.
  const QAXListValQAXUnicodeString* names = iTable.GetColumnNames();
  const int columnCount = names ? names->Size() : 0;
  for (int column = 1; column <= columnCount; ++column)
    ioMember.SetValue((*names)[column], iTable.GetCell(iRow, column));
  QAXILoxApplicationCatalog* application = nullptr;
  // An application object is optional; without one the member is simply valued.
  if (SUCCEEDED(QAXCatalogApplicationServices::GetApplicationObject(&iChapter, application)) &&
      application) {
    application->DescriptionUpdated(&ioMember, &iTable, iRow);
    application->Release();
  }
}

// True when the member is to be resolved: the row's resolve cell, when it says so, sets the
// member's resolution mode; otherwise the mode the member has decides.
bool ResolutionRequestedByRow(QAXICatalogDescription& iMember, QAXIDesignTable& iTable, int iRow,
                              int iResolveColumn) {
  QAXICatalogDescriptionPrivate_var memberPrivate(&iMember);
  if (!memberPrivate)
    return false;
  // A table without the resolve column has -1 here, and the member's own mode decides.
  if (iResolveColumn > 0) {
    const QAXUnicodeString cell = iTable.GetCell(iRow, iResolveColumn);
    if (IsTrue(cell)) {
      // "true" or "t" sets the mode and answers at once. "false" or "f" sets the refused mode and
      // goes on to the reading below, which then answers false. Other text changes nothing.
      memberPrivate->SetResolutionMode(ResolutionRequested);
      return true;
    }
    if (IsFalse(cell))
      memberPrivate->SetResolutionMode(ResolutionRefused);
  }
  QAXCatalogResolutionMode mode = ResolutionDefault;
  // A mode that cannot be read counts as not requested.
  return SUCCEEDED(memberPrivate->GetResolutionMode(mode)) && mode == ResolutionRequested;
}

// The family's "LocalStamp" (made when missing): emptied, then set to the stamp of what the
// family points at.
void StampFamily(QAXISpecObject& iFamily) {
  QAXISpecAttrAccess_var familyAccess(&iFamily);
  QAXISpecAttrKey_var stamp = KeyOf(familyAccess, strPevLocalStamp);
  // The old numbers are unset before the new stamp is read, so if that reading fails the family is
  // left with no stamp and not with an outdated one.
  if (!!stamp) {
    if (familyAccess->IsValuated(stamp))
      familyAccess->Unset(stamp);
  } else if (!!familyAccess) {
    QAXISpecAttrKey* added = iFamily.AddAttribute(strPevLocalStamp.ToUTF8().c_str(),
                                                  QAXSpecKindList, 0, QAXSpecKindInteger);
    if (added)
      added->Release();
    stamp = KeyOf(familyAccess, strPevLocalStamp);
  }
  QAXISynchronize_var sync(&iFamily);
  QAXTime pointed;
  if (!!sync && !!stamp && SUCCEEDED(sync->GetPointedStamp(pointed))) {
    // Six integers in the order year, month, day, hour, minute, second; a reader of the attribute
    // depends on that order.
    const int parts[] = {pointed.GetYear(), pointed.GetMonth(),  pointed.GetDay(),
                         pointed.GetHour(), pointed.GetMinute(), pointed.GetSecond()};
    for (int part : parts)
      familyAccess->SetInteger(stamp, part, 0);
  }
}

} // namespace

HRESULT QAXCatalogChapterPrivateExt::BuildFamily(QAXIDesignTable* iDesignTable,
                                                 QAXUnicodeString& oMessage,
                                                 QAXISpecObject*& oFamily, bool iForFamilyOnly,
                                                 bool& oNoDocument) {
  // Both outputs are reset before anything can fail. oFamily may be set even when the result is a
  // failure, because linking comes last, so callers have to take over its reference before they
  // look at the result.
  oFamily = nullptr;
  oNoDocument = false;
  if (!iDesignTable) {
    oMessage = Message("QAXCatalogEditor_msg", "NODTFound.WarningMessage");
    return E_ABORT;
  }
  const bool deactivated =
      iForFamilyOnly ? TableDeactivatedForFamily() : TableDeactivatedForFamilies();
  // Asked before the chapter is touched, so a refusal with E_ABORT leaves it unchanged.
  if (!ReferencePartIsFree(*iDesignTable, deactivated)) {
    oMessage = Message("QAXCatalogEditor_msg", "RefPartInFamilyOpened_Creation.WarningMessage");
    return E_ABORT;
  }
  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(this));
  // Success with a null family, which is why callers test the pointer as well as the result.
  if (!chapter)
    return S_OK;
  QAXIAlias_var tableAlias(static_cast<QAXBaseUnknown*>(iDesignTable));
  const QAXUnicodeString alias = !!tableAlias ? tableAlias->GetAlias() : QAXUnicodeString();

  // Checked before the keywords are made, so a table without a usable part number adds none to the
  // chapter.
  if (FAILED(CheckPartNumberColumn(*iDesignTable, oMessage)))
    return E_FAIL;
  // Keywords come before the family because the members' values are set by keyword name.
  if (FAILED(CreateKeywordsFromDesignTable(iDesignTable, oMessage)))
    return E_FAIL;
  QAXISpecObject_var family = InstantiateFamily(*chapter, alias, oMessage);
  if (!family)
    return E_FAIL;
  QAXISpecObject_var self(static_cast<QAXBaseUnknown*>(this));
  if (FAILED(ListFamily(*self, *family, oMessage)))
    return E_FAIL;
  // The local handler gives up its reference on return; this one is the caller's.
  family->AddRef();
  oFamily = family;
  return LinkFamilyToTable(*family, *iDesignTable, oMessage, oNoDocument);
}

HRESULT QAXCatalogChapterPrivateExt::CreateFamilyFromDesignTable(
    QAXIDesignTable* iDesignTable, QAXUnicodeString& oMessage,
    QAXListValQAXICatalogDescription_var* ioCreated, QAXCatalogResolutionMode iMode,
    unsigned char iSyncResolvedOnlyOnDT) {
  QAXISpecObject* made = nullptr;
  bool noDocument = false;
  const HRESULT built = BuildFamily(iDesignTable, oMessage, made, false, noDocument);
  // Adopted before the tests, so the reference is released on each way out.
  QAXISpecObject_var family = QAXAdopt(made);
  // S_FALSE means the family cannot keep a link to its table: the caller gets S_OK and no members
  // are made. A null family with S_OK also ends here.
  if (FAILED(built) || built == S_FALSE || !family)
    return built == S_FALSE ? S_OK : built;

  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  if (!KeyOf(access, strPevDescriptions)) {
    oMessage = Message("QAXPevMsg", "SheetDTFound.ErrorMessage");
    return E_FAIL;
  }
  QAXIFepSheet_var sheet = QAXAdopt(iDesignTable->GetSheet());
  // Without a counter attribute or a sheet the family stays as built, without members, and this
  // counts as success.
  if (!KeyOf(access, strPevnumberOfDescriptions) || !sheet)
    return S_OK;

  QAXPevDTCacheItem* item = nullptr;
  QAXPevDTCache::GetDTCacheItem(*iDesignTable, item);
  // BuildFamily has already refused tables without this column, whereas the resolve column may be
  // absent and then stays -1.
  const int partNumberColumn = item ? item->GetPartNumberColNum() : -1;
  const int resolveColumn = item ? item->GetResolveDescrColNum() : -1;
  if (item)
    item->Release();

  // Existing descriptions by name, found again for the rows that replace them.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> existing(chapter->ListDescriptions());
  // The name table below stores bare addresses, so this list must stay alive as long as the table
  // is searched; being declared earlier, it is destroyed later.
  const int existingCount = existing ? existing->Size() : 0;
  // Sized by the number of descriptions but at least 1: 12 existing ones give 12, none gives 1.
  QAXSysSimpleHashTable byName(existingCount > 0 ? existingCount : 1,
                               QAXCatalogServices::SimpleHashDescOrChapByName,
                               QAXCatalogServices::SimpleCompareDescOrChapByName);
  for (int i = 1; i <= existingCount; ++i)
    if ((*existing)[i])
      byName.Insert(static_cast<QAXBaseUnknown*>((*existing)[i]));

  // One member per row, named after its part number, which no two rows may share.
  QAXICatalogFamily_var familyInterface(family);
  std::unordered_set<std::string> metBefore;
  std::vector<QAXICatalogDescription_var> toResolve;
  std::unordered_set<QAXBaseUnknown*> listed;
  const int rows = sheet->GetRowCount();
  // Row 1 holds the column names and is part of the count, so a count of 4 gives three members,
  // from rows 2, 3 and 4.
  for (int row = 2; row <= rows; ++row) {
    const QAXUnicodeString partNumber = iDesignTable->GetCell(row, partNumberColumn);
    // Part numbers A, B, A in rows 2 to 4 stop at row 4 with E_FAIL; the members of rows 2 and 3
    // stay in the chapter, but the stamping and resolving below do not happen. Two empty cells
    // count as a repeat as well.
    if (!metBefore.insert(partNumber.ToUTF8()).second) {
      oMessage = Message("QAXPevMsg", "AddDescriptionKO", &partNumber, 1);
      return E_FAIL;
    }
    if (!!familyInterface) {
      // Set on the family before a member is instantiated from it. A table without rows leaves
      // both settings untouched.
      familyInterface->SetResolutionMode(iMode);
      familyInterface->SetSyncResolvedOnlyOnDT(iSyncResolvedOnlyOnDT);
    }
    // Made before the old description is taken out, so a row whose feature cannot be made is
    // skipped and its old description survives.
    QAXISpecObject_var memberFeature = QAXAdopt(NewMemberFeature(*family));
    if (!memberFeature)
      continue;
    // Has to come before AttachMember, so the chapter does not hold two descriptions with this
    // part number at the same time.
    TakeOutReplaced(*chapter, byName, partNumber);
    QAXICatalogDescription_var member = QAXAdopt(AttachMember(*memberFeature, partNumber));
    if (!member)
      continue;
    ValueMemberFromRow(*member, *chapter, *iDesignTable, row);
    // The set is consulted only for members to be resolved and keeps one from being queued twice;
    // the implementation pointer identifies it whatever interface is held.
    if (ResolutionRequestedByRow(*member, *iDesignTable, row, resolveColumn) &&
        listed.insert(member->GetImpl()).second)
      toResolve.push_back(member);
    if (ioCreated)
      ioCreated->Append(member);
  }

  // Stamping and resolving wait until all rows are in, so no member is resolved while others of
  // the family are still missing.
  StampFamily(*family);
  for (QAXICatalogDescription_var& member : toResolve) {
    QAXICatalogDescriptionPrivate_var memberPrivate(member);
    // The result is not looked at: a member that cannot be resolved does not stop the others or
    // change the S_OK below.
    if (!!memberPrivate)
      memberPrivate->ResolveDescription(0);
  }
  return S_OK;
}

HRESULT QAXCatalogChapterPrivateExt::CreateKeywordsFromDesignTable(QAXIDesignTable* iDesignTable,
                                                                   QAXUnicodeString& oMessage) {
  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(this));
  // Nothing to do counts as success here; BuildFamily has already refused a null table with its
  // own message.
  if (!chapter || !iDesignTable)
    return S_OK;
  const QAXListValQAXUnicodeString* names = iDesignTable->GetColumnNames();
  if (names) {
    // Names are kept as UTF-8 because the standard library can hash std::string without a hash
    // function written for it.
    std::unordered_set<std::string> known;
    std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(chapter->ListKeywords());
    for (int i = 1; keywords && i <= keywords->Size(); ++i) {
      QAXICatalogKeyword* keyword = (*keywords)[i];
      if (!keyword) {
        QAXSysCheckFailure("ExpressionCheck:listkeyword_i!=NULL_var", __FILE__, __LINE__);
        // A null element is reported and passed over; the other keywords are still collected.
        continue;
      }
      known.insert(keyword->GetDisplayName().ToUTF8());
    }
    for (int column = 1; column <= names->Size(); ++column) {
      const QAXUnicodeString name = (*names)[column];
      // Keywords the chapter already has are left alone, with the type they have. With PartNumber
      // known and the columns PartNumber, Length, Length, one keyword is added: the second Length
      // is stopped by the insert at the end of the loop.
      if (known.count(name.ToUTF8()))
        continue;
      QAXIFepParm_var parameter = QAXAdopt(iDesignTable->GetAssociatedParameter(column));
      QAXIFepType_var type;
      // Remembered because it also decides, further down, where the error text comes from.
      bool fromParameter = !!parameter;
      if (fromParameter) {
        type = QAXAdopt(parameter->GetType());
        // A parameter without type makes the column be passed over quietly, whereas a column with
        // neither parameter nor type below ends the call with a message.
        if (!type)
          continue;
      } else {
        // The part number is a String whatever its column gives, even without rows to type it.
        if (name.Compare(strPevPartNumber) == QAXUnicodeString::Identical)
          type = QAXParmDictionary::StringType;
        else
          type = QAXAdopt(iDesignTable->GetColumnType(column));
        if (!type) {
          oMessage = Message("QAXPevMsg", "KwdCreation.ErrorMessage", &name, 1);
          return E_FAIL;
        }
      }
      QAXICatalogKeyword* made = nullptr;
      const HRESULT added = chapter->AddKeyword(name, type, made);
      // Released at once because the chapter keeps the keyword; afterwards the pointer is only
      // compared with null.
      if (made)
        made->Release();
      if (FAILED(added) || !made) {
        // For a column with a parameter the last recorded error gives the text when there is one;
        // otherwise a general message names the column and its type.
        QAXError* last = fromParameter ? QAXError::QAXGetLastError(added) : nullptr;
        if (last) {
          oMessage = last->GetNLSMessage();
          last->Release();
        } else {
          const QAXUnicodeString params[] = {name, TypeName(type)};
          oMessage = Message("QAXPevMsg", "KwdCreation.ErrorMessage", params, 2);
        }
        return E_FAIL;
      }
      known.insert(name.ToUTF8());
    }
  }
  QAXILoxApplicationCatalog* application = nullptr;
  // The application is told even when no keyword was new or the table gave no column names.
  // BuildFamily calls this method before it instantiates the family, so the family feature does
  // not exist yet at this point.
  if (SUCCEEDED(QAXCatalogApplicationServices::GetApplicationObject(chapter, application)) &&
      application) {
    application->FamilyCreated(chapter, DocumentOfTable(*iDesignTable), iDesignTable);
    application->Release();
  }
  return S_OK;
}

QAXISpecObject* QAXCatalogChapterPrivateExt::NewMemberFeature(QAXISpecObject& iFamily) {
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  // Both attributes that AttachMember needs are tested before the instance is made, so a chapter
  // that lacks one does not end up with a feature to be removed again. The caller owns the
  // reference returned.
  if (!KeyOf(access, strPevDescriptions) || !KeyOf(access, strPevnumberOfDescriptions))
    return nullptr;
  return iFamily.Instanciate(QAXUnicodeString(), nullptr, 0);
}

QAXICatalogDescription*
QAXCatalogChapterPrivateExt::AttachMember(QAXISpecObject& iMember,
                                          const QAXUnicodeString& iPartNumber) {
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var descriptions = KeyOf(access, strPevDescriptions);
  QAXISpecAttrKey_var count = KeyOf(access, strPevnumberOfDescriptions);
  if (!descriptions || !count || FAILED(access->SetSpecObject(descriptions, &iMember))) {
    // A feature that could not be listed would belong to no chapter, so it is removed here;
    // callers need not clean up after a null answer.
    LifeCycleObject_var life(static_cast<QAXBaseUnknown*>(&iMember));
    if (!!life)
      life->remove();
    return nullptr;
  }
  // Raised only after the member is listed, so a failed listing leaves the count as it was; 4
  // becomes 5.
  access->SetInteger(count, access->GetInteger(count) + 1);
  QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(&iMember));
  if (!!alias)
    alias->SetAlias(iPartNumber);
  QAXICatalogDescription* member = nullptr;
  // The reference obtained here is the one handed to the caller.
  iMember.QueryInterface(IID_QAXICatalogDescription, reinterpret_cast<void**>(&member));
  if (member) {
    // Sets the part number for callers without a table row, such as AddFamilyDescription; for a
    // row, ValueMemberFromRow sets the rest of the columns afterwards.
    member->SetValue(strPevPartNumber, iPartNumber);
    if (PreviewOnCreation()) {
      QAXICatalogDescriptionPrivate_var memberPrivate(member);
      if (!!memberPrivate)
        memberPrivate->UpdatePreviewFromPointedDocument();
    }
  }
  return member;
}

QAXICatalogDescription*
QAXCatalogChapterPrivateExt::AddFamilyDescription(QAXICatalogDescription* iFamily,
                                                  const QAXUnicodeString& iPartNumber) {
  if (!iFamily)
    return nullptr;
  QAXICatalogChapter* owner = iFamily->GetChapter();
  // Ownership is decided by comparing implementations, and before the release, since owner must
  // not be used after it. A family of another chapter gives null and changes nothing.
  const bool mine = owner && owner->GetImpl() == GetImpl();
  if (owner)
    owner->Release();
  QAXISpecObject_var family(iFamily);
  if (!mine || !family)
    return nullptr;
  // The same two steps as for a table row, but without replacing an existing description, stamping
  // or resolving.
  QAXISpecObject_var member = QAXAdopt(NewMemberFeature(*family));
  if (!member)
    return nullptr;
  return AttachMember(*member, iPartNumber);
}

HRESULT QAXCatalogChapterPrivateExt::CreateFamily(QAXIDesignTable* iDesignTable,
                                                  QAXICatalogFamily*& oFamily,
                                                  QAXUnicodeString& oMessage) {
  QAXISpecObject* made = nullptr;
  bool noDocument = false;
  // Passing true selects the single-family reading of the environment variable.
  const HRESULT built = BuildFamily(iDesignTable, oMessage, made, true, noDocument);
  QAXISpecObject_var family = QAXAdopt(made);
  if (FAILED(built)) {
    // On failure oFamily is cleared only when the table's document was missing; after other
    // failures it keeps the value the caller gave it.
    if (noDocument)
      oFamily = nullptr;
    return built;
  }
  oFamily = nullptr;
  // The interface carries its own reference for the caller. When the family cannot keep its link,
  // the answer is S_OK with a null oFamily, so callers have to test the pointer.
  if (!!family && built == S_OK)
    family->QueryInterface(IID_QAXICatalogFamily, reinterpret_cast<void**>(&oFamily));
  return S_OK;
}

HRESULT QAXCatalogChapterPrivateExt::CreateFamilyWithDescriptions(QAXIDesignTable* iDesignTable,
                                                                  QAXICatalogFamily*& oFamily) {
  QAXListValQAXICatalogDescription_var created;
  // The message text is dropped here, so the caller learns of a failure through the result alone.
  QAXUnicodeString message;
  HRESULT result =
      CreateFamilyFromDesignTable(iDesignTable, message, &created, ResolutionDefault, 0);
  if (SUCCEEDED(result)) {
    for (int i = 1; i <= created.Size(); ++i) {
      QAXICatalogDescription* member = created[i];
      if (!member)
        continue;
      QAXICatalogFamily* family = nullptr;
      // Takes the first created member that answers the family interface and passes its reference
      // on. If none answers, oFamily is left as it was and the result is that of the last query;
      // with no members at all, the result of the creation stands.
      result = member->QueryInterface(IID_QAXICatalogFamily, reinterpret_cast<void**>(&family));
      if (SUCCEEDED(result) && family) {
        oFamily = family;
        break;
      }
    }
  }
  return result;
}

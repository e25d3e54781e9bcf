/*
 * Makes new documents from a pointed document through the platform's NewFrom copy, in a plain way
 * or configured for one family member. Both entry points get the document identifier from the
 * description, look up a per-type extension that gives the copy mode and filters the documents to
 * copy, then run QAXFmuNewFrom. While the copy runs, external links are reset, and HeldLink
 * objects write their stored names back when they leave scope. The member path goes on to choose a
 * design-table row, apply it, name the copy, remove the table and update the document; a failure
 * after the copy removes the new documents.
 */
#include "QAXCatalogNewFromResolution.h"

#include <memory>
#include <set>
#include <string>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogModelServices.h"
#include "QAXCatalogModelServicesInternal.h"
#include "QAXCatalogServices.h"
#include "QAXSysAssert.h"
#include "QAXDocument.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXEnvironment.h"
#include "QAXFmuNewFrom.h"
#include "QAXFmuServices.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogNewFromDocument.h"
#include "QAXICatalogResolvedDocument.h"
#include "QAXIDesignTable.h"
#include "QAXIDocId.h"
#include "QAXIParmPublisher.h"
#include "QAXISpecObject.h"
#include "QAXListPtrQAXDocument.h"
#include "QAXListPtrQAXIDocId.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXMsgCatalog.h"
#include "QAXObject.h"
#include "QAXPevDTCache.h"
#include "QAXPevDTCacheItem.h"
#include "QAXPevNames.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecServices.h"

using QAXCatalogChapterExtInternal::KeyOf;

namespace {

constexpr const char* kPevMsg = "QAXPevMsg";
const QAXUnicodeString kPartExtension(".QAXPart");

// iDefault goes to the catalog lookup as the fallback text. iParams must hold at least iCount
// entries, and a lone parameter can be passed by address, as the callers do with the alias.
QAXUnicodeString Message(const char* iKey, const QAXUnicodeString& iDefault,
                         const QAXUnicodeString* iParams = nullptr, int iCount = 0,
                         const char* iCatalog = kPevMsg) {
  return QAXMsgCatalog::BuildMessage(iCatalog, iKey, iParams, iCount, iDefault);
}

QAXUnicodeString AliasOf(QAXICatalogDescription& iDescription) {
  QAXUnicodeString alias;
  unsigned char fromFeatureName = 0;
  QAXCatalogServices::GetChapterAndDescAlias(iDescription, alias, fromFeatureName);
  return alias;
}

// The NewFrom extension of the identifier's document type, one reference; null when the type
// has none.
QAXICatalogNewFromDocument_var NewFromOf(QAXIDocId& iDocId) {
  // The type name is built from the document type, so a type "QAXPart" looks for
  // "QAXPart_ForCatalog".
  const std::string lateType = iDocId.GetType().Str() + "_ForCatalog";
  QAXObject* typeObject = new QAXObject(lateType.c_str());
  QAXICatalogNewFromDocument_var extension(static_cast<QAXBaseUnknown*>(typeObject));
  // Gives back the creation reference. This has to follow the construction of the handle, which by
  // then holds its own reference if the extension exists; otherwise the object goes away here.
  typeObject->Release();
  return extension;
}

// A link attribute held aside and written back when the holder goes, whatever happens.
class HeldLink {
public:
  // The link name is saved here, so the holder must be built before anything resets the link. A
  // null access or a missing key leaves the holder invalid, and its other methods then do nothing.
  HeldLink(QAXISpecAttrAccess_var iAccess, const QAXUnicodeString& iName)
      : _access(iAccess), _key(!!iAccess ? KeyOf(iAccess, iName) : NULL_var) {
    if (!!_key)
      _access->GetLinkName(_key, _name);
  }
  ~HeldLink() {
    // An empty saved name means there was no link to put back, so nothing is written.
    if (!_key || _name.length() == 0 || Skipped())
      return;
    _access->SetLinkName(_key, _name);
  }
  HeldLink(const HeldLink&) = delete;
  HeldLink& operator=(const HeldLink&) = delete;
  bool IsValid() const { return !!_key; }
  // The object behind the link read once, then the link reset.
  void Reset() {
    if (!_key)
      return;
    // Only the read matters here; the reference it returns is given back at once.
    if (QAXBaseUnknown* object = _access->GetExternalObject(_key, 0))
      object->Release();
    ResetExternal(_access, _key);
  }
  void SetSkipped(bool iSkipped) { _skipped = iSkipped; }

private:
  bool Skipped() const { return _skipped; }
  QAXISpecAttrAccess_var _access;
  QAXISpecAttrKey_var _key;
  _SEQUENCE_octet _name;
  bool _skipped = false;
};

// Gives back the one reference held for each entry, skipping null ones, then empties the list so
// that no released pointer stays in it.
void ReleaseAll(QAXListPtrQAXIDocId& ioIds) {
  for (int i = 1; i <= ioIds.Size(); ++i)
    if (ioIds[i])
      ioIds[i]->Release();
  ioIds.RemoveAll();
}

// The member's chosen table: the first with a PartNumber column and a row of that part number.
struct Chosen {
  QAXIDesignTable_var table;
  // Counted from the first data row: table row 2 is configuration 1. It stays 0 while no table is
  // chosen.
  int configuration = 0;
  int partNameColumn = -1;
  // Stays true even when no row matched, which lets the caller tell a missing part number from a
  // missing column.
  bool anyPartNumberColumn = false;
};

// Tables are tried in list order and the loop ends at the first match, so a later table with the
// same part number is not looked at. Entries that are no design table, or have no cache item, are
// passed over.
Chosen Choose(const QAXListValQAXBaseUnknown_var& iTables, const QAXUnicodeString& iPartNumber) {
  Chosen chosen;
  for (int i = 1; i <= iTables.Size() && !chosen.table; ++i) {
    QAXIDesignTable_var table(iTables[i]);
    if (!table)
      continue;
    QAXPevDTCacheItem* item = nullptr;
    QAXPevDTCache::GetDTCacheItem(*table, item);
    if (!item)
      continue;
    if (item->GetPartNumberColNum() >= 1) {
      chosen.anyPartNumberColumn = true;
      const int row = item->FindPartNumberRow(*table, iPartNumber);
      // Row 1 is never accepted as a match. A part number found in row 5 gives configuration 4.
      if (row >= 2) {
        chosen.table = table;
        chosen.configuration = row - 1;
        chosen.partNameColumn = item->GetPartNameColNum();
      }
    }
    // The cache item carries a reference for this function, so it is released whether or not its
    // table was chosen.
    item->Release();
  }
  return chosen;
}

// F, or the first "<base>_New_<n>.QAXPart" from n = N + 1 that no document of the session is
// named, N being the number of part documents there.
QAXUnicodeString UniqueName(const QAXUnicodeString& iName) {
  QAXListPtrQAXDocument documents;
  QAXDocumentServices::ListDocuments(documents);
  std::set<std::u16string> names;
  int parts = 0;
  for (int i = 1; i <= documents.Size(); ++i) {
    names.insert(QAXFmuServices::GetDocName(documents[i]).Units());
    if (documents[i]->IsAKindOf("QAXPart"))
      ++parts;
  }
  if (!names.count(iName.Units()))
    return iName;
  std::string base = iName.ToUTF8();
  // The extension is 8 characters long and is cut so that it does not end up in the middle of the
  // new name. A name that is nothing but the extension is kept whole.
  if (base.size() > 8 && base.compare(base.size() - 8, 8, ".QAXPart") == 0)
    base.erase(base.size() - 8);
  for (int n = parts + 1;; ++n) {
    const QAXUnicodeString candidate((base + "_New_" + std::to_string(n) + ".QAXPart").c_str());
    if (!names.count(candidate.Units()))
      return candidate;
  }
}

// The table is removed through its father, which must be a parameter publisher. If the table is no
// feature, or the father is missing or of another kind, nothing happens and no error is given.
void TakeOutTable(QAXIDesignTable& iTable) {
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(&iTable));
  QAXISpecObject_var father = !!feature ? QAXAdopt(feature->GetFather()) : NULL_var;
  QAXIParmPublisher_var publisher(father);
  if (!!publisher)
    publisher->RemoveChild(feature);
}

void RemoveAll(QAXListPtrQAXDocument& ioDocuments) {
  for (int i = 1; i <= ioDocuments.Size(); ++i)
    QAXDocumentServices::Remove(ioDocuments[i], 1);
  ioDocuments.RemoveAll();
}

} // namespace

// Without an extension the document is copied alone with mode 0 and no link is touched. With one,
// the extension decides the mode and which documents go along, and the description's external link
// is reset around the copy.
HRESULT NewFromCopy(QAXICatalogDescription& iDescription, QAXDocument*& oDocument,
                    QAXUnicodeString& oMessage) {
  oDocument = nullptr;
  QAXIDocId* given = nullptr;
  if (FAILED(iDescription.GetObjectDocId(given)) || !given)
    return E_FAIL;
  // Takes over the reference handed out by GetObjectDocId, so no way out below has to release it.
  QAXIDocId_var id = QAXAdopt(given);
  QAXListPtrQAXIDocId ids;
  ids.Append(id);
  QAXListPtrQAXDocument made;
  QAXICatalogNewFromDocument_var extension = NewFromOf(*id);
  if (!extension) {
    QAXFmuNewFrom plain(ids, 0, 0);
    if (FAILED(plain.GetNewDocs(made)))
      return E_FAIL;
  } else {
    QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(&iDescription));
    HeldLink link(access, strPevExternalObject);
    if (!link.IsValid())
      return E_FAIL;
    // In the platform's development stage the variable keeps the link the copy left.
    link.SetSkipped(QAXDevelopmentStage() && QAXGetEnv("QAXPevDebugNewFrom"));
    link.Reset();
    int mode = 0;
    if (FAILED(extension->GetNewFromMode(&iDescription, mode)))
      return E_FAIL;
    QAXFmuNewFrom newFrom(ids, mode, 0);
    QAXListPtrQAXIDocId all, filtered;
    newFrom.GetList(all);
    extension->FilterDocumentsToCopy(&iDescription, all, filtered);
    newFrom.PutList(filtered);
    HRESULT loaded = S_OK;
    // With at most one document left by the filter, nothing is loaded beforehand and the copy is
    // made directly.
    if (filtered.Size() > 1) {
      loaded = newFrom.LoadDocs();
      QAXDocument* first = nullptr;
      if (SUCCEEDED(loaded) && SUCCEEDED(QAXDocumentServices::Open(filtered[1], first, 0)) && first)
        QAXLockDocument(first); // stays locked for the caller
      // The link is reset a second time after the load, so that the copy itself also starts from a
      // reset link.
      if (SUCCEEDED(loaded))
        link.Reset();
    }
    if (SUCCEEDED(loaded))
      newFrom.GetNewDocs(made);
    // Done before the failure test so that both ways out release the identifiers, and after the
    // copy, which still works from the filtered ones.
    ReleaseAll(all);
    if (FAILED(loaded))
      return E_FAIL;
  }
  if (made.Size() < 1) {
    oMessage = Message("AlreadyLoaded", "Impossible to perform NewFrom, document already loaded",
                       nullptr, 0, "QAXJomError");
    return S_FALSE;
  }
  oDocument = made[1];
  return S_OK;
}

// Runs in a fixed order: checks, copy, choice of the row, configuration, name, removal of the
// table, update. After the copy, each step runs only while result is a success, and all failures
// meet in one exit that cleans up.
HRESULT NewFromResolution(QAXICatalogDescription* iMember, const QAXUnicodeString& iPartNumber,
                          QAXDocument*& oDocument, QAXUnicodeString& oMessage) {
  oMessage = QAXUnicodeString();
  oDocument = nullptr;
  if (!iMember)
    return E_FAIL;
  QAXICatalogDescription_var member(iMember);
  if (!member) {
    oMessage = Message("InconsistentDescription", "The description is inconsistent.");
    return E_FAIL;
  }
  const QAXUnicodeString alias = AliasOf(*member);
  QAXIDocId* given = nullptr;
  if (FAILED(member->GetObjectDocId(given)) || !given) {
    oMessage = Message("NoPointedObject", "No pointed object", &alias, 1);
    return E_FAIL;
  }
  QAXIDocId_var id = QAXAdopt(given);
  QAXICatalogNewFromDocument_var extension = NewFromOf(*id);
  if (!extension) {
    oMessage =
        Message("PointedObjectNotHandled", "The pointed object can't be handled.", &alias, 1);
    return E_FAIL;
  }
  const QAXUnicodeString unprepared =
      Message("UnableToPrepareNewDoc", "Unable to prepare the new document", &alias, 1);

  // The family's links are held aside and come back on every way out.
  QAXISpecObject_var feature(member);
  // The links belong to the reference feature the member was instantiated from, not to the member,
  // so that feature's attributes are the ones held.
  QAXISpecObject_var familyFeature =
      !!feature ? QAXAdopt(QAXSpecDUAServices::GetReference(feature)) : NULL_var;
  QAXISpecAttrAccess_var familyAccess(familyFeature);
  HeldLink familyObject(familyAccess, strPevExternalObject);
  HeldLink familyTable(familyAccess, strPevlinkWithDT);

  int mode = 0;
  extension->GetNewFromMode(member, mode);
  QAXListPtrQAXIDocId ids;
  ids.Append(id);
  QAXFmuNewFrom newFrom(ids, mode, 0);
  QAXListPtrQAXIDocId all, filtered;
  newFrom.GetList(all);
  extension->FilterDocumentsToCopy(member, all, filtered);
  newFrom.PutList(filtered);
  // Tested only after the list has been filled, so the identifiers must be released before
  // leaving.
  if (!familyObject.IsValid() || !familyTable.IsValid()) {
    ReleaseAll(all);
    oMessage = unprepared;
    return E_FAIL;
  }
  // Both links must be reset before GetNewDocs. Their names come back when the two holders are
  // destroyed at return.
  familyObject.Reset();
  familyTable.Reset();
  QAXListPtrQAXDocument made;
  newFrom.GetNewDocs(made);
  ReleaseAll(all);
  if (made.Size() < 1) {
    oMessage = unprepared;
    return E_FAIL;
  }
  QAXDocument* document = made[1];
  QAXICatalogResolvedDocument_var resolved(static_cast<QAXBaseUnknown*>(document));
  if (!resolved) {
    RemoveAll(made);
    oMessage = unprepared;
    return E_FAIL;
  }

  // Steps 7-8: the design tables of the copy, and the member's row.
  QAXListValQAXBaseUnknown_var* publishers = nullptr;
  // The publishers list belongs to this function afterwards. It may be null, which the loop below
  // accepts and which ends in the missing-table message.
  resolved->GetListOfParmPublishers(&made, publishers);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> ownedPublishers(publishers);
  QAXListValQAXBaseUnknown_var* tables = new QAXListValQAXBaseUnknown_var;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> ownedTables(tables);
  bool found = false;
  for (int i = 1; publishers && i <= publishers->Size(); ++i) {
    QAXUnicodeString ignored;
    // One publisher with design tables is enough; the others may fail, and their messages are
    // dropped.
    if (SUCCEEDED(FindPartDesignTables((*publishers)[i], 1, tables, ignored, 1)))
      found = true;
  }
  HRESULT result = S_OK;
  if (!found || tables->Size() < 1) {
    oMessage = Message("DTWithoutPartNumber.ErrorMessage", "");
    result = E_FAIL;
  }
  Chosen chosen;
  if (SUCCEEDED(result)) {
    chosen = Choose(*tables, iPartNumber);
    if (!chosen.table) {
      const QAXUnicodeString params[] = {alias, iPartNumber};
      oMessage =
          chosen.anyPartNumberColumn
              ? Message("PartNumberNotFoundInDT", "Unable to find a row with the PartNumber",
                        params, 2)
              : Message("NoDTWithPartNumber",
                        "Unable to find a design table with a \"PartNumber\" column.", &alias, 1);
      result = E_FAIL;
    }
  }
  // Steps 9-12: the configuration and the name.
  QAXUnicodeString fileName, message;
  if (SUCCEEDED(result)) {
    // The row is made current before the name is computed and before the table is removed, since
    // both later steps depend on the chosen table still being there.
    chosen.table->SetCurrentConfiguration(chosen.configuration);
    result = resolved->ComputeResolvedDocumentName(2, &made, chosen.table, chosen.configuration,
                                                   chosen.partNameColumn, iPartNumber, fileName,
                                                   message);
    if (FAILED(result))
      oMessage = message;
  }
  if (SUCCEEDED(result)) {
    QAXUnicodeString valid;
    // The name comes from a cell: it may never name anything but a file of its own.
    if (FAILED(ResolvedFileName(fileName, QAXUnicodeString(), valid))) {
      const QAXUnicodeString params[] = {alias, fileName};
      oMessage = Message("WrongStorageName", "Unable to instantiate the component", params, 2);
      result = E_FAIL;
    } else {
      // The name is made unique only after it has passed the check, so the "_New_" suffix is added
      // to a valid file name.
      document->SetStorageName(UniqueName(valid));
    }
  }
  // Steps 13-14: the table out, the copy brought up to date.
  if (SUCCEEDED(result)) {
    TakeOutTable(*chosen.table);
    chosen.table = NULL_var;
    result = resolved->UpdateResolvedDocument(2, &made, message);
    if (FAILED(result))
      oMessage = message;
  }
  if (FAILED(result)) {
    // Removes every document the copy made, not just the first, so a failed call leaves none of
    // them in the session.
    RemoveAll(made);
    // Covers steps that failed without a text of their own, such as a catalog message whose
    // default is empty.
    if (oMessage.IsEmpty())
      oMessage = unprepared;
    return E_FAIL;
  }
  oDocument = document;
  return S_OK;
}

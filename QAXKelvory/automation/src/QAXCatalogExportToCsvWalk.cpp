// The walk of the CSV export: rows of chapters, descriptions, part families and chapters of
// other documents, in the order of the chapter tree.
#include <charconv>
#include <cstdlib>
#include <utility>
#include <memory>

#include "QAXCatalogExportToCsv.h"
#include "QAXCatalogDescriptionExt.h"
#include "QAXCatalogDocIdTexts.h"
#include "QAXCatalogNumberTexts.h"
#include "QAXCatalogServices.h"
#include "QAXDocument.h"
#include "QAXDocumentLinkableName.h"
#include "QAXDocumentServices.h"
#include "QAXIAProduct.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocId.h"
#include "QAXIDocumentTemplate.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXILinkableObject.h"
#include "QAXIPrtContainer.h"
#include "QAXIPrtPart.h"
#include "QAXCatalogNumberTexts.h"
#include "QAXIParmValuator.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecObject.h"
#include "QAXInit.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXSpecObjServices.h"

namespace {

using Table = QAXCatalogExportToCsvTable;

QAXUnicodeString ChildPath(const QAXUnicodeString& iParentPath, const QAXUnicodeString& iName) {
  if (iParentPath.IsEmpty())
    return iName;
  QAXUnicodeString path = iParentPath;
  path.Append(QAXUnicodeString("#"));
  path.Append(iName);
  return path;
}

// The keyword's name and the name of its magnitude ("" unless its type is a magnitude).
void KeywordPair(QAXICatalogKeyword& iKeyword, QAXUnicodeString& oName,
                 QAXUnicodeString& oMagnitude) {
  oName = iKeyword.GetName();
  oMagnitude = QAXUnicodeString();
  QAXIFepType* type = iKeyword.GetType();
  if (!type)
    return;
  QAXIFepMagnitude_var magnitude(type);
  if (!!magnitude)
    oMagnitude = type->GetName();
  type->Release();
}

// The families of the chapter's private side: a new list, or null.
std::unique_ptr<QAXListValQAXBaseUnknown_var> ListFamilies(QAXICatalogChapter& iChapter,
                                                           HRESULT& oResult) {
  oResult = E_FAIL;
  QAXICatalogChapterPrivate_var privateSide(static_cast<QAXBaseUnknown*>(&iChapter));
  QAXListValQAXBaseUnknown_var* families = nullptr;
  if (!!privateSide)
    oResult = privateSide->ListFamilies(families);
  return std::unique_ptr<QAXListValQAXBaseUnknown_var>(families);
}

// iOurs and iAccess: the description as ours and its attribute access, when the caller has them.
const char* PointedTypeText(QAXICatalogDescription& iDescription,
                            QAXCatalogDescriptionExt* iOurs = nullptr,
                            const QAXSpecFeatureReader* iFeature = nullptr) {
  QAXICatalogDescription::QAXCatalogDescriptionType type = QAXICatalogDescription::TypeUnset;
  if (iOurs && iFeature)
    iOurs->GetDescriptionType(*iFeature, type);
  else
    iDescription.GetDescriptionType(type);
  switch (type) {
  case QAXICatalogDescription::TypeFeature: {
    QAXBaseUnknown* object = nullptr;
    iDescription.GetObject(object);
    QAXIDocumentTemplate_var isTemplate(object);
    if (object)
      object->Release();
    return !isTemplate ? "FEATURE" : "TEMPLATE";
  }
  case QAXICatalogDescription::TypeDescription:
    return "DESCRIPTION";
  case QAXICatalogDescription::TypeDocument:
    return "DOCUMENT";
  case QAXICatalogDescription::TypeUnset:
    return "UNSET";
  }
  return "";
}

// What GetValue would find for the keyword's name in a description of the chapter: the keyword
// itself, not computed, with a type; then its value can be read through the chapter's slots.
template <class Cell>
void DescribeForSlots(QAXICatalogChapter& iChapter, QAXICatalogKeyword& iKeyword, Cell& oCell) {
  QAXICatalogKeyword* found = nullptr;
  iChapter.FindKeyword(oCell.name, found);
  QAXICatalogKeyword_var held = QAXAdopt(found);
  if (!found || found->GetImpl() != iKeyword.GetImpl() || !(found->GetName() == oCell.name) ||
      !!found->GetValuator())
    return;
  QAXIFepType_var type = QAXAdopt(found->GetType());
  if (!type)
    return;
  oCell.form = QAXCatalogFormOf(type);
  if (oCell.form == QAXCatalogKeywordForm::Magnitude) {
    oCell.unitObject = QAXAdopt(found->GetUnit());
    if (!oCell.unitObject)
      return;
  }
  oCell.direct = true;
}

// The value's cell as GetValue's text makes it, read through the slots; false when there is no
// value (the cell then stays as it was). Numbers are written straight in UTF-8 into the cell; a
// string goes through ioText's room, or through the table's own conversion.
template <class Cell>
bool SlotCell(QAXCatalogValueSlots& iSlots, const Cell& iCell, Table& ioTable,
              std::string& ioText) {
  switch (iCell.form) {
  case QAXCatalogKeywordForm::Integer: {
    int value = 0;
    if (FAILED(iSlots.GetInteger(iCell.slot, value)))
      return false;
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    ioTable.LastCell(iCell.column).append(digits, end);
    return true;
  }
  case QAXCatalogKeywordForm::Boolean: {
    unsigned char value = 0;
    if (FAILED(iSlots.GetBoolean(iCell.slot, value)))
      return false;
    ioTable.LastCell(iCell.column).append(value ? "true" : "false");
    return true;
  }
  case QAXCatalogKeywordForm::String: {
    // ASCII reads the same in UTF-8 and UTF-16: it goes to the cell as stored, cut at a nul as the
    // table's conversion cuts it.
    const HRESULT ascii = iSlots.GetAsciiString(iCell.slot, ioText);
    if (FAILED(ascii))
      return false;
    if (ascii == S_OK) {
      if (const std::size_t end = ioText.find('\0'); end != std::string::npos)
        ioText.resize(end);
      std::swap(ioTable.LastCell(iCell.column), ioText);
      return true;
    }
    QAXUnicodeString value;
    if (FAILED(iSlots.GetString(iCell.slot, value)))
      return false;
    ioTable.SetLastCell(iCell.column, value);
    return true;
  }
  case QAXCatalogKeywordForm::Real: {
    double value = 0.0;
    if (FAILED(iSlots.GetDouble(iCell.slot, value)))
      return false;
    QAXCatalogNumberTexts::AppendFixed5(ioTable.LastCell(iCell.column), value);
    return true;
  }
  case QAXCatalogKeywordForm::Magnitude: {
    double value = 0.0;
    if (FAILED(iSlots.GetDouble(iCell.slot, value)))
      return false;
    // A column holds one magnitude whatever the unit of each chapter's keyword: the value in the
    // magnitude's storage unit, "%g" and a blank.
    std::string& cell = ioTable.LastCell(iCell.column);
    QAXCatalogNumberTexts::AppendGeneral(cell, value);
    cell += ' ';
    return true;
  }
  default:
    return false;
  }
}

} // namespace

HRESULT QAXCatalogExportToCsv::WalkChapter(QAXICatalogChapter& iChapter,
                                           const QAXUnicodeString& iParentPath) {
  QAXBaseUnknown* self = iChapter.GetImpl();
  _walking.insert(self);
  QAXUnicodeString path = iParentPath;
  std::unique_ptr<KeywordCells> keywords;
  if (AddChapterRow(iChapter, path, keywords)) {
    HRESULT hr = AddFamilyRows(iChapter, path, keywords.get());
    _walking.erase(self);
    return hr;
  }
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(iChapter.ListDescriptions());
  // The chapter's own descriptions: GetValue would find their keywords in this chapter.
  std::unique_ptr<QAXCatalogValueSlots> slots = keywords ? SlotsOf(iChapter) : nullptr;
  bool announced = false;
  for (int i = 1; descriptions && i <= descriptions->Size(); ++i) {
    QAXICatalogDescription* description = (*descriptions)[i];
    if (!description)
      continue;
    // A description of ours is read from its feature itself, without an attribute access.
    auto* ours = QAXCatalogDescriptionExt::Of(description);
    const QAXSpecFeatureReader feature(ours ? description : nullptr);
    const QAXSpecFeatureReader* read = feature.IsFeature() ? &feature : nullptr;
    QAXICatalogChapter* sub = nullptr;
    const HRESULT found = read ? ours->GetSubChapter(*read, sub) : description->GetSubChapter(sub);
    if (FAILED(found) || !sub) {
      AddDescriptionRow(*description, keywords.get(), path, false, slots.get(), read);
      // The chapter's first description row stands for the rows of the others.
      if (!announced) {
        _table.ExpectRows(std::size_t(descriptions->Size() - i));
        announced = true;
      }
      continue;
    }
    QAXILinkableObject_var linkable(sub);
    QAXDocument* document = !linkable ? nullptr : linkable->GetDocument();
    if (document != _exported)
      AddExternalChapterRow(*sub, document, path);
    else if (!_walking.count(sub->GetImpl()))
      WalkChapter(*sub, path);
    sub->Release();
  }
  _walking.erase(self);
  return S_OK;
}

bool QAXCatalogExportToCsv::AddChapterRow(QAXICatalogChapter& iChapter, QAXUnicodeString& ioPath,
                                          std::unique_ptr<KeywordCells>& oKeywords) {
  ioPath = ChildPath(ioPath, iChapter.GetName());
  HRESULT listed = E_FAIL;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> families = ListFamilies(iChapter, listed);
  const bool hasFamilies = SUCCEEDED(listed) && families && families->Size() > 0;
  oKeywords = AddKeywordColumns(iChapter);
  Table::FixedCells cells;
  cells[Table::ObjectPath] = ioPath;
  cells[Table::ObjectType] = "CHAPTER";
  _table.AddRow(cells);
  return hasFamilies;
}

std::unique_ptr<QAXCatalogExportToCsv::KeywordCells>
QAXCatalogExportToCsv::AddKeywordColumns(QAXICatalogChapter& iChapter) {
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(iChapter.ListKeywords());
  if (!keywords)
    return nullptr;
  auto cells = std::make_unique<KeywordCells>();
  for (int i = 1; i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    if (!keyword)
      continue;
    KeywordCell& cell = cells->emplace_back();
    QAXUnicodeString magnitude;
    KeywordPair(*keyword, cell.name, magnitude);
    cell.column = _table.AddKeywordColumn(cell.name, magnitude);
    cell.slot = i - 1;
    DescribeForSlots(iChapter, *keyword, cell);
    if (magnitude.IsEmpty())
      continue;
    if (QAXIFepUnit* unit = keyword->GetUnit()) {
      cell.unit = unit->GetName();
      unit->Release();
    }
  }
  return cells;
}

std::unique_ptr<QAXCatalogValueSlots> QAXCatalogExportToCsv::SlotsOf(QAXICatalogChapter& iChapter) {
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(iChapter.ListKeywords());
  if (!keywords)
    return nullptr;
  std::vector<QAXUnicodeString> names;
  for (int i = 1; i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    names.push_back(keyword ? keyword->GetName() : QAXUnicodeString());
  }
  return std::make_unique<QAXCatalogValueSlots>(std::move(names));
}

HRESULT QAXCatalogExportToCsv::AddDescriptionRow(QAXICatalogDescription& iDescription,
                                                 const KeywordCells* iKeywords,
                                                 const QAXUnicodeString& iParentPath, bool iFamily,
                                                 QAXCatalogValueSlots* iSlots,
                                                 const QAXSpecFeatureReader* iFeature) {
  auto* ours = QAXCatalogDescriptionExt::Of(&iDescription);
  // The cells are written into rooms kept from row to row and copied into the row as they are.
  Table::FixedViews cells;
  // The path's cell: the parent's part is converted once for all of its rows.
  if (!_pathParentKnown || !(_pathParent == iParentPath)) {
    _pathParent = iParentPath;
    _pathParentKnown = true;
    _pathPrefix.clear();
    _pathPrefixWhole = iParentPath.Units().find(u'\0') != std::u16string::npos;
    if (!iParentPath.IsEmpty()) {
      Table::AppendCellText(iParentPath, _pathPrefix);
      if (!_pathPrefixWhole)
        _pathPrefix += '#';
    }
  }
  _pathCell = _pathPrefix;
  // The name of a description of ours is the alias its QAXIAlias answers, read without one, and
  // when it is its stored ASCII "Name" without a UTF-16 copy.
  if (!(ours && iFeature && !_pathPrefixWhole &&
        QAXCatalogServices::AppendStoredAliasText(*iFeature, _pathCell, _text))) {
    QAXUnicodeString name;
    unsigned char fromFeatureName = 0;
    if (ours)
      QAXCatalogServices::GetChapterAndDescAlias(*ours, name, fromFeatureName);
    else
      iDescription.GetName(name);
    if (!_pathPrefixWhole)
      Table::AppendCellText(name, _pathCell);
  }
  cells[Table::ObjectPath] = _pathCell;
  cells[Table::ObjectType] = iFamily ? "PART_FAMILY" : "DESCRIPTION";
  std::string pointedPath;
  std::string partNumber;
  if (ours) {
    // A description of ours: both cells follow from its link name, learnt once per name.
    _SEQUENCE_octet link;
    const bool linked =
        iFeature ? ours->GetObjectLinkName(*iFeature, link) : ours->GetObjectLinkName(link);
    _linkKey.assign(linked ? "L" : "N");
    _linkKey.append(reinterpret_cast<const char*>(link.get_buffer()), link.length());
    auto known = _pointed.find(_linkKey);
    if (known == _pointed.end()) {
      known = _pointed.try_emplace(_linkKey).first;
      QAXIDocId* docId = nullptr;
      const HRESULT made = linked ? QAXCreateDocIdFromNameB(link, docId) : S_OK;
      QAXUnicodeString path;
      QAXCatalogDisplayNameOfDocId(made, docId, path);
      known->second.path = Table::CellText(path);
      known->second.partNumber = Table::CellText(PartNumberOf(docId));
    }
    cells[Table::PointedEltPath] = known->second.path;
    cells[Table::PartNumber] = known->second.partNumber;
  } else {
    QAXUnicodeString path;
    iDescription.GetObjectDisplayName(path);
    pointedPath = Table::CellText(path);
    partNumber = Table::CellText(GetPointedPartNumber(iDescription));
    cells[Table::PointedEltPath] = pointedPath;
    cells[Table::PartNumber] = partNumber;
  }
  cells[Table::PointedEltType] = PointedTypeText(iDescription, iFeature ? ours : nullptr, iFeature);
  _table.AddRow(cells);
  return SetKeywordValues(iDescription, iKeywords, iSlots);
}

HRESULT QAXCatalogExportToCsv::SetKeywordValues(QAXICatalogDescription& iDescription,
                                                const KeywordCells* iKeywords,
                                                QAXCatalogValueSlots* iSlots) {
  if (!iKeywords)
    return E_FAIL;
  if (iSlots)
    iSlots->Bind(&iDescription);
  for (const KeywordCell& keyword : *iKeywords) {
    if (iSlots && keyword.direct) {
      SlotCell(*iSlots, keyword, _table, _text);
      continue;
    }
    QAXUnicodeString value;
    const HRESULT read = iDescription.GetValue(keyword.name, value);
    if (FAILED(read))
      continue;
    double stored = 0.0;
    if (!keyword.unit.IsEmpty() && read == S_OK &&
        SUCCEEDED(iDescription.GetDouble(keyword.name, stored))) {
      value = QAXCatalogNumberTexts::Format("%g", stored) + QAXUnicodeString(" ");
    } else if (!keyword.unit.IsEmpty()) {
      // A computed value reads "number unit": the cell keeps the number and its blank.
      const int length = keyword.unit.GetLengthInChar();
      const int at = value.GetLengthInChar() - length;
      if (at >= 0 && value.SubString(at, length) == keyword.unit)
        value = value.SubString(0, at);
    }
    _table.SetLastCell(keyword.column, value);
  }
  // The slots stay bound until the next description: the export changes nothing meanwhile.
  return S_OK;
}

QAXUnicodeString QAXCatalogExportToCsv::GetPointedPartNumber(QAXICatalogDescription& iDescription) {
  QAXIDocId* docId = nullptr;
  iDescription.GetObjectDocId(docId);
  return PartNumberOf(docId);
}

QAXUnicodeString QAXCatalogExportToCsv::PartNumberOf(QAXIDocId* iDocId) {
  QAXIDocId* docId = iDocId;
  if (!docId)
    return QAXUnicodeString();
  QAXIDocEnvironment_var environment = QAXAdopt(docId->GetDocEnvironment());
  std::string key = !environment ? std::string() : environment->GetName().CastToCharPtr();
  key += '\n';
  key += docId->GetType().CastToCharPtr();
  key += '\n';
  key += docId->GetIdentifier().ToUTF8();
  auto known = _partNumbers.find(key);
  if (known != _partNumbers.end()) {
    docId->Release();
    return known->second;
  }
  QAXUnicodeString& partNumber = _partNumbers[key];
  QAXDocument* document = nullptr;
  const HRESULT opened = QAXDocumentServices::Open(docId, document, 0);
  docId->Release();
  if (!document)
    return partNumber;
  partNumber = ReadPartNumber(*document);
  if (opened == S_OK)
    QAXDocumentServices::Remove(document, 1);
  return partNumber;
}

void QAXCatalogExportToCsv::AddExternalChapterRow(QAXICatalogChapter& iChapter,
                                                  QAXDocument* iDocument,
                                                  const QAXUnicodeString& iParentPath) {
  Table::FixedCells cells;
  cells[Table::ObjectPath] = ChildPath(iParentPath, iChapter.GetName());
  cells[Table::ObjectType] = "EXT_CHAPTER";
  if (char* name = iDocument ? iDocument->GetDocumentName() : nullptr) {
    cells[Table::PointedEltPath] = QAXUnicodeString(name);
    std::free(name);
  }
  _table.AddRow(cells);
}

HRESULT QAXCatalogExportToCsv::AddFamilyRows(QAXICatalogChapter& iChapter,
                                             const QAXUnicodeString& iChapterPath,
                                             const KeywordCells* iKeywords) {
  HRESULT listed = E_FAIL;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> families = ListFamilies(iChapter, listed);
  if (!families)
    return E_FAIL;
  for (int i = 1; i <= families->Size(); ++i) {
    QAXBaseUnknown* family = (*families)[i];
    QAXISpecObject_var feature(family);
    QAXICatalogDescription_var description(family);
    if (!feature || !description)
      continue;
    AddDescriptionRow(*description, iKeywords, iChapterPath, true);
    std::unique_ptr<QAXSpecIterator> instances(QAXSpecObjServices::ListAllInstances(feature));
    while (QAXISpecObject* instance = instances ? instances->Next() : nullptr) {
      QAXICatalogDescription_var member(instance);
      instance->Release();
      if (!!member)
        AddDescriptionRow(*member, iKeywords, iChapterPath, false);
    }
  }
  return S_OK;
}

QAXUnicodeString QAXCatalogExportToCsv::ReadPartNumber(QAXDocument& iDocument) {
  QAXUnicodeString partNumber;
  QAXInit_var init(static_cast<QAXBaseUnknown*>(&iDocument));
  QAXBaseUnknown* root = !init ? nullptr : init->GetRootContainer("QAXIPrtContainer");
  QAXIPrtContainer_var container(root);
  if (root)
    root->Release();
  QAXBaseUnknown* part = !container ? nullptr : container->GetPart();
  QAXIPrtPart_var partSide(part);
  if (part)
    part->Release();
  QAXBaseUnknown* product = !partSide ? nullptr : partSide->GetProduct();
  QAXIAProduct_var automation(product);
  if (product)
    product->Release();
  BSTR text = nullptr;
  if (!!automation && SUCCEEDED(automation->get_PartNumber(&text)) && text)
    partNumber.BuildFromBSTR(text);
  if (text)
    QAXSysFreeString(text);
  return partNumber;
}

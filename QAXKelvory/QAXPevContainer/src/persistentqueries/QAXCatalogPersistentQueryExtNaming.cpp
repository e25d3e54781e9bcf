// The naming of stored results: the keywords that name them, the values they take from the
// searched chapter and the name made from the owning chapter's naming rule "NamingRuleKW".
#include <memory>
#include <unordered_set>

#include "QAXCatalogPersistentQueryExt.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogKeywordForm.h"
#include "QAXCatalogSpecServices.h"
#include "QAXICatalogDescription.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXParmDictionary.h"
#include "QAXSysAssert.h"

using namespace QAXCatalogChapterExtInternal;

namespace {

const QAXUnicodeString kNamingRule("NamingRuleKW");
const QAXUnicodeString kNamingRuleOnly("NamingRuleOnly");
const QAXUnicodeString kPartNumber("PartNumber");
const QAXUnicodeString kName("Name");
const QAXUnicodeString kUnset("<Unset>");
const QAXUnicodeString kSeparator("_");

bool Same(const QAXUnicodeString& iFirst, const QAXUnicodeString& iSecond) {
  return iFirst.Compare(iSecond) == QAXUnicodeString::Identical;
}

void AppendPiece(QAXUnicodeString& ioName, const QAXUnicodeString& iPiece, bool iSeparate) {
  if (iSeparate)
    ioName += kSeparator;
  ioName += iPiece;
}

// The literal holds a value exactly when the description has a value text for the keyword that
// the literal's type accepts.
void ValuateLiteralWithDescription(QAXIFepParm& ioLiteral, const QAXUnicodeString& iKeyword,
                                   QAXICatalogDescription& iDescription) {
  ioLiteral.SetName(iKeyword);
  QAXUnicodeString text;
  if (FAILED(iDescription.GetValue(iKeyword, text)) || FAILED(ioLiteral.Valuate(text)))
    ioLiteral.Unset();
}

// The value text of keyword iKeyword of iStored, read through a volatile literal of its type.
QAXUnicodeString LiteralText(QAXICatalogKeyword& iKeyword, const QAXUnicodeString& iName,
                             QAXICatalogDescription& iStored) {
  QAXParmDictionary* dictionary = QAXParmDictionary::Get();
  QAXIFepType_var type = QAXAdopt(iKeyword.GetType());
  if (!dictionary || !type)
    return QAXUnicodeString();
  QAXIFepParmFactory_var factory = QAXAdopt(dictionary->GetVolatileFactory());
  QAXIFepParm_var literal = !factory ? nullptr : QAXAdopt(factory->CreateLiteral(type, iName));
  if (!literal)
    return QAXUnicodeString();
  ValuateLiteralWithDescription(*literal, iName, iStored);
  return literal->IsSet() ? literal->Show() : QAXUnicodeString();
}

// The display piece of an open keyword: a magnitude's value in the magnitude's unit, written "%g"
// followed directly by the unit's text; any other type's value text as it stands.
QAXUnicodeString DisplayPiece(QAXICatalogChapter& iSearched, const QAXUnicodeString& iName,
                              QAXICatalogDescription& iResult, const QAXUnicodeString& iText) {
  QAXICatalogKeyword_var keyword = QAXAdopt(iSearched.FindKeyword(iName));
  QAXIFepType_var type = !keyword ? nullptr : QAXAdopt(keyword->GetType());
  if (!type)
    return QAXUnicodeString();
  QAXIFepMagnitude_var magnitude(type);
  if (!magnitude)
    return iText;
  QAXIFepUnit_var unit = QAXAdopt(magnitude->GetUnit());
  QAXUnicodeString piece;
  double value = 0.0;
  if (!!unit) {
    iResult.GetDouble(iName, value);
    unit->Format(value, piece);
  }
  return piece;
}

// Valued keywords take the searched chapter's default value, when it has one.
void TakeSearchedDefaults(QAXListValQAXICatalogKeyword_var& iValued, QAXICatalogChapter& iSearched,
                          QAXICatalogDescription& ioStored) {
  for (int i = 1; i <= iValued.Size(); ++i) {
    QAXICatalogKeyword* keyword = iValued[i];
    if (!keyword)
      continue;
    const QAXUnicodeString name = keyword->GetName();
    QAXIFepType_var type = QAXAdopt(keyword->GetType());
    QAXCatalogWithValueOf(QAXCatalogFormOf(type), [&](auto& value) {
      if (iSearched.GetDefaultValue(name, value))
        QAXCatalogSetValue(ioStored, name, value);
    });
  }
}

// The name from the owner's naming entries iEntries: the result's name for the part number, a
// keyword's text, or the stored value of any other entry. True when the entries ask for the rule
// alone.
bool NameByRules(QAXICatalogChapter& iOwner, const QAXListValQAXUnicodeString& iEntries,
                 const QAXUnicodeString& iResultName, QAXICatalogDescription& iStored,
                 QAXUnicodeString& ioName) {
  bool namingOnly = false;
  for (int k = 1; k <= iEntries.Size(); ++k) {
    const QAXUnicodeString& entry = iEntries[k];
    if (!namingOnly && Same(entry, kNamingRuleOnly)) {
      namingOnly = true;
      continue;
    }
    if (Same(entry, kPartNumber)) {
      AppendPiece(ioName, iResultName, !ioName.IsEmpty());
      continue;
    }
    QAXUnicodeString piece;
    QAXICatalogKeyword_var keyword = QAXAdopt(iOwner.FindKeyword(entry));
    if (!keyword)
      iStored.GetValue(entry, piece);
    else
      piece = LiteralText(*keyword, entry, iStored);
    if (!piece.IsEmpty())
      AppendPiece(ioName, piece, k != 1);
  }
  return namingOnly;
}

// Each open keyword but the name and the naming rule takes the result's value, and its shown
// piece is appended to the name.
void AppendOpenKeywords(QAXListValQAXICatalogKeyword_var& iOpen, QAXICatalogChapter& iSearched,
                        QAXICatalogDescription& iResult, QAXICatalogDescription& ioStored,
                        QAXUnicodeString& ioName) {
  for (int i = 1; i <= iOpen.Size(); ++i) {
    QAXICatalogKeyword* keyword = iOpen[i];
    if (!keyword) {
      QAXSysCheckFailure("ipListOfNamingKeywords_k!=NULL_var", __FILE__, __LINE__);
      continue;
    }
    const QAXUnicodeString keywordName = keyword->GetName();
    if (Same(keywordName, kName) || Same(keywordName, kNamingRule))
      continue;
    QAXUnicodeString text;
    if (FAILED(iResult.GetValue(keywordName, text)))
      continue;
    QAXUnicodeString piece = DisplayPiece(iSearched, keywordName, iResult, text);
    ioStored.SetValue(keywordName, text);
    if (!piece.IsEmpty())
      AppendPiece(ioName, piece, !ioName.IsEmpty());
  }
}

} // namespace

bool QAXCatalogPersistentQueryExt::NamingEntries(QAXICatalogChapter& iOwner,
                                                 QAXListValQAXUnicodeString& oEntries) {
  oEntries.RemoveAll();
  QAXICatalogKeyword_var keyword = QAXAdopt(iOwner.FindKeyword(kNamingRule));
  if (!keyword)
    return false;
  QAXIFepParm_var parameter(keyword);
  if (!parameter)
    return true;
  const std::string text = parameter->Show().ToUTF8();
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type comma = text.find(',', start);
    oEntries.Append(QAXUnicodeString(text.substr(start, comma - start).c_str()));
    if (comma == std::string::npos)
      break;
    start = comma + 1;
  }
  // An unvalued rule reads "<Unset>": no entry.
  if (oEntries.Size() > 0 && Same(oEntries[oEntries.Size()], kUnset))
    oEntries.RemovePosition(oEntries.Size());
  return true;
}

HRESULT QAXCatalogPersistentQueryExt::SelectNamingKeywords(
    QAXICatalogChapter* iOwner, const QAXUnicodeString& iQuery,
    QAXListValQAXICatalogKeyword_var& oOpen, QAXListValQAXICatalogKeyword_var& oValued) {
  if (!iOwner)
    return E_FAIL;
  QAXListValQAXUnicodeString entries;
  const bool hasRule = NamingEntries(*iOwner, entries);

  QAXListValQAXICatalogKeyword_var* keywords = nullptr;
  HRESULT listed = iOwner->ListKeywords(keywords);
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> owned(keywords);
  QAXListValQAXUnicodeString queryKeywords, values, operators, connectors;
  if (FAILED(listed) || !keywords ||
      FAILED(
          QAXCatalogSpecServices::ParseQuery(iQuery, queryKeywords, values, operators, connectors)))
    return E_FAIL;
  std::unordered_set<QAXUnicodeString> inQuery, inRule;
  for (int i = 1; i <= queryKeywords.Size(); ++i)
    inQuery.insert(queryKeywords[i]);
  for (int i = 1; i <= entries.Size(); ++i)
    inRule.insert(entries[i]);

  for (int i = 1; i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    if (!keyword) {
      QAXSysCheckFailure("pListOfKeywords_i!=NULL_var", __FILE__, __LINE__);
      continue;
    }
    const QAXUnicodeString name = keyword->GetName();
    QAXIFepParm_var parameter(keyword);
    const bool valued = !!parameter && parameter->IsSet();
    if (hasRule && !inQuery.count(name) && !inRule.count(name) && !valued)
      oOpen.Append(QAXICatalogKeyword_var(keyword));
    if (valued && !Same(name, kNamingRule))
      oValued.Append(QAXICatalogKeyword_var(keyword));
  }
  return E_FAIL;
}

HRESULT QAXCatalogPersistentQueryExt::NameStoredResult(QAXICatalogChapter* iOwner,
                                                       QAXICatalogDescription* iStored,
                                                       QAXICatalogChapter* iSearched,
                                                       QAXICatalogDescription* iResult,
                                                       QAXListValQAXICatalogKeyword_var* iOpen,
                                                       QAXListValQAXICatalogKeyword_var* iValued) {
  if (!iStored || !iSearched || !iResult || !iOpen || !iValued)
    return E_FAIL;
  if (!iOwner) {
    QAXSysCheckFailure("ipCurrentChapter != NULL", __FILE__, __LINE__);
    return E_FAIL;
  }
  TakeSearchedDefaults(*iValued, *iSearched, *iStored);
  QAXUnicodeString resultName;
  iResult->GetName(resultName);
  QAXUnicodeString name;
  QAXListValQAXUnicodeString entries;
  NamingEntries(*iOwner, entries);
  const bool namingOnly = NameByRules(*iOwner, entries, resultName, *iStored, name);
  if (!namingOnly)
    AppendOpenKeywords(*iOpen, *iSearched, *iResult, *iStored, name);
  if (name.IsEmpty())
    name = resultName;
  // A stored result found again mostly keeps its name: nothing to check or write then.
  QAXUnicodeString current;
  if (FAILED(iStored->GetName(current)) || !Same(current, name))
    iStored->SetName(name);
  return S_OK;
}

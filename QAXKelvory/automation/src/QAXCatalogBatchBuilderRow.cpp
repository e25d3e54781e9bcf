// A description row: the description, its name, its keyword values, its referenced document and
// the preview or sub-chapter filter that follows it.
#include <string>
#include <utility>

#include "QAXCatalogBatchBuilder.h"
#include "QAXCatalogBuildCodes.h"
#include "QAXCatalogBuildPaths.h"
#include "QAXICatalogDescription.h"
#include "QAXPevDescriptionReader.h"
#include "QAXPevDescriptionValues.h"

namespace {

bool EndsWithCatalog(const QAXUnicodeString& iPath) {
  // Read from the end as if every blank were taken out.
  static const std::u16string extension = u".catalog";
  const std::u16string& units = iPath.Units();
  std::size_t matched = 0;
  for (auto at = units.rbegin(); at != units.rend() && matched < extension.size(); ++at) {
    if (*at == u' ')
      continue;
    if (*at != extension[extension.size() - 1 - matched])
      return false;
    ++matched;
  }
  return matched == extension.size();
}

} // namespace

int QAXCatalogBatchBuilder::AddDescriptionRow(const QAXUnicodeString& iName) {
  const QAXUnicodeString number(std::to_string(++_block.descriptions).c_str());
  QAXICatalogDescription_var description;
  if (QAXICatalogDescription* made = _block.chapter->AddDescription(nullptr)) {
    description = made;
    made->Release();
  }
  if (!description) {
    _report.Fail("Description.ErrorMessage", {number});
    return QAXBuildDescriptionRefused;
  }
  _block.values->Bind(description);
  static const std::string rule = "\n" + std::string(61, '-') + "\n";
  _texts.definition.WriteAfter(_report, rule, {number});

  // A name the chapter refuses (another description bears it) is reported as refused, not as
  // given; the row goes on under the description's own name.
  if (SUCCEEDED(description->SetName(iName)))
    _report.WriteKey(_texts.name, {iName});
  else
    _report.WriteKey(_texts.nameRefused, {iName});

  // One string for the row's fields: each read replaces the last.
  QAXUnicodeString field;
  for (int k = 0; k < int(_block.keywords.size()); ++k) {
    if (!ReadNextField(field) || field.IsEmpty())
      continue;
    if (const int code = SetValue(k, field, number))
      return code;
  }
  if (const int code = SetReferencedDocument(description, number))
    return code;
  QAXUnicodeString extra;
  ReadNextField(extra);
  if (!extra.IsEmpty())
    _report.WriteKey("DescriptionValues.ErrorMessage", {number});
  return QAXBuildDone;
}

int QAXCatalogBatchBuilder::SetValue(int iIndex, const QAXUnicodeString& iField,
                                     const QAXUnicodeString& iNumber) {
  const Keyword& keyword = _block.keywords[iIndex];
  QAXCatalogBuildValues& values = *_block.values;
  // What the report shows: the field as written, or what a case below read into text.
  const std::u16string* shown = &iField.Units();
  QAXUnicodeString text;
  bool withUnit = false;
  switch (keyword.kind) {
  case Kind::Integer: {
    int value = 0;
    if (!ReadIntegerValue(iField, value)) {
      _report.Fail("KeywordIntegerValue.ErrorMessage", {keyword.name, iNumber});
      return QAXBuildBadInteger;
    }
    values.SetInteger(iIndex, value);
    break;
  }
  case Kind::Boolean: {
    unsigned char value = 0;
    if (!ReadBooleanValue(iField, value)) {
      _report.Fail("KeywordBooleanValue.ErrorMessage", {keyword.name, iNumber});
      return QAXBuildBadBoolean;
    }
    values.SetBoolean(iIndex, value);
    break;
  }
  case Kind::String: {
    switch (ReadStringValue(iField, text)) {
    case QAXPevStringReading::MissingClosingQuote:
      _report.Fail("KeywordStringQuotes.ErrorMessage", {keyword.name, iNumber});
      return QAXBuildStringWithoutClosingQuote;
    case QAXPevStringReading::SingleQuoteInside:
      _report.Fail("KeywordStringQuotes.ErrorMessage", {keyword.name, iNumber});
      return QAXBuildStringWithSingleQuote;
    case QAXPevStringReading::Read:
      break;
    }
    values.SetString(iIndex, text);
    shown = &text.Units();
    break;
  }
  case Kind::Real: {
    double value = 0.0;
    if (!ReadRealValue(iField, value)) {
      _report.Fail("KeywordDoubleValue.ErrorMessage", {keyword.name, iNumber});
      return QAXBuildBadReal;
    }
    values.SetDouble(iIndex, value);
    break;
  }
  case Kind::Magnitude: {
    double value = 0.0;
    if (!ReadMagnitudeValue(iField, keyword.type, keyword.unit, value, text)) {
      _report.Fail("KeywordDoubleValue.ErrorMessage", {keyword.name, iNumber});
      return QAXBuildBadReal;
    }
    values.SetDouble(iIndex, value);
    // A bare number is shown in the keyword's unit; a number with its unit as written.
    if (IsBareNumber(iField)) {
      shown = &text.Units();
      withUnit = true;
    }
    break;
  }
  }
  // One line per value of every row: made in place, or written from its pieces.
  if (keyword.plainLine)
    _report.WriteLine(keyword.lineHead, *shown, withUnit ? keyword.unitTail : keyword.lineTail);
  else if (withUnit)
    _report.WritePieces(
        {u"  ", keyword.name.Units(), u" = ", *shown, u" ", keyword.unitText.Units(), u"\n"});
  else
    _report.WritePieces({u"  ", keyword.name.Units(), u" = ", *shown, u"\n"});
  return QAXBuildDone;
}

int QAXCatalogBatchBuilder::SetReferencedDocument(QAXICatalogDescription* iDescription,
                                                  const QAXUnicodeString& iNumber) {
  QAXUnicodeString document;
  ReadNextField(document);
  if (document.IsEmpty()) {
    _report.WriteKey(_texts.noDocument, {iNumber});
    return QAXBuildDone;
  }
  QAXUnicodeString next;
  if (!_block.terminal) {
    if (!EndsWithCatalog(document)) {
      _report.Fail("IntermediateChapter.ErrorMessage", {iNumber});
      return QAXBuildIntermediateNeedsCatalog;
    }
    iDescription->SetObjectName(document, 1);
    _report.WriteKey(_texts.document, {document});
    ReadNextField(next);
    if (!next.IsEmpty()) {
      iDescription->SetObjectFilter(next);
      _report.WriteKey(_texts.filter, {next});
    }
    return QAXBuildDone;
  }
  if (EndsWithCatalog(document)) {
    _report.Fail("TerminalChapter.ErrorMessage", {iNumber});
    return QAXBuildTerminalRefusesCatalog;
  }
  const QAXUnicodeString resolved = _paths.Resolve(document);
  iDescription->SetObjectName(resolved, 0);
  _report.WriteKey(_texts.document, {resolved});
  ReadNextField(next);
  if (!next.IsEmpty()) {
    _paths.Resolve(next);
    iDescription->SetPreviewName(next);
    _report.WriteKey(_texts.preview, {next});
  }
  return QAXBuildDone;
}

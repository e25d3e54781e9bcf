// The rows of the expression benchmark as one knowledge instance with a cursor, the way a catalog
// chapter shows its descriptions to a query: each attribute read valuates the parameter kept for
// that keyword with the current row's value and hands out its value object.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "QAXDictionaryMacros.h"
#include "QAXFepInstanceAdapter.h"
#include "QAXGlobalFunctions.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepParmFactory.h"
#include "QAXIInstance.h"
#include "QAXObject.h"
#include "QAXParmDictionary.h"
#include "TIE_QAXIInstance.h"

struct Row {
  std::string partNumber, name, material;
  double diameter, length;
  int size;
};

class ExpressionBenchInstance : public QAXFepInstanceAdapter {
  QAXDeclareClass;

public:
  // The name given to QAXObject must stay the late type declared at the end of this header, as
  // that is how the extension is found. The creation reference is dropped once the smart pointer
  // holds the object.
  static QAXIInstance_var Make(const std::vector<Row>& iRows) {
    QAXObject* object = new QAXObject("ExpressionBenchRows");
    QAXIInstance_var instance(static_cast<QAXBaseUnknown*>(object));
    object->Release();
    Of(instance).Load(iRows);
    return instance;
  }
  // Goes from the interface back to the extension behind it. The cast is unchecked, so pass only
  // instances that came from Make.
  static ExpressionBenchInstance& Of(QAXIInstance* iInstance) {
    return *static_cast<ExpressionBenchInstance*>(iInstance->GetTiedObject());
  }

  // The cursor: the new position (from 1), 0 past the last row.
  int First() { return _index = _rows.empty() ? 0 : 1; }
  // With three rows the positions run 1, 2, 3, 0; one more call after the 0 starts again at 1.
  int Next() { return _index = _index < (int)_rows.size() ? _index + 1 : 0; }

  // Null when no row is current or the name is not one of the six keywords. There is one parameter
  // per keyword, not per row, so reading the same keyword on another row valuates the same
  // parameter again.
  QAXIValue* GetValue(const QAXUnicodeString& iName) override {
    auto slot = _slots.find(iName);
    if (_index == 0 || slot == _slots.end())
      return nullptr;
    const Stored& row = _rows[_index - 1];
    QAXIFepParm* parm = _parms[slot->second];
    // The case numbers are the positions in the keywords table of Load (0 PartNumber, 2 Diameter,
    // 5 Size by default); reorder both together.
    switch (slot->second) {
    case 0:
      parm->Valuate(row.partNumber);
      break;
    case 1:
      parm->Valuate(row.name);
      break;
    case 2:
      parm->Valuate(row.diameter);
      break;
    case 3:
      parm->Valuate(row.length);
      break;
    case 4:
      parm->Valuate(row.material);
      break;
    default:
      parm->Valuate(row.size);
      break;
    }
    return parm->GetValue();
  }

private:
  // Strings are converted once at load, so that a timed read does not pay for building them from
  // std::string.
  struct Stored {
    QAXUnicodeString partNumber, name, material;
    double diameter, length;
    int size;
  };

  void Load(const std::vector<Row>& iRows) {
    for (const Row& r : iRows)
      _rows.push_back(
          {r.partNumber.c_str(), r.name.c_str(), r.material.c_str(), r.diameter, r.length, r.size});
    QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
    QAXBaseUnknown* factory = dictionary->GetVolatileFactory();
    QAXIFepParmFactory_var parms(factory);
    factory->Release();
    QAXIFepMagnitude* length = dictionary->FindMagnitude("Length");
    // One length type serves both Diameter and Length.
    QAXIFepType_var lengthType(static_cast<QAXBaseUnknown*>(length));
    length->Release();
    const struct {
      const char* name;
      QAXIFepType* type;
    } keywords[] = {{"PartNumber", QAXParmDictionary::StringType},
                    {"Name", QAXParmDictionary::StringType},
                    {"Diameter", lengthType},
                    {"Length", lengthType},
                    {"Material", QAXParmDictionary::StringType},
                    {"Size", QAXParmDictionary::IntegerType}};
    for (const auto& k : keywords) {
      // The slot is taken before the parameter is appended, so it equals the parameter's index in
      // _parms.
      _slots.emplace(k.name, (int)_parms.size());
      QAXIFepParm* made = parms->CreateLiteral(k.type, k.name);
      _parms.emplace_back(made);
      made->Release();
    }
  }

  std::vector<Stored> _rows;
  std::unordered_map<QAXUnicodeString, int> _slots;
  std::vector<QAXIFepParm_var> _parms;
  // 0 means no current row, so GetValue gives null until First or Next is called.
  int _index = 0;
};

QAXImplementClass(ExpressionBenchInstance, QAXMetaClass::DataExtension, QAXFepInstanceAdapter,
                  "ExpressionBenchRows", "Bench");
QAXImplementTIE(QAXIInstance, ExpressionBenchInstance, 7);
QAXDictionaryRow(ExpressionBenchInstance, QAXIInstance, TIE, nullptr);

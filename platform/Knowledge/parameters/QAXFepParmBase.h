// The state and behaviour shared by the platform's knowledge parameters (QAXIFepParm): a type,
// a value (the engine's, Unknown when unset), names, flags, a display unit, authorised values,
// and the links to the relations that read it and to the one that computes it. A change of value
// or set state drives the reading relations (RelationNetwork). Instance-valued parameters hold
// their instance with one reference and show it to the engine through an InstanceBridge.
//
// The class also serves QAXIValue (the parameter's current value, answered while it is set) and
// QAXIAlias (the own name) through TIE adapters of its concrete classes.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "QAXIFepParm.h"
#include "QAXIFepType.h"
#include "QAXIInstance.h"
#include "QAXKnowledgeType.h"
#include "QAXKnowledgeValue.h"

namespace qax::knowledge {
class DrivenRelation;
class InstanceBridge;
class Unit;
} // namespace qax::knowledge

class QAXFepParmBase : public QAXIFepParm {
  QAXDeclareClass;

public:
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  // QAXIFepParm
  QAXIFepType* GetType() override;
  QAXUnicodeString GetName() override;
  HRESULT SetName(const QAXUnicodeString& iName) override;
  QAXFep::Boolean UseOwnName() override;
  QAXUnicodeString GetOwnName() override;
  HRESULT Valuate(int iValue) override;
  HRESULT Valuate(double iValue) override;
  HRESULT Valuate(QAXFep::Boolean iValue) override;
  HRESULT Valuate(const QAXUnicodeString& iText) override;
  HRESULT Valuate(QAXIFepParm* iOther) override;
  HRESULT Unset() override;
  int IsSet() override;
  QAXUnicodeString Show() override;
  QAXIValue* GetValue() override;
  int ValueAsInteger() override;
  double ValueAsReal() override;
  QAXFep::Boolean ValueAsBoolean() override;
  QAXUnicodeString ValueAsString() override;
  QAXFep::Boolean IsHidden() override;
  void SetHidden(QAXFep::Boolean iHidden) override;
  QAXFep::Boolean GetUserFlag() override;
  void SetUserFlag(QAXFep::Boolean iFlag) override;
  QAXIParmValuator_var GetValuator() override;
  const QAXListValQAXUnicodeString& GetAuthorisedTexts() override;
  const QAXListVal<double>& GetAuthorisedReals() override;
  HRESULT SetAuthorisedValues(const QAXListValQAXUnicodeString& iTexts) override;
  HRESULT SetAuthorisedValues(const QAXListVal<double>& iReals) override;
  HRESULT SetDisplayUnit(QAXIFepUnit* iUnit) override;
  QAXIFepUnit* GetDisplayUnit() override;

  // QAXIValue (GetType is the parameter's)
  int AsInteger() { return ValueAsInteger(); }
  double AsReal() { return ValueAsReal(); }
  QAXFep::Boolean AsBoolean() { return ValueAsBoolean(); }
  QAXUnicodeString AsString() { return ValueAsString(); }

  // QAXIAlias: an empty alias clears the own name; GetAlias answers the own name, else the name.
  void SetAlias(const QAXUnicodeString& iAlias);
  QAXUnicodeString GetAlias();

  // The engine's view.
  const qax::knowledge::Type& GetKnowledgeType() {
    Sync();
    return _type;
  }
  const qax::knowledge::Value& GetKnowledgeValue() {
    Sync();
    return _value;
  }
  const qax::knowledge::Unit* GetKnowledgeDisplayUnit() {
    Sync();
    return _displayUnit;
  }

  // Valuation by a relation: iValue converted to the type (Unknown, or a value that does not
  // fit, unsets), bypassing the refusal of computed parameters. iDrive: drive the reading
  // relations too. True when the parameter took a value.
  bool SetComputedValue(const qax::knowledge::Value& iValue, bool iDrive);

  // Manual valuation by an engine value converted to the type (Unknown unsets): S_OK; E_FAIL,
  // nothing changed, when computed by an active relation or the value does not fit.
  HRESULT ValuateWith(const qax::knowledge::Value& iValue);
  // The value any parameter holds (read through its interface when it is none of the
  // platform's); Unknown when unset or unreadable.
  static qax::knowledge::Value ValueOf(QAXIFepParm* iParm);

  // Relation links.
  const std::vector<qax::knowledge::DrivenRelation*>& GetReaders() {
    Sync();
    return _readers;
  }
  void AddReader(qax::knowledge::DrivenRelation* iRelation);
  void RemoveReader(qax::knowledge::DrivenRelation* iRelation);
  qax::knowledge::DrivenRelation* GetValuatorRelation() {
    Sync();
    return _valuator;
  }
  void SetValuatorRelation(qax::knowledge::DrivenRelation* iRelation) {
    Sync();
    _valuator = iRelation;
  }
  // True while an active relation computes the parameter.
  bool IsComputed();

  // The parameter behind any interface pointer of it (no reference); null for other objects.
  // Cheap: evaluations call it for every argument and attribute value.
  static QAXFepParmBase* From(QAXBaseUnknown* iObject);
  // Makes objects of a concrete parameter class found by From (one call per class, at load).
  static bool RegisterClass(const std::type_info& iClass);

protected:
  // iTypeObject: the type of a typed parameter (null for an instance literal).
  QAXFepParmBase(const qax::knowledge::Type& iType, QAXIFepType* iTypeObject,
                 const QAXUnicodeString& iName);
  ~QAXFepParmBase() override;

  // Makes the parameter an instance literal holding iInstance (null: unset).
  void SetInstance(QAXIInstance* iInstance);
  // Called after every change, naming what changed (Value: the value or the set state).
  enum class Change { Value, Name, OwnName, Hidden, UserFlag, DisplayUnit, Authorised };
  virtual void Changed(Change) {}
  // Parameters whose state lives elsewhere (document parameters) start unloaded: the first use
  // calls Load once, which sets the protected state below.
  void SetUnloaded() { _loaded = false; }
  // For a new one made here: nothing to load.
  void MarkLoaded() { _loaded = true; }
  virtual void Load() {}
  void Sync() {
    if (!_loaded) {
      _loaded = true;
      Load();
    }
  }

private:
  // Takes iValue (already of the type); drives the readers when the value or its set state
  // changed and iDrive is set.
  void Store(const qax::knowledge::Value& iValue, bool iDrive);
  HRESULT ValuateManually(const qax::knowledge::Value& iValue);
  void StoreInstance(QAXIInstance* iInstance, bool iDrive);

  bool _loaded = true;

protected:
  qax::knowledge::Type _type;
  QAXIFepType_var _typeObject;
  bool _instanceLiteral = false;
  qax::knowledge::Value _value;
  QAXIInstance_var _instance;
  std::unique_ptr<qax::knowledge::InstanceBridge> _bridge;
  QAXUnicodeString _name;
  QAXUnicodeString _ownName;
  bool _hidden = false;
  bool _userFlag = false;
  const qax::knowledge::Unit* _displayUnit = nullptr;
  QAXListValQAXUnicodeString _authorisedTexts;
  QAXListVal<double> _authorisedReals;

private:
  std::vector<qax::knowledge::DrivenRelation*> _readers;
  qax::knowledge::DrivenRelation* _valuator = nullptr;
  QAXBaseUnknown* _valueAdapter = nullptr; // kept by the component: lives as long as it does
};

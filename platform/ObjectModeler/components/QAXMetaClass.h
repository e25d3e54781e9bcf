// Metaclasses: the object modeler's description of a class, an interface, a TIE adapter or a late
// type. Metaclasses live for the process: the retrieval functions make one on first use, keep it
// in the caller's static and find it again by name (classes) or identifier (interfaces) when a
// library is loaded anew. Constructing one registers it by name; destroying it unregisters it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "QAXSysTypes.h"

class QAXListValQAXUnicodeString;

// Identifies metaclass registrations in QAXFillDictionary and AddDictionary.
extern const CLSID CLSID_QAXMetaClass;

class QAXMetaClass {
public:
  // The class-type enumeration. Values 1 to 8 are fixed by the dictionary tables; 0 names a late
  // type that no class carries.
  enum TypeOfClass {
    LateType = 0,
    Implementation = 1, // a component of its own
    DataExtension = 2,
    CodeExtension = 3, // exposed through a TIE adapter, no data
    BOAExtension = 4,  // derives from the interface it implements
    TIEAdapter6 = 6,   // adapter dying at its last release
    TIEAdapter7 = 7,   // adapter kept by its component for its life
    Interface = 8
  };

  // Class metaclass (kinds 1 to 4). iLateType is the late type the class extends (a component
  // class: the late type after its class names in its chain); null for none.
  QAXMetaClass(const char* iName, int iKind, const QAXMetaClass* iBase, const char* iLateType,
               const char* iFW, std::size_t iSize);
  // Interface metaclass (kind 8, iClass null) or TIE adapter metaclass (kind 6 or 7: iBase is
  // the interface's metaclass, iClass the extension class's).
  QAXMetaClass(const IID& iIID, const char* iName, const QAXMetaClass* iBase,
               const QAXMetaClass* iClass, int iKind);
  ~QAXMetaClass();
  QAXMetaClass(const QAXMetaClass&) = delete;
  QAXMetaClass& operator=(const QAXMetaClass&) = delete;

  // The class also extends that late type (a late-type or class metaclass; null is ignored). Must
  // precede the class's first dictionary entry; a repeated call adds nothing.
  void SetExtensionOf(const QAXMetaClass* iLateTypeMeta);
  const std::vector<std::string>& GetExtensionOf() const { return _extensionOf; }

  void SetFWname(const char* iFW) { _fw = iFW ? iFW : ""; }
  const char* GetFWname() const { return _fw.c_str(); }
  const char* GetClassName() const { return _name.c_str(); }
  // The late type the class extends; null when none.
  const char* GetLateType() const { return _lateType.empty() ? nullptr : _lateType.c_str(); }
  int GetKind() const { return _kind; }
  const QAXMetaClass* GetBase() const { return _base; }
  // Interface and adapter metaclasses: the interface identifier; others: all zeros.
  const IID& GetIID() const { return _iid; }
  // Adapter metaclass: the extension class's metaclass; others: null.
  const QAXMetaClass* GetClass() const { return _class; }
  std::size_t GetSize() const { return _size; }
  bool IsClass() const { return _kind >= Implementation && _kind <= BOAExtension; }

  // A code extension without state of its own (through kind-6 adapters): its object is made for a
  // use and destroyed once its last adapter goes and nobody holds it, instead of being kept by
  // the component for its life. Many components asked once each then cost nothing afterwards.
  // It keeps nothing of its own: the last one gone may serve again, on any component.
  void SetTransient() { _transient = true; }
  bool IsTransient() const { return _transient; }

  // True when iMeta is this metaclass or one of its bases.
  int IsAKindOf(const QAXMetaClass* iMeta) const;

  // Enters an interface into the name <-> identifier registry (iCLSID: CLSID_QAXMetaClass; iKind:
  // "MetaObject"). S_OK; E_INVALIDARG for a null name or metaclass; E_FAIL when the name is
  // already bound to another identifier (soft check).
  static HRESULT AddDictionary(const IID& iIID, const CLSID& iCLSID, const char* iName,
                               const char* iKind, QAXMetaClass* iMeta);
  // The metaclass and identifier of an interface known by name. E_FAIL and oIID unset for an
  // unknown name.
  static HRESULT QueryMetaObject(const char* iInterfaceName, const QAXMetaClass*& oMeta, IID& oIID);
  // The late types with a dictionary entry for the interface, in registration order (appended).
  static void ListOfSupportedClass(const char* iInterfaceName, std::vector<std::string>& oTypes);
  static void ListOfSupportedClass(const char* iInterfaceName,
                                   QAXListValQAXUnicodeString& oLateTypes);

private:
  std::string _name;
  int _kind;
  const QAXMetaClass* _base;
  const QAXMetaClass* _class = nullptr;
  std::string _lateType;
  std::string _fw;
  std::size_t _size = 0;
  IID _iid{};
  std::vector<std::string> _extensionOf;
  bool _transient = false;
};

// Class metaclass, made once: answers ioMeta when set; else the metaclass of that class name made
// before (a library loaded again), else a new one. Kept in ioMeta.
QAXMetaClass* fct_RetrieveMetaObject(QAXMetaClass*& ioMeta, const char* iName, int iKind,
                                     const QAXMetaClass* iBase, const char* iLateType,
                                     const char* iFW, std::size_t iSize);
// Interface metaclass, made once and entered into the dictionary (AddDictionary) with its
// framework name.
QAXMetaClass* fct_RetrieveMetaObject(QAXMetaClass*& ioMeta, const IID& iIID, const char* iName,
                                     const QAXMetaClass* iBase, const char* iFW);
// TIE adapter metaclass (kind 6 or 7), made once per interface, class and kind.
QAXMetaClass* fct_RetrieveMetaObject(QAXMetaClass*& ioMeta, const IID& iIID, const char* iName,
                                     const QAXMetaClass* iInterface, const QAXMetaClass* iClass,
                                     int iKind);

// The metaclass of a class, an interface or a known late type, by name; null when unknown. A late
// type is known once a class names it, SetExtensionOf names it, or the platform declares it.
QAXMetaClass* fct_FindMetaObject(const char* iName);

// Makes a late type known (the platform's own late types, start-ups of feature catalogs). Answers
// its metaclass: the class of that name when there is one.
QAXMetaClass* QAXDeclareLateType(const char* iName);

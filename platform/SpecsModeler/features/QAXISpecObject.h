// A feature: an object of a start-up of a feature catalog, member of a feature container, with
// attributes (QAXISpecAttrAccess). Its late type is its start-up's name, then the start-up's super
// start-ups, then "QAXFeature". Every pointer handed out carries one reference; a dead feature
// (removed) fails every operation.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIContainer;
class QAXISpecAttrKey;

extern const IID IID_QAXISpecObject;

class QAXISpecObject : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The feature's name in its container (names need not be unique).
  virtual QAXUnicodeString GetName() = 0;
  // Renames the feature. E_FAIL on a dead feature or a start-up.
  virtual HRESULT SetName(const QAXUnicodeString& iName) = 0;
  virtual QAXIContainer* GetFeatContainer() = 0;
  // The feature holding it in a component attribute, or null; the name of that attribute.
  virtual QAXISpecObject* GetFather() = 0;
  virtual QAXString GetFatherAttribute() = 0;
  // Its start-up (itself for a start-up and for a feature made outside any catalog); the first
  // start-up of the start-up's super chain.
  virtual QAXISpecObject* GetStartUp() = 0;
  virtual QAXISpecObject* GetRootStartUp() = 0;
  // Adds an attribute of its own: quality 0 plain (value kinds) or component (feature kinds), 1
  // reference; iElementKind for lists. A name the feature already has answers the existing key
  // and changes nothing; a bad kind answers null.
  virtual QAXISpecAttrKey* AddAttribute(const char* iName, int iKind, int iQuality = 0,
                                        int iElementKind = 0) = 0;
  // Removes an attribute added to this feature and its local values (instances keep theirs as
  // definitions of their own); for any other attribute only the local values go. E_FAIL for an
  // attribute the feature does not have.
  virtual HRESULT RemoveAttribute(const char* iName) = 0;
  // A new instance reading everything it does not valuate from this feature; its components are
  // instances of this feature's. An empty name gives "<name>.<k>". A null container is this
  // feature's. Null on failure.
  virtual QAXISpecObject* Instanciate(const QAXUnicodeString& iName,
                                      QAXBaseUnknown* iContainer = nullptr, int iFlags = 0) = 0;
  // Removes one of its components (as LifeCycleObject::remove on it). E_FAIL for a feature that
  // is not its component, or when the removal is refused.
  virtual HRESULT RemoveComponent(QAXISpecObject* iComponent) = 0;
  // Removes every local value of its value and link attributes (component lists stay).
  virtual HRESULT ResetToReference() = 0;
  // Moves this feature's reference R out of the single component attribute iFromAttr of R's
  // father and appends it to iToOwner's list iToAttr. S_OK (also when R was moved before).
  virtual HRESULT MoveReference(const char* iFromAttr, QAXISpecObject* iToOwner,
                                const char* iToAttr) = 0;
  virtual HRESULT Refresh() = 0;

protected:
  ~QAXISpecObject() override;
};

typedef QAX_var<QAXISpecObject> QAXISpecObject_var;

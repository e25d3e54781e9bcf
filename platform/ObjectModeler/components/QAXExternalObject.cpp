/*
 * Keeps a table of factories by class name and makes objects through them, loading the named
 * library when the class is not in the table. The first reference of each object made goes into a
 * held list while the caller gets the bare pointer; the end functions take objects off that list
 * and release them. The table, the list and the call log are never freed, so they outlast static
 * destruction.
 */
#include "QAXExternalObject.h"

#include <algorithm>
#include <vector>

#include "QAXExternalObjectLog.h"
#include "QAXLibraryLoader.h"
#include "QAXOmRegistry.h"

namespace {

struct ExternalClass {
  std::string library;
  QAXExternalFactory factory = nullptr;
  bool intArgument = false;
  std::string owner; // library being loaded when it registered
};

qax::om::StringMap<ExternalClass>& Classes() {
  static auto* classes = new qax::om::StringMap<ExternalClass>;
  return *classes;
}

std::vector<QAXBaseUnknown*>& Held() {
  static auto* held = new std::vector<QAXBaseUnknown*>;
  return *held;
}

std::vector<QAXExternalObjectCall>& Calls() {
  static auto* calls = new std::vector<QAXExternalObjectCall>;
  return *calls;
}

} // namespace

HRESULT QAXRegisterExternalClass(const char* iClassName, const char* iLibrary,
                                 QAXExternalFactory iFactory, const char* iArgumentKind) {
  if (!iClassName || !*iClassName || !iFactory)
    return E_INVALIDARG;
  ExternalClass& cls = Classes()[iClassName];
  cls.library = iLibrary ? iLibrary : "";
  cls.factory = iFactory;
  cls.intArgument = iArgumentKind && std::string_view(iArgumentKind) == "int";
  cls.owner = qax::om::Registry::Get().CurrentLibrary();
  // Outside a library load the owner is found from the factory's address, so the entry can still
  // be removed by owner.
  if (cls.owner.empty())
    cls.owner = qax::om::LibraryNameOf(reinterpret_cast<const void*>(iFactory));
  return S_OK;
}

HRESULT QAXUnregisterExternalClass(const char* iClassName) {
  if (!iClassName)
    return E_INVALIDARG;
  return Classes().erase(std::string(iClassName)) ? S_OK : S_FALSE;
}

QAXBaseUnknown* QAXCreateExternalObject(const char* iClassName, void*, const char* iLibrary,
                                        void* iArgument) {
  QAXExternalObjectCall call;
  call.className = iClassName ? iClassName : "";
  call.library = iLibrary ? iLibrary : "";
  call.argument = iArgument;
  auto& classes = Classes();
  auto it = classes.find(call.className);
  // The second find, not the result of the load, tells whether the library registered the class.
  if (it == classes.end() && iLibrary && *iLibrary) {
    QAXLoadLibrary(iLibrary);
    it = classes.find(call.className);
  }
  QAXBaseUnknown* made = nullptr;
  if (it != classes.end()) {
    // The int is copied before the factory runs, so the log keeps the value passed in even if the
    // factory changes it.
    if (it->second.intArgument && iArgument) {
      call.hasIntValue = true;
      call.intValue = *static_cast<const int*>(iArgument);
    }
    made = it->second.factory(iArgument);
  }
  call.made = made != nullptr;
  QAXExternalObjectLog::Record(call);
  if (made)
    Held().push_back(made);
  return made;
}

HRESULT QAXEndExternalObject(QAXBaseUnknown* iObject) {
  auto& held = Held();
  auto it = std::find(held.begin(), held.end(), iObject);
  if (!iObject || it == held.end())
    return S_FALSE;
  // Taken off the list before the release, so code run by the object's destructor no longer finds
  // it held.
  held.erase(it);
  iObject->Release();
  return S_OK;
}

void QAXEndAllExternalObjects() {
  std::vector<QAXBaseUnknown*> held;
  // The swap empties the shared list first, so destructors that end or create external objects do
  // not disturb this walk; objects they create stay held. Release goes newest first: A, B, C end
  // as C, B, A.
  held.swap(Held());
  for (auto it = held.rbegin(); it != held.rend(); ++it)
    (*it)->Release();
}

int QAXCountExternalObjects() {
  return static_cast<int>(Held().size());
}

void QAXExternalObjectLog::Record(const QAXExternalObjectCall& iCall) {
  Calls().push_back(iCall);
}
const std::vector<QAXExternalObjectCall>& QAXExternalObjectLog::Entries() {
  return Calls();
}
void QAXExternalObjectLog::Clear() {
  Calls().clear();
}

namespace qax::om {
void ForgetExternalClassesOf(const std::string& iLibrary) {
  auto& classes = Classes();
  for (auto it = classes.begin(); it != classes.end();) {
    // Matches the owner, not the library name given at registration; an empty name removes
    // nothing, so entries without an owner stay.
    if (!iLibrary.empty() && it->second.owner == iLibrary)
      it = classes.erase(it);
    else
      ++it;
  }
}
} // namespace qax::om

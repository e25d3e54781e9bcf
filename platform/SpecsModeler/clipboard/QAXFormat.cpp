/*
 * Keeps two lists of clipboard formats: those ever made, which own the objects, and those bound in
 * the current session. Binding adds to the second and makes an object only for a new name; a
 * session reset empties the second alone.
 */
#include "QAXFormat.h"

#include <memory>
#include <vector>

#include "QAXSession.h"

namespace {
struct Formats {
  std::vector<std::unique_ptr<QAXFormat>> all; // every format ever made
  std::vector<const QAXFormat*> bound;         // in binding order
};
Formats& Registry() {
  static Formats* formats = new Formats; // pointers handed out outlive every user
  return *formats;
}
void ResetOnNewSession() {
  QAXFormat::ResetBindings();
}
} // namespace

const QAXFormat* QAXFormat::GetRegisteredFormat(const char* iName) {
  if (!iName)
    return nullptr;
  for (const QAXFormat* f : Registry().bound)
    if (f->_name == iName)
      return f;
  return nullptr;
}

void QAXFormat::ListNativeFormats(std::vector<const QAXFormat*>& oFormats) {
  oFormats.insert(oFormats.end(), Registry().bound.begin(), Registry().bound.end());
}

void QAXFormat::ResetBindings() {
  Registry().bound.clear();
}

HRESULT SpecBindNativeFormat(const char* iName, void*) {
  if (!iName || !*iName)
    return E_FAIL;
  // The static initializer installs the reset hook once, at the first binding with a usable name.
  static const bool hooked = (QAXSession::AddResetHook(&ResetOnNewSession), true);
  (void)hooked;
  if (QAXFormat::GetRegisteredFormat(iName))
    return S_FALSE;
  Formats& r = Registry();
  const QAXFormat* format = nullptr;
  // After a reset, a name bound before is found here, so it gets the same pointer back and S_OK.
  for (const auto& f : r.all)
    if (std::string_view(f->GetName()) == iName)
      format = f.get();
  if (!format) {
    r.all.push_back(std::make_unique<QAXFormat>(iName));
    format = r.all.back().get();
  }
  r.bound.push_back(format);
  return S_OK;
}

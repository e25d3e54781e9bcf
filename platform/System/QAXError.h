// Errors raised by the system: counted components built from a message key and catalog, with
// parameters. GetReturn makes an error the last error and answers E_FAIL; the user interface
// fetches it with QAXGetLastError.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"

class QAXListValQAXUnicodeString;

extern const IID IID_QAXError;

class QAXError : public QAXBaseUnknown {
public:
  QAXError(const char* iKey = "", const char* iCatalog = "");

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  void SetNLSParameters(int iCount, const QAXUnicodeString* iParams); // up to 9 kept
  void GetNLSParameters(QAXListValQAXUnicodeString& oParams) const;   // replaces oParams' content
  int GetNLSParameterCount() const;
  const QAXUnicodeString& GetNLSParameter(int iIndex) const; // 1-based; empty when out of range
  QAXString GetMsgId() const { return _key; }
  QAXString GetMsgCatalog() const { return _catalog; }
  void SetInformationOnErrorType(int iType) { _errorType = iType; }
  int GetInformationOnErrorType() const { return _errorType; }
  // BuildMessage(catalog, key, parameters, "").
  QAXUnicodeString GetNLSMessage() const;

  // Answers E_FAIL and makes iError the last error, recorded with E_FAIL. The last error keeps
  // a reference of its own: the caller still releases what it holds. A null iError clears it.
  static HRESULT GetReturn(QAXError* iError);
  // The last error with one reference, or null.
  static QAXError* QAXGetLastError();
  // The last error when it was recorded with iCode, else null.
  static QAXError* QAXGetLastError(HRESULT iCode);
  static void ClearLastError();

  const char* IsA() const override { return "QAXError"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXError() override;

private:
  QAXString _key, _catalog;
  QAXUnicodeString _params[9];
  int _paramCount = 0;
  int _errorType = 0;
};

class QAXInternalError : public QAXError {
public:
  QAXInternalError(const char* iKey, const char* iCatalog) : QAXError(iKey, iCatalog) {}
  const char* IsA() const override { return "QAXInternalError"; }
  int IsAKindOf(const char* iName) const override;
};

// Thrown by QAXThrow: holds one reference on the error.
class QAXErrorException {
public:
  explicit QAXErrorException(QAXError* iError); // takes one more reference
  QAXErrorException(const QAXErrorException&);
  QAXErrorException& operator=(const QAXErrorException&);
  virtual ~QAXErrorException();
  QAXError* GetError() const { return _error; } // no reference added

private:
  QAXError* _error;
};

// Thrown by operator-> of a null typed handle; its error is ("NullHandle", "QAXPlatformMsg") with
// the handle's interface name as parameter 1.
class QAXNullHandleException : public QAXErrorException {
public:
  explicit QAXNullHandleException(const char* iInterfaceName);
};

// Throws QAXErrorException on iError, taking over the caller's reference: QAXThrow(new
// QAXInternalError(...)) leaves the exception as the only holder.
[[noreturn]] void QAXThrow(QAXError* iError);

// QAXTry { ... } QAXCatch(QAXError, e) { ... } QAXCatchOthers { ... } QAXEndTry
// The macros carry the braces of the try and catch blocks; a QAXCatch whose class does not match
// the thrown error rethrows it.
#define QAXTry try {
#define QAXCatch(Class, var)                                                                       \
  }                                                                                                \
  catch (const QAXErrorException& qax_exc_##var) {                                                 \
    Class* var = dynamic_cast<Class*>(qax_exc_##var.GetError());                                   \
    if (!var)                                                                                      \
      throw;
#define QAXCatchOthers                                                                             \
  }                                                                                                \
  catch (...) {
#define QAXEndTry }
#define QAXRethrow throw

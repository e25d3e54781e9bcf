// Stand-ins for what the run commands meet: descriptions whose pointed object, kind, document
// identifier and keyword values a test chooses; document identifiers of a chosen type; and
// instantiation handlers registered on a few fixed late types, which record every call and answer
// as the test tells them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CatalogInterfaceDoubles.h"
#include "QAXFillDictionary.h"
#include "QAXICatalogInstantiation.h"
#include "QAXIDocId.h"

namespace kelvory::test::runcmd {

// A description that answers the library's identifier of its interface itself.
class PointingDescription : public DescriptionDouble {
public:
  PointingDescription(const char* iName, const IID* iInterface)
      : DescriptionDouble(iName), _interface(iInterface), _displayName(iName) {}

  // A failing KindOf when iKnown is false.
  void Points(COMPONENT_KINDOF iKind, QAXBaseUnknown* iObject, bool iKnown = true);
  void SetDocId(QAXIDocId* iDocId);
  void SetValue(const std::string& iKeyword, const std::string& iText) {
    _values[iKeyword] = iText;
  }

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  HRESULT KindOf(COMPONENT_KINDOF& oKind) override;
  HRESULT GetObject(QAXBaseUnknown*& oObject) override;
  HRESULT GetObjectDocId(QAXIDocId*& oDocId) override;
  HRESULT GetObjectDisplayName(QAXUnicodeString& oName) override;
  HRESULT GetValue(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue) override;

protected:
  ~PointingDescription() override;

private:
  const IID* _interface;
  QAXUnicodeString _displayName;
  COMPONENT_KINDOF _kind = COMPONENT_UNSET;
  bool _known = true;
  QAXBaseUnknown* _object = nullptr; // one reference
  QAXIDocId* _docId = nullptr;       // one reference
  std::map<std::string, std::string> _values;
};

// The late types that carry a test handler.
inline const char* const kWorkbenchHandler = "TestWorkbench_init";
inline const char* const kWorkshopHandler = "TestWorkshop_init";
inline const char* const kDocumentHandler = "TestPart_ForCatalog";
inline const char* const kPointedHandler = "TestPointedItem";

// What a handler answers: its result, and whether it declines by leaving the flag set.
struct HandlerAnswer {
  HRESULT result = S_OK;
  bool declines = false;
};

struct HandlerCall {
  std::string lateType;
  const QAXICatalogLink* link;
  const QAXICatalogBrowser* browser;
  int linkMode;
  int flag;
  int notDoneOnEntry;
};

// The handlers' dictionary entries while it lives (made after the library loads, dropped before
// it unloads), their answers and the calls they received, in order.
class Handlers {
public:
  Handlers();
  ~Handlers();
  Handlers(const Handlers&) = delete;
  Handlers& operator=(const Handlers&) = delete;

  void Answer(const char* iLateType, HandlerAnswer iAnswer) { _answers[iLateType] = iAnswer; }
  const std::vector<HandlerCall>& Calls() const { return _calls; }
  std::vector<std::string> CalledLateTypes() const;

  static Handlers* Current();
  HandlerAnswer AnswerOf(const std::string& iLateType) const;
  void Record(const HandlerCall& iCall) { _calls.push_back(iCall); }

private:
  std::vector<std::unique_ptr<QAXFillDictionary>> _rows;
  std::map<std::string, HandlerAnswer> _answers;
  std::vector<HandlerCall> _calls;
};

} // namespace kelvory::test::runcmd

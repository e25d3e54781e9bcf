// Item instantiation without a catalog: another library puts an item of a document (a part, a
// document with one knowledge template, or a member of a generic part's design table) into a
// document, through a temporary catalog that holds one description of the item and the common
// instantiation command. A plain object: construct it on the target document, call one run
// operation, read the code, delete it (which removes the temporary catalog).
#pragma once

#include <functional>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"

class QAXDocument;
class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXIDocId;
class QAXILinkableObject;

// 0 instantiated; -1 a step failed; -2 empty item name; -3 no family member of that name; -5 the
// target document has no editor; -7 the resolved-components mode is exactly 4.
typedef int TRZInstantiationRC;

class ExportedByQAXKelvory QAXTRZInstantiation : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  // Keeps the document with one reference; the return code starts at 0.
  explicit QAXTRZInstantiation(const QAXDocument& iDocument);

  // The item iName of the document: its one knowledge template, else the document itself.
  TRZInstantiationRC RunItemInstantiation(const QAXIDocId& iDocId, const QAXUnicodeString& iName);
  // With iFromFamily, the member iName of the first design table (with a "PartNumber" column) of
  // the generic part, resolved first; otherwise as RunItemInstantiation. The settings'
  // resolved-components mode 4 refuses (-7); a mode with the bit of value 1 does nothing.
  TRZInstantiationRC RunItemInstantiationFromGenericPart(const QAXIDocId& iDocId,
                                                         unsigned char iFromFamily,
                                                         const QAXUnicodeString& iName);

protected:
  ~QAXTRZInstantiation() override;

private:
  HRESULT ActivateUIActiveDoc();
  HRESULT RetrieveKnowledgeTemplate(QAXIDocId* iDocId, QAXILinkableObject*& oTemplate);
  HRESULT CreateTmpCatalog();
  // A named description of the temporary catalog, linked by iLink; it becomes the current one.
  HRESULT CreateLinkedDescription(const QAXUnicodeString& iName,
                                  const std::function<HRESULT(QAXICatalogDescription&)>& iLink,
                                  QAXICatalogDescription*& oDescription);
  HRESULT CreateDescription(const QAXUnicodeString& iName, const QAXIDocId& iDocId,
                            QAXICatalogDescription*& oDescription);
  HRESULT CreateDescription(const QAXUnicodeString& iName, QAXILinkableObject* iObject,
                            QAXICatalogDescription*& oDescription);
  HRESULT CreateDescriptionFromFamily(const QAXUnicodeString& iName, const QAXIDocId& iDocId,
                                      QAXICatalogDescription*& oDescription);
  HRESULT Instantiate();

  QAXDocument* _tmpCatalog = nullptr;
  QAXICatalogChapter* _rootChapter = nullptr;     // one reference
  QAXICatalogDescription* _description = nullptr; // one reference
  QAXDocument* _document = nullptr;               // one reference
  TRZInstantiationRC _returnCode = 0;
};

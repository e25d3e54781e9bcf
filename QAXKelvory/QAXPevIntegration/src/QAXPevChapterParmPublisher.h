// A chapter as a publisher of knowledge parameters (late type "QAXCatalogChapter"): a data
// extension answering QAXIParmPublisher and QAXIParmValuator through TIE adapters made at each
// request. It holds no data; every operation it does not override is the adapter's.
//
// Show answers "Chapter". GetDirectChildren appends, in this order and without removing repeats:
// what the adapter appends, the chapter's keywords in keyword order, then the chapter's tree
// children in tree order, each only when it answers the interface of that name (a handle with its
// own reference). GetAllChildren appends the direct children depth first, each followed by what
// its own publisher lists; a chapter already being walked is listed but not walked again (and
// lists nothing when reached again through another publisher), so a cycle of publishers ends.
#pragma once

#include "QAXFepInstanceAdapter.h"

class QAXPevChapterParmPublisher : public QAXFepInstanceAdapter {
  QAXDeclareClass;

public:
  QAXPevChapterParmPublisher() = default;

  QAXUnicodeString Show() override;
  void GetDirectChildren(const char* iInterfaceName,
                         QAXListValQAXISpecObject_var& ioChildren) override;
  void GetAllChildren(const char* iInterfaceName,
                      QAXListValQAXISpecObject_var& ioChildren) override;

protected:
  ~QAXPevChapterParmPublisher() override = default;
};

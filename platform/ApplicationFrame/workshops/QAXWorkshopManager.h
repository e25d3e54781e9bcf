// The frame's workshops: making a workshop current, the workshops already made, the headers
// each one made (the frame keeps them), the transitions asked on the way, and the text of the
// current workshop's toolbars and menu.
//
// Making workshop W current: unless W is current already, the transition of late type
// W + "_trans" (QAXIWorkbenchTransition) is asked first, when it is bound to the type of the
// current editor's document or to none; a result of 0 keeps the current workshop. The first time,
// the frame's own component (late type "QAXApplicationFrame") is asked for the interface named
// "QAXI" + W + "WorkshopFactory"; when that factory can create W, its QAXIWorkshop makes its
// headers (kept by the frame, and named after W) and its description, which heads the global
// chain. A workshop made once is reused. W becomes current even when no factory makes it, as a
// workshop of the host that this process does not describe.
#pragma once

#include <string>
#include <vector>

#include "QAXString.h"
#include "QAXSysTypes.h"

class QAXCmdWorkshop;
class QAXCommandHeader;
class QAXIWorkshop;

class QAXWorkshopManager {
public:
  // S_OK once W is current and described; S_FALSE when W is current without a description;
  // E_FAIL (nothing changes) without a frame, for an empty name or when the transition refused.
  static HRESULT Activate(const QAXString& iWorkshop);

  // The workshop made for that name, without a reference; null when none was made.
  static QAXIWorkshop* GetWorkshop(const QAXString& iWorkshop);
  // The description of the frame's current workshop in the global chain; null when none.
  static QAXCmdWorkshop* GetCurrentDescription();
  // The headers that workshop made, in creation order; no reference.
  static std::vector<QAXCommandHeader*> GetHeadersOf(const QAXString& iWorkshop);

  struct Transition {
    std::string from, to, documentType;
    int result = 0;
  };
  // The transitions asked, oldest first.
  static const std::vector<Transition>& GetTransitions();

  // A user pressing the header of that identifier (GetHeaderFromList): started when it is
  // available, then the command-end event. E_FAIL when no header has that identifier or it is
  // unavailable.
  static HRESULT PressHeader(const char* iId);
  // The same for the starter at iPath in the current workshop's description: element names from
  // a toolbar or the menu down to the starter, separated by "/" ("CatalogToolBarChapter/
  // AddChapterFolder", "MyMenu/INSERT/AddChapterItem"). E_FAIL when no starter is there.
  static HRESULT PressStarter(const char* iPath);

  // The current workshop: its toolbars, then its menu, one line per element, two spaces of indent
  // per level; a starter shows its header, the header's title and its sensitivity. "" without a
  // current workshop.
  static std::string Snapshot();

  // The frame stopping: the headers and workshops go, the transitions are forgotten.
  static void Reset();
};

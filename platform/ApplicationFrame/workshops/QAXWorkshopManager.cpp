/*
 * Switches the frame between workshops, building each one on first use, and lets callers press or
 * print its commands. Activate runs the transition check, then the factory, the header collection
 * and the description, and caches the outcome by name. Lookups by name read that cache, while the
 * current description is found by walking the global chain. Pressing a starter resolves its path
 * to a header identifier and goes on through PressHeader. The process-wide state holds its
 * workshops and headers until Reset, which has to run while the layout still exists.
 */
#include "QAXWorkshopManager.h"

#include <algorithm>
#include <map>
#include <set>

#include "QAXApplicationFrame.h"
#include "QAXCmdContainer.h"
#include "QAXCmdSeparator.h"
#include "QAXCmdStarter.h"
#include "QAXCmdWorkshop.h"
#include "QAXCommandHeader.h"
#include "QAXDlgSnapshot.h"
#include "QAXDocument.h"
#include "QAXExtIWorkbenchTransition.h"
#include "QAXFrmEditor.h"
#include "QAXFrmLayout.h"
#include "QAXIGenericFactory.h"
#include "QAXIWorkbenchTransition.h"
#include "QAXIWorkshop.h"
#include "QAXNotification.h"
#include "QAXObject.h"
#include "QAXUnicodeString.h"

namespace {

struct Made {
  QAXIWorkshop* workshop = nullptr;       // one reference
  std::vector<QAXCommandHeader*> headers; // the creation reference of each
};

struct State {
  std::map<std::string, Made> made;
  std::vector<QAXWorkshopManager::Transition> transitions;
};

// Allocated once and never destroyed, so no static destructor touches it at exit; Reset is what
// drops the references it holds.
State& Get() {
  static auto* state = new State;
  return *state;
}

QAXString DocumentTypeOfCurrentEditor() {
  QAXFrmEditor* editor = QAXFrmEditor::GetCurrentEditor();
  QAXDocument* document = editor ? editor->GetDocument() : nullptr;
  return document ? QAXString(document->IsA()) : QAXString();
}

// False when the transition into iTo refused.
bool TransitionAllows(const QAXString& iFrom, const QAXString& iTo) {
  // This object only serves to reach the extension; the reference obtained by the query keeps the
  // transition usable after the object is released.
  QAXObject* object = new QAXObject((iTo.Str() + "_trans").c_str());
  void* found = nullptr;
  const bool has = SUCCEEDED(object->QueryInterface(IID_QAXIWorkbenchTransition, &found)) && found;
  object->Release();
  if (!has)
    return true;
  auto* transition = static_cast<QAXIWorkbenchTransition*>(found);
  const QAXString documentType = DocumentTypeOfCurrentEditor();
  QAXString bound;
  // An implementation that is not tied to this adapter leaves the bound type empty, and so is
  // asked whatever the document is.
  if (auto* adapter = dynamic_cast<QAXExtIWorkbenchTransition*>(transition->GetTiedObject()))
    bound = adapter->GetDocumentType();
  bool allowed = true;
  // An adapter bound to "PartDoc" is neither asked nor recorded when the current document is a
  // "DrawDoc" or there is none; the change is then allowed.
  if (bound == "" || bound == documentType) {
    const int result = transition->DoTransition(iFrom, iTo, documentType, QAXString());
    Get().transitions.push_back({iFrom.Str(), iTo.Str(), documentType.Str(), result});
    allowed = result != 0;
  }
  transition->Release();
  return allowed;
}

QAXIWorkshop* MakeWorkshop(const QAXString& iName) {
  // The frame's own component, asked once: its factory extensions go with it.
  QAXObject* frameObject = new QAXObject("QAXApplicationFrame");
  // For a workshop "Foo" the interface asked for is "QAXIFooWorkshopFactory".
  const std::string factoryName = "QAXI" + iName.Str() + "WorkshopFactory";
  void* found = nullptr;
  const bool has = SUCCEEDED(frameObject->QueryInterface(factoryName.c_str(), &found)) && found;
  frameObject->Release();
  if (!has)
    return nullptr;
  // Both casts in this function rest on naming: the extension found must implement
  // QAXIGenericFactory, and CreateObject must return the QAXIWorkshop it is asked for.
  auto* factory = static_cast<QAXIGenericFactory*>(found);
  QAXBaseUnknown* made = nullptr;
  if (factory->CanCreate(QAXUnicodeString(iName.Str().c_str())))
    made = factory->CreateObject(QAXUnicodeString("QAXIWorkshop"));
  factory->Release();
  return static_cast<QAXIWorkshop*>(made);
}

// Writes an element, then its children one level deeper, then its next sibling. Depth 1 gives two
// spaces of indent, depth 2 gives four.
void WalkSnapshot(QAXCmdAccess* iFirst, int iDepth, std::string& oText) {
  for (QAXCmdAccess* a = iFirst; a; a = a->GetNext()) {
    std::string line(2 * iDepth, ' ');
    if (auto* starter = dynamic_cast<QAXCmdStarter*>(a)) {
      line += "starter " + a->GetName().Str() + " header=" + starter->GetCommand().Str();
      if (QAXCommandHeader* header = starter->GetHeader(1))
        line += " title=" + QAXDlgSnapshot::Quote(header->GetTitle().ToUTF8()) +
                (header->IsAvailable() ? " sensitive" : " insensitive");
      else
        line += " missing";
    } else if (dynamic_cast<QAXCmdSeparator*>(a)) {
      line += "separator " + a->GetName().Str();
    } else {
      // Any element that is neither starter nor separator is printed as a container, but only a
      // real QAXCmdContainer can add an anchor.
      line += "container " + a->GetName().Str();
      if (auto* container = dynamic_cast<QAXCmdContainer*>(a))
        if (container->GetAnchorName() != "")
          line += " anchor=" + container->GetAnchorName().Str();
    }
    oText += line + "\n";
    if (a->GetChild())
      WalkSnapshot(a->GetChild(), iDepth + 1, oText);
  }
}

} // namespace

HRESULT QAXWorkshopManager::Activate(const QAXString& iWorkshop) {
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  if (!frame || iWorkshop == "")
    return E_FAIL;
  State& state = Get();
  const QAXString current = frame->GetCurrentWorkshop();
  if (!(current == iWorkshop) && !TransitionAllows(current, iWorkshop))
    return E_FAIL;

  auto known = state.made.find(iWorkshop.Str());
  if (known == state.made.end()) {
    Made entry;
    entry.workshop = MakeWorkshop(iWorkshop);
    if (entry.workshop) {
      std::vector<QAXCommandHeader*> before;
      // The workshop does not return its new headers, so they are found by comparing the list
      // before and after. With A and B listed before and A, B and C after, only C is kept, and
      // only if it is not a frame header.
      QAXCommandHeader::ListHeaders(before);
      const std::set<QAXCommandHeader*> old(before.begin(), before.end());
      entry.workshop->MakeCommandHeaders();
      std::vector<QAXCommandHeader*> after;
      QAXCommandHeader::ListHeaders(after);
      for (QAXCommandHeader* header : after)
        if (!old.count(header) && !header->IsFrameHeader()) {
          header->SetWorkshopName(iWorkshop);
          entry.headers.push_back(header);
        }
      if (QAXCmdWorkshop* description = entry.workshop->MakeWorkshopDescription())
        QAXCmdWorkshop::AddToGlobal(description);
    }
    // Stored even when no factory made the workshop: the null entry keeps later activations from
    // asking the factory again, and they return S_FALSE.
    known = state.made.emplace(iWorkshop.Str(), std::move(entry)).first;
  }
  // Done last, so the previous workshop is still the current one while the new headers and
  // description are being made.
  frame->SetCurrentWorkshop(iWorkshop);
  return known->second.workshop ? S_OK : S_FALSE;
}

QAXIWorkshop* QAXWorkshopManager::GetWorkshop(const QAXString& iWorkshop) {
  auto found = Get().made.find(iWorkshop.Str());
  return found == Get().made.end() ? nullptr : found->second.workshop;
}

QAXCmdWorkshop* QAXWorkshopManager::GetCurrentDescription() {
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  if (!frame || frame->GetCurrentWorkshop() == "")
    return nullptr;
  for (QAXCmdAccess* a = QAXCmdWorkshop::GetGlobal(); a; a = a->GetNext())
    if (a->GetName() == frame->GetCurrentWorkshop())
      return dynamic_cast<QAXCmdWorkshop*>(a);
  return nullptr;
}

std::vector<QAXCommandHeader*> QAXWorkshopManager::GetHeadersOf(const QAXString& iWorkshop) {
  auto found = Get().made.find(iWorkshop.Str());
  return found == Get().made.end() ? std::vector<QAXCommandHeader*>() : found->second.headers;
}

const std::vector<QAXWorkshopManager::Transition>& QAXWorkshopManager::GetTransitions() {
  return Get().transitions;
}

HRESULT QAXWorkshopManager::PressHeader(const char* iId) {
  QAXCommandHeader* header = iId ? QAXCommandHeader::GetHeaderFromList(iId) : nullptr;
  if (!header || !header->IsAvailable())
    return E_FAIL;
  header->StartCommand();
  // The layout is fetched after the command has started, so the event goes to the one current by
  // then. Without a layout no event is sent, and the result is still S_OK.
  if (QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout()) {
    QAXNotification* notification = new QAXNotification;
    layout->GetCallbackManager()->Publish(QAXFRM_CURRENT_COMMAND_END, notification);
    notification->Release();
  }
  return S_OK;
}

HRESULT QAXWorkshopManager::PressStarter(const char* iPath) {
  QAXCmdWorkshop* workshop = GetCurrentDescription();
  if (!workshop || !iPath)
    return E_FAIL;
  const std::string path(iPath);
  QAXCmdAccess* found = nullptr;
  // The first name is sought among the toolbars and then from the menu itself; later names are
  // sought only among the children of the element just found.
  std::vector<QAXCmdAccess*> level = {workshop->GetChild(), workshop->GetMenu()};
  // For "MyMenu/INSERT/AddChapterItem" (28 characters) start takes the values 0, 7 and 14, then 29
  // ends the loop. Because of the <=, an empty path or a trailing "/" still looks up an empty
  // name.
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos)
      end = path.size();
    const std::string name = path.substr(start, end - start);
    found = nullptr;
    for (QAXCmdAccess* first : level)
      for (QAXCmdAccess* a = first; a && !found; a = a->GetNext())
        if (a->GetName().Str() == name)
          found = a;
    if (!found)
      return E_FAIL;
    level = {found->GetChild()};
    start = end + 1;
  }
  // A path that stops at a container or separator finds an element but still fails here.
  auto* starter = dynamic_cast<QAXCmdStarter*>(found);
  return starter ? PressHeader(starter->GetCommand().Str().c_str()) : E_FAIL;
}

std::string QAXWorkshopManager::Snapshot() {
  QAXCmdWorkshop* workshop = GetCurrentDescription();
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  if (!frame || frame->GetCurrentWorkshop() == "")
    return "";
  std::string text = "workshop " + frame->GetCurrentWorkshop().Str() + "\n";
  // A workshop that is current without a description yields just its heading line.
  if (!workshop)
    return text;
  WalkSnapshot(workshop->GetChild(), 1, text);
  if (QAXCmdContainer* menu = workshop->GetMenu()) {
    text += "  menu " + menu->GetName().Str() + "\n";
    WalkSnapshot(menu->GetChild(), 2, text);
  }
  return text;
}

void QAXWorkshopManager::Reset() {
  State& state = Get();
  // Headers first: they leave the layout's callbacks while it is there.
  for (auto& entry : state.made) {
    for (QAXCommandHeader* header : entry.second.headers)
      header->Release();
    if (entry.second.workshop)
      entry.second.workshop->Release();
  }
  // With the cache empty, the next activation of a name asks its factory again.
  state.made.clear();
  state.transitions.clear();
}

HRESULT QAXApplicationFrame::ActivateWorkshop(const QAXString& iName) {
  return QAXWorkshopManager::Activate(iName);
}

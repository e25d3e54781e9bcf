/*
 * Builds the command headers, toolbars and insert-menu items of the catalog workshop, and names
 * its configuration and add-in interfaces. MakeCommandHeaders creates headers under string ids,
 * and MakeWorkshopDescription builds a tree of starters that refer to headers by id, so an id
 * changed in one must be changed in the other. Each full header carries a context mode, by which
 * QAXCATALOGCmdHeader follows the active chapter, and some carry an argument kept in static
 * storage. Tree elements are linked as a first child and its next siblings, which gives their
 * order.
 */
#include "CATALOGWorkshop.h"

#include "QAXCATALOGCmdHeader.h"
#include "QAXCmdContainer.h"
#include "QAXCmdSeparator.h"
#include "QAXCmdStarter.h"
#include "QAXCmdWorkshop.h"
#include "QAXEnvironment.h"
#include "QAXICATALOGWorkshopAddin.h"
#include "QAXICATALOGWorkshopConfiguration.h"
#include "QAXINavigateDescription.h"
#include "QAXINavigateKeyword.h"
#include "QAXIReorderDescription.h"
#include "QAXIReorderKeyword.h"
#include "QAXReorderGraphArg.h"
#include "TIE_QAXIWorkshop.h"

QAXKelvoryClass(CATALOGWorkshop, 1, QAXBaseUnknown, "QAXNull");
// The class derives from QAXBaseUnknown alone, so QAXIWorkshop reaches its members through this
// adapter.
QAXImplementTIE(QAXIWorkshop, CATALOGWorkshop, 7);

namespace {

const char* const Commands = "QAXJomCommands";
const char* const Frame = "QAXIAApplicationFrame";
const char* const Reorder = "QAXReorderChildrenGraphCmd";

// Read once for the headers, and once, apart, for the toolbars.
bool PublishForHeaders() {
  // Only the variable's presence counts, not its value. The static keeps the first answer, so a
  // later change of the environment has no effect.
  static const bool set = QAXGetEnv("PUBLISH_CMD_RECORD") != nullptr;
  return set;
}
bool PublishForToolbars() {
  static const bool set = QAXGetEnv("PUBLISH_CMD_RECORD") != nullptr;
  return set;
}

// Process-wide arguments: every header made later points to the same values.
int* IntArgument(int iValue) {
  static int values[] = {0, 1, 3, 4, 6, 7};
  // Only numbers in the table have an address: 4 gives the address of values[3], while 2 gives
  // null, the same as passing no argument. Add a new number to the table before using it in a
  // header.
  for (int& v : values)
    if (v == iValue)
      return &v;
  return nullptr;
}

// The reorder arguments live as long as the library, like the integers: a header does not own
// its argument, so one made per workshop would never be freed.
QAXReorderGraphArg* KeywordReorder() {
  // Built at the first call, not at library load, so the interface ids are read only once headers
  // are being made.
  static QAXReorderGraphArg arg(IID_QAXINavigateKeyword, IID_QAXIReorderKeyword);
  return &arg;
}
QAXReorderGraphArg* DescriptionReorder() {
  static QAXReorderGraphArg arg(IID_QAXINavigateDescription, IID_QAXIReorderDescription);
  return &arg;
}

// The last argument starts the header as available. With context mode 0 it stays so as far as the
// active chapter goes, since such a header never subscribes to its changes.
void Header(const char* iId, const char* iLibrary, const char* iClass, void* iArgument,
            int iContextMode) {
  // The frame keeps the header from here on.
  new QAXCATALOGCmdHeader(iId, iLibrary, iClass, iArgument, iContextMode, 1);
}

template <class T> T* Element(const char* iName) {
  T* element = new T(iName);
  element->SetPersistence(1);
  return element;
}

// The link to the header is its id string alone; a misspelt id still compiles.
QAXCmdStarter* Starter(const char* iName, const char* iHeaderId) {
  QAXCmdStarter* starter = Element<QAXCmdStarter>(iName);
  starter->SetCommand(iHeaderId, 0);
  return starter;
}

// Both fields are strings, so a swapped pair compiles: the starter's own name comes first, then
// the id of the header it runs.
struct Button {
  const char* starter;
  const char* header;
};

// A toolbar of those buttons, in order.
QAXCmdContainer* Toolbar(const char* iName, std::initializer_list<Button> iButtons,
                         const char* iPublish = nullptr) {
  QAXCmdContainer* toolbar = Element<QAXCmdContainer>(iName);
  QAXCmdAccess* last = nullptr;
  // The first item becomes the toolbar's child and each later one the next of the item before.
  // With items A, B and C the links are toolbar to A, A to B, B to C.
  auto add = [&](QAXCmdAccess* iItem) {
    if (last)
      last->SetNext(iItem);
    else
      toolbar->SetChild(iItem);
    last = iItem;
  };
  for (const Button& b : iButtons)
    add(Starter(b.starter, b.header));
  // Comes last, after the fixed buttons; the one string serves as both starter name and header id.
  if (iPublish)
    add(Starter(iPublish, iPublish));
  return toolbar;
}

} // namespace

CATALOGWorkshop::CATALOGWorkshop() = default;

CATALOGWorkshop::~CATALOGWorkshop() = default;

void CATALOGWorkshop::MakeCommandHeaders() {
  if (PublishForHeaders())
    Header("PublishCatalogObject", Commands, "QAXJomRECPublishCatalogObjectCmd", nullptr, 0);
  // The last number is the context mode: 1 needs an active chapter that is not an end chapter, 2
  // needs an end chapter, 3 takes either and 0 ignores the chapter. On an end chapter
  // AddDescription is available and AddChapter is not.
  Header("AddChapter", Commands, "QAXJomAddChapter", nullptr, 1);
  Header("AddExternalChapter", Commands, "QAXJomAddLinkToChapter", nullptr, 1);
  // Same command class as AddChapter; the pointer to 1 is what tells the two apart, besides the
  // id.
  Header("AddFamily", Commands, "QAXJomAddChapter", IntArgument(1), 1);
  Header("AddKeyword", Commands, "QAXJomAddKeyword", nullptr, 3);
  Header("AddDescription", Commands, "QAXJomChapterDesc", nullptr, 2);
  Header("QAXJomSyncChaptersHdr", Commands, "QAXJomSyncChaptersCmd", nullptr, 3);
  Header("AddPartsFamily", Commands, "QAXJomAddChapterFromDesignTable", nullptr, 1);
  Header("AddPartsComponents", Commands, "QAXJomAddComponentsFromDesignTable", nullptr, 2);
  Header("QAXJomAddResolvedFilterHdr", Commands, "QAXJomAddResolvedFilter", nullptr, 2);
  Header("CatalogBrowser", "QAXJomBrowser", "QAXJomLocalBrowserCmd", nullptr, 0);
  Header("DescriptionUpdName", Commands, "QAXJomDescriptionName", nullptr, 0);
  Header("DescriptionEdit", Commands, "QAXJomDescriptionEdit", nullptr, 0);
  // The four load headers share one command class and differ only in id and in the number their
  // argument points to.
  Header("DescriptionLoad", Commands, "QAXJomDescriptionLoad", IntArgument(3), 0);
  Header("DescriptionLoadNew", Commands, "QAXJomDescriptionLoad", IntArgument(4), 0);
  Header("DescriptionLoadRef", Commands, "QAXJomDescriptionLoad", IntArgument(6), 0);
  Header("DescriptionLoadRefNew", Commands, "QAXJomDescriptionLoad", IntArgument(7), 0);
  Header("KeywordEdit", Commands, "QAXJomChapterKeyword", nullptr, 0);
  Header("ChapterEdit", Commands, "QAXJomEditChapter", nullptr, 0);
  Header("QAXJomOnResolveHdr", Commands, "QAXJomOnResolve", nullptr, 0);
  Header("KeywordFrom", Commands, "QAXJomHeritageKeyword", nullptr, 0);
  // A pointer to a stored 0, not a null pointer, so the command can tell it from a missing
  // argument.
  Header("ResetDescriptions", Commands, "QAXJomResetAllSubQueries", IntArgument(0), 0);
  Header("ResetALL", Commands, "QAXJomResetAllSubQueries", IntArgument(1), 0);
  Header("ReSynchronizeQueries", Commands, "QAXJomReSynchronizeQueries", nullptr, 0);
  Header("Delete", Commands, "QAXJomDeleteCmd", nullptr, 0);
  Header("ReorderChildren", Frame, Reorder, nullptr, 1);
  Header("ReorderKeywords", Frame, Reorder, KeywordReorder(), 3);
  Header("ReorderDescriptions", Frame, Reorder, DescriptionReorder(), 2);
  // These use the constructor that takes only an id: they name no library or class here and start
  // unavailable.
  for (const char* id :
       {"OpenProperty", "SwapHideShow", "SelectionSave", "SelectionLoad", "Cut", "PasteSpecial"})
    new QAXCATALOGCmdHeader(id);
}

QAXCmdWorkshop* CATALOGWorkshop::MakeWorkshopDescription() {
  auto* workshop = new QAXCmdWorkshop("CATALOGWorkshop");
  workshop->SetPersistence(1);

  QAXCmdContainer* select = Toolbar("CatalogToolBarSelect", {{"Select", "SelectHeader"}});
  QAXCmdContainer* chapter = Toolbar("CatalogToolBarChapter",
                                     {{"AddChapterFolder", "AddChapter"},
                                      {"AddExternalFolder", "AddExternalChapter"},
                                      {"AddDescriptionFolder", "AddFamily"},
                                      {"AddDesignTableChapter", "AddPartsFamily"}},
                                     PublishForToolbars() ? "PublishCatalogObject" : nullptr);
  QAXCmdContainer* description = Toolbar(
      "CatalogToolBarDescription", {{"ChapterKeywords", "AddKeyword"},
                                    {"AddDescription", "AddDescription"},
                                    {"AddDesignTableDescriptions", "AddPartsComponents"},
                                    {"QAXJomAddResolvedFilterHdr", "QAXJomAddResolvedFilterHdr"},
                                    {"QAXJomSyncChaptersCmd", "QAXJomSyncChaptersHdr"}});
  QAXCmdContainer* browser =
      Toolbar("CatalogToolBarBrowser", {{"BrowserCurrent", "CatalogBrowser"}});
  // The workshop holds only the first toolbar; the others hang on it as a chain, so a toolbar left
  // out of the chain is not reached from the workshop.
  workshop->SetChild(select);
  select->SetNext(chapter);
  chapter->SetNext(description);
  description->SetNext(browser);

  QAXCmdContainer* menu = Element<QAXCmdContainer>("MyMenu");
  QAXCmdContainer* insert = Element<QAXCmdContainer>("INSERT");
  // The items go under this inner container, not under MyMenu, which only wraps it.
  insert->SetAnchorName("INSERT");
  menu->SetChild(insert);
  struct Item {
    const char* name;
    const char* header; // null for a separator
  };
  // Order here is order in the menu. The twelve rows give nine commands and three separators that
  // split them into groups of four, one, three and one.
  const Item items[] = {
      {"AddChapterItem", "AddChapter"},
      {"AddExternalChapterItem", "AddExternalChapter"},
      {"AddFamilyItem", "AddFamily"},
      {"AddPartsFamilyItem", "AddPartsFamily"},
      {"QAXCmdCatalogMenuInsertSeparator01Separator", nullptr},
      {"AddKeywordItem", "AddKeyword"},
      {"QAXCmdCatalogMenuInsertSeparator02Separator", nullptr},
      {"AddComponentItem", "AddDescription"},
      {"AddPartsComponentsItem", "AddPartsComponents"},
      {"AddResolvedFilterItem", "QAXJomAddResolvedFilterHdr"},
      {"QAXCmdCatalogMenuInsertSeparator03Separator", nullptr},
      {"ComponentNameUpdateItem", "DescriptionUpdName"},
  };
  QAXCmdAccess* last = nullptr;
  for (const Item& item : items) {
    QAXCmdAccess* element;
    if (item.header) {
      element = Starter(item.name, item.header);
      // The customer name is the header id, not the item name: AddComponentItem gets
      // "AddDescription". Separators get none.
      element->SetCustomerName(item.header);
    } else {
      element = Element<QAXCmdSeparator>(item.name);
    }
    if (last)
      last->SetNext(element);
    else
      insert->SetChild(element);
    last = element;
  }
  workshop->SetMenu(menu);
  return workshop;
}

const char* CATALOGWorkshop::GetConfigurationInterfaceName() {
  return QAXICATALOGWorkshopConfiguration::ClassName();
}

const char* CATALOGWorkshop::GetAddinInterfaceName() {
  return QAXICATALOGWorkshopAddin::ClassName();
}

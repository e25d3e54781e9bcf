// Identifiers and registry rows of the UI-activation, in-place and contextual sub-menu interfaces.
#include "QAXDictionaryMacros.h"
#include "QAXIContextualSubMenu.h"
#include "QAXIUIActivate.h"
#include "QAXInPlaceSite.h"

// {91145AFF-3C77-4FE3-B9C0-3DC440475139}
const IID IID_QAXIUIActivate = {
    0x91145AFF, 0x3C77, 0x4FE3, {0xB9, 0xC0, 0x3D, 0xC4, 0x40, 0x47, 0x51, 0x39}};
// The three interfaces follow one pattern: the identifier, the implementation macro naming the
// QAXBaseUnknown base and the "ApplicationFrame" library, the destructor, then the registry row.
QAXImplementInterface(QAXIUIActivate, QAXBaseUnknown, "ApplicationFrame");
// The header only declares this destructor, and the destructor of each derived class calls it, so
// a body must exist here even though it has nothing to do.
QAXIUIActivate::~QAXIUIActivate() = default;
QAXDeclaredInterfaceRow(QAXIUIActivate);

// {7226FA0B-01C1-4F23-9A82-76BFD795B6E7}
const IID IID_QAXInPlaceSite = {
    0x7226FA0B, 0x01C1, 0x4F23, {0x9A, 0x82, 0x76, 0xBF, 0xD7, 0x95, 0xB6, 0xE7}};
QAXImplementInterface(QAXInPlaceSite, QAXBaseUnknown, "ApplicationFrame");
QAXInPlaceSite::~QAXInPlaceSite() = default;
QAXDeclaredInterfaceRow(QAXInPlaceSite);

// {0CAB3DD7-6D91-4871-ACDF-DE2466721ECC}
const IID IID_QAXIContextualSubMenu = {
    0x0CAB3DD7, 0x6D91, 0x4871, {0xAC, 0xDF, 0xDE, 0x24, 0x66, 0x72, 0x1E, 0xCC}};
QAXImplementInterface(QAXIContextualSubMenu, QAXBaseUnknown, "ApplicationFrame");
QAXIContextualSubMenu::~QAXIContextualSubMenu() = default;
QAXDeclaredInterfaceRow(QAXIContextualSubMenu);

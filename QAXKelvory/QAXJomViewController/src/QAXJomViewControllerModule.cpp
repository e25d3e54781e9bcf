// Registration block of the view-controller module: its rows run in this order when the library
// loads and are undone in reverse order when it unloads.
#include "QAXCatalogDescriptionIconView.h"
#include "QAXCatalogIconsTabPage.h"
#include "QAXCatalogDescriptionVisu.h"
#include "QAXCatalogModelEvents.h"
#include "QAXCatalogWindow.h"
#include "QAXCatalogQueryResultVisuExt.h"
#include "QAXICatalogVisu.h"
#include "QAXIModelEvents.h"
#include "QAXIVisu.h"
#include "QAXJomDescriptionPreviewFrame.h"
#include "QAXJomFrameBasicQuery.h"
#include "QAXJomFrameGenerativeTable.h"
#include "QAXJomFrameReferenceTable.h"
#include "QAXJomGenerativeTableNotifications.h"
#include "QAXJomPanelQuery.h"
#include "QAXJomQueryChangedNotification.h"
#include "QAXJomRefTableNotifications.h"
#include "QAXJomQueryResultTableFrame.h"
#include "QAXJomSelectRepTableNotification.h"
#include "QAXJomActivateRepTableNotification.h"
#include "QAXKelvoryRegistration.h"

QAXKelvoryRow(QAXCatalogDescriptionVisu, QAXICatalogVisu, BOA);
QAXKelvoryAlsoExtends(QAXCatalogModelEvents, "QAXCatalogChapter");
QAXKelvoryAlsoExtends(QAXCatalogModelEvents, "QAXCatalogQueryResult");
// The document's change callbacks dispatch through the catalog container's model events.
QAXKelvoryAlsoExtends(QAXCatalogModelEvents, "catalogContainer");
QAXKelvoryRow(QAXCatalogModelEvents, QAXIModelEvents, TIE);
// The icons view: cells of descriptions and the bag of a query result.
QAXKelvoryRow(QAXCatalogDescriptionIconView, QAXIVisu, TIE);
QAXKelvoryRow(QAXCatalogQueryResultVisuExt, QAXIVisu, TIE);
// Classes registered without an interface of their own: their metaclasses are entered now.
[[maybe_unused]] static const QAXMetaClass* const QAXJomQueryClasses[] = {
    QAXJomQueryChangedNotification::MetaObject(), QAXJomPanelQuery::MetaObject(),
    QAXJomFrameBasicQuery::MetaObject(), QAXJomDescriptionPreviewFrame::MetaObject(),
    QAXCatalogIconsTabPage::MetaObject()};
// The catalog window's metaclass.
[[maybe_unused]] static const QAXMetaClass* const QAXCatalogWindowClass =
    QAXCatalogWindow::MetaObject();
// The reference table and its notifications.
[[maybe_unused]] static const QAXMetaClass* const QAXJomReferenceTableClasses[] = {
    QAXJomFrameReferenceTable::MetaObject(), QAXJomSelectRefTableNotification::MetaObject(),
    QAXJomActivateRefTableNotification::MetaObject()};
// The query-result table and the notifications it sends.
[[maybe_unused]] static const QAXMetaClass* const QAXJomResultTableClasses[] = {
    QAXJomQueryResultTableFrame::MetaObject(), QAXJomSelectRepTableNotification::MetaObject(),
    QAXJomActivateRepTableNotification::MetaObject()};
// The generative table and its notifications.
[[maybe_unused]] static const QAXMetaClass* const QAXJomGenerativeTableClasses[] = {
    QAXJomFrameGenerativeTable::MetaObject(), QAXJomSelectGenerativeTableNotification::MetaObject(),
    QAXJomActivateGenerativeTableNotification::MetaObject()};

// The node extension of chapters and query results in the catalog tree (late types
// "QAXCatalogChapter_node" and "QAXCatalogQueryResult_node"), offering QAXINavigElement and
// QAXINavigModify through TIE adapters.
//
// UpdateElem: the decoration 1 for the node of the editor's UI-active object (ComputeDecoration);
// for a chapter, or a query result acting as its chapter, the icon "I_CatalogFamily" for an end
// chapter (any non-zero IsEndChapter) else "I_CatalogFolder", then AddMask: the mask
// "I_CatalogExternalMask" (when that image exists) over a feature that lives in another feature
// container than the object of its father node. ProcessAfterAction: nothing while the node's
// actions are locked, else the adapter's (expand or collapse). The editor is the one of the
// window holding the viewer of the node's tree (GetViewer, GetEditor), else the current editor.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXNodeExtension.h"

class QAXFrmEditor;
class QAXViewer;

class ExportedByQAXKelvory QAXCatalogNode : public QAXNodeExtension {
  QAXDeclareClass;

public:
  QAXCatalogNode();
  QAXCatalogNode(const QAXCatalogNode& iOther);
  QAXCatalogNode& operator=(const QAXCatalogNode& iOther);

  void ProcessAfterAction() override;
  // A null instance changes nothing.
  void UpdateElem(QAXNavigInstance* iInstance) override;

  // 1 when the object behind the instance is the editor's UI-active object, else 0.
  virtual int ComputeDecoration(QAXNavigInstance* iInstance);
  virtual void AddMask(QAXNavigInstance* iInstance);
  // The viewer that shows the node's tree; null when none.
  virtual QAXViewer* GetViewer();
  // The editor of the window that holds that viewer; null when none.
  virtual QAXFrmEditor* GetEditor();

protected:
  ~QAXCatalogNode() override;
};

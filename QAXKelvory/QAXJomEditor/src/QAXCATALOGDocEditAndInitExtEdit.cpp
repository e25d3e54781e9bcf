// The document-edit side of the catalog document: the catalog window and the path it activates.
#include "QAXApplicationFrame.h"
#include "QAXCATALOGDocEditAndInitExt.h"
#include "QAXCatalogReporter.h"
#include "QAXCatalogServicesReporter.h"
#include "QAXCatalogWindow.h"
#include "QAXDialog.h"
#include "QAXEditorContext.h"
#include "QAXError.h"
#include "QAXFrmLayout.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogKeyword.h"
#include "QAXIDocumentEdit.h"
#include "QAXIParmPublisher.h"
#include "QAXInit.h"
#include "QAXMsgCatalog.h"
#include "QAXPevNames.h"
#include "QAXRecord.h"
#include "TIE_QAXIDocumentEdit.h"

QAXImplementTIE(QAXIDocumentEdit, QAXCATALOGDocEditAndInitExt, 7);

namespace {

const char* const EditorCatalog = "QAXCatalogEditor_msg";

// The root chapter of the factory, made (with its "Name" keyword) when the catalog has none; one
// reference for the caller, null when there is none and none could be made.
QAXICatalogChapter* RootChapterOf(QAXICatalogChapterFactory* iFactory) {
  QAXICatalogChapter* root = nullptr;
  iFactory->GetRootChapter(root);
  if (root)
    return root;
  QAXUnicodeString name = QAXMsgCatalog::BuildMessage(
      "QAXJomCommands", "QAXJomCommands.Definition.Name.Default.ChapterFolder", nullptr, 0,
      "Chapter");
  name.Append(".1");
  if (SUCCEEDED(iFactory->CreateChapter(name, 0, root)) && root) {
    QAXICatalogKeyword* keyword = nullptr;
    root->AddKeyword(strPevName, "String", keyword);
    if (keyword)
      keyword->Release();
  }
  return root;
}

} // namespace

QAXFrmWindow* QAXCATALOGDocEditAndInitExt::CreateDefaultWindow(QAXFrmEditor* iEditor) {
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  if (frame && frame->GetDocumentWindow() &&
      frame->GetDocumentWindow()->GetVisibility() == QAXDlgHide)
    return nullptr;
  QAXBaseUnknown* document = GetImpl();
  if (!document || !iEditor)
    return nullptr;

  QAXInit_var init(document);
  if (!init) {
    ReportCatalogMessage(EditorCatalog, "DocumentInitFailed.FatalErrorMessage", 1, nullptr, 1);
    return nullptr;
  }
  QAXBaseUnknown* container = init->GetRootContainer("QAXIContainer");
  if (!container) {
    ReportCatalogMessage(EditorCatalog, "NoRootContainer.FatalErrorMessage", 2, nullptr, 1);
    QAXError* error = nullptr;
    AddReporterError("CannotLoad", &error);
    if (error)
      error->Release();
    return nullptr;
  }
  QAXICatalogChapterFactory_var factory(container);
  if (!factory) {
    container->Release();
    ReportCatalogMessage(EditorCatalog, "NoQAXICatalogChapterFactory.FatalErrorMessage", 2, nullptr,
                         1);
    return nullptr;
  }

  // Each window's path starts afresh: appending to the last one would name the container twice.
  _ActivePath = QAXPathElement();
  _ActivePath.AddChildElement(container);

  if (!QAXScriptIsReplaying()) {
    QAXICatalogChapter* root = RootChapterOf(factory);
    if (!root) {
      container->Release();
      ReportCatalogMessage(EditorCatalog, "NoChaptersInDoc.WarningMessage", 3, nullptr, 0);
      return nullptr;
    }
    if (GetCatalogVersion() > 6) {
      QAXICatalogChapterPrivate_var priv(root);
      if (!!priv)
        priv->SetIntermediateChapter();
    }
    _ActivePath.AddChildElement(root);
    root->Release();
  }

  QAXCatalogWindow* window = new QAXCatalogWindow("catalogWindow", container, iEditor);
  QAXIAlias_var alias(container);
  if (!!alias)
    window->SetBaseName(alias->GetAlias());
  if (QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout())
    layout->AddWindow(window);
  // The knowledge tools learn of the window's editor; the answer is not kept.
  if (QAXEditorContext* context = QAXEditorContext::GetCurrent())
    if (QAXIParmPublisher* publisher = context->GetRoot())
      publisher->Release();
  window->UpdateDepth();
  container->Release();
  return window;
}

// Part, shape and product documents answer their open editor.
#include <gtest/gtest.h>

#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXFrmEditor.h"
#include "QAXFrmObjectEditor.h"
#include "QAXIEditor.h"
#include "QAXSession.h"

// For each of three document types, asks the document's QAXIEditor for its editor before one is
// made, while it is open and after it has closed, and expects an answer only in between.
TEST(QAXFrmPartEditorExtTest, ADocumentAnswersItsOpenEditorOnly) {
  QAXSession::ResetForTests();
  for (const char* type : {"QAXPart", "QAXShape", "QAXProduct"}) {
    QAXDocument* document = nullptr;
    ASSERT_EQ(QAXDocumentServices::New(type, document), S_OK) << type;
    QAXIEditor_var editors(static_cast<QAXBaseUnknown*>(document));
    ASSERT_TRUE(!!editors) << type;
    EXPECT_EQ(editors->GetEditor(), nullptr) << type;

    QAXFrmEditor* editor = new QAXFrmObjectEditor(document); // no frame: this test keeps it
    QAXFrmEditor* answered = editors->GetEditor();
    EXPECT_EQ(answered, editor) << type;
    // The answer carries a reference of its own, apart from the one this test keeps.
    if (answered)
      answered->Release();
    EXPECT_EQ(editor->Close(), S_OK);
    EXPECT_EQ(editors->GetEditor(), nullptr) << "closed: " << type;
    editor->Release();
    // Drops the handle on the document before the document is removed.
    editors = NULL_var;
    EXPECT_EQ(QAXDocumentServices::Remove(document), S_OK);
  }
  QAXSession::ResetForTests();
}

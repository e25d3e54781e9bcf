/*
 * Finds a catalog's parameter publisher by going from the container to its chapter factory, then
 * to the root chapter, which is asked for QAXIParmPublisher.
 */
#include "QAXPevLiteralsRoot.h"

#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXKelvoryRegistration.h"

QAXKelvoryClass(QAXPevLiteralsRoot, 4, QAXILiteralsRoot, "catalogContainer");
QAXImplementBOA(QAXILiteralsRoot, QAXPevLiteralsRoot);

QAXIParmPublisher_var QAXPevLiteralsRoot::GetParmPublisher() {
  QAXIParmPublisher_var publisher;
  QAXICatalogChapterFactory_var factory(GetImpl());
  if (!factory)
    return publisher;
  QAXICatalogChapter* root = nullptr;
  factory->GetRootChapter(root);
  if (!root)
    return publisher;
  publisher = QAXIParmPublisher_var(root);
  // The handle holds its own reference, so the one from GetRootChapter is released.
  root->Release();
  return publisher;
}

QAXString QAXPevLiteralsRoot::GetRootTypeName() {
  return QAXString("QAXICatalog");
}

// The refresh that a command ends with after changing a chapter: the current catalog window of
// the current layout shows the chapter's whole content again (chapter activation, selection not
// kept). Any other window, or no window, is left alone.
#pragma once

class QAXICatalogChapter;

// With iOnlyWithResult, a chapter whose query answers nothing leaves the window as it is;
// otherwise the window is then emptied.
void QAXJomRefreshCatalogWindow(QAXICatalogChapter* iChapter, bool iOnlyWithResult);

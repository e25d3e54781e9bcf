// The step the commands end with after changing a chapter: the current window of the current
// layout, when it is a catalog window, shows the chapter again (its descriptions, the empty
// query in mode 0), without keeping its selection. Any other window is left alone.
#pragma once

class QAXICatalogChapter;

void QAXJomRefreshCatalogWindow(QAXICatalogChapter* iChapter);

/*
 * Keeps one process-wide object and the name of its format behind free functions that open, fill,
 * read and close the board. Only setting needs the board open: reading works either way, and
 * closing keeps the content.
 */
#include "QAXSpecClipboard.h"

#include <string>

#include "QAXBaseUnknown.h"
#include "QAXFormat.h"
#include "QAXSession.h"

namespace {
struct Clipboard {
  bool open = false;
  QAXBaseUnknown* content = nullptr; // one reference
  std::string format;
};

void Empty(Clipboard& ioClipboard) {
  if (ioClipboard.content)
    ioClipboard.content->Release();
  ioClipboard.content = nullptr;
  ioClipboard.format.clear();
}

void Reset();

Clipboard& Board() {
  static Clipboard clipboard;
  // Runs once, at the first use of the board, so the reset hook is registered before any content
  // can be stored.
  static const bool hooked = (QAXSession::AddResetHook(&Reset), true);
  (void)hooked;
  return clipboard;
}

void Reset() {
  Clipboard& c = Board();
  Empty(c);
  c.open = false;
}
} // namespace

HRESULT QAXOpenClipboard() {
  Clipboard& c = Board();
  if (c.open)
    return E_FAIL;
  c.open = true;
  return S_OK;
}

HRESULT QAXSetClipboard(QAXBaseUnknown* iObject, const QAXFormat* iFormat) {
  Clipboard& c = Board();
  if (!c.open || !iObject || !iFormat)
    return E_FAIL;
  // Taken before Empty releases the old content, so setting the object already held cannot destroy
  // it in between.
  iObject->AddRef();
  Empty(c);
  c.content = iObject;
  c.format = iFormat->GetName();
  return S_OK;
}

QAXBaseUnknown* QAXGetClipboard(const QAXFormat* iFormat) {
  Clipboard& c = Board();
  if (!c.content || !iFormat || c.format != iFormat->GetName())
    return nullptr;
  c.content->AddRef();
  return c.content;
}

HRESULT QAXCloseClipboard() {
  Clipboard& c = Board();
  if (!c.open)
    return E_FAIL;
  c.open = false;
  return S_OK;
}

QAXBaseUnknown* QAXClipboardContent(QAXString& oFormat) {
  Clipboard& c = Board();
  oFormat = c.format;
  if (c.content)
    c.content->AddRef();
  return c.content;
}

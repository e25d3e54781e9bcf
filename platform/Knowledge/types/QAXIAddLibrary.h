// A knowledge library: a component that adds its types to the type dictionary. The dictionary
// calls AddLibrary once per library and process, on its first use after the library was loaded
// (the library's ".dico" file names the type whose object makes the component).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIAddLibrary;

class QAXIAddLibrary : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual void AddLibrary() = 0;

protected:
  ~QAXIAddLibrary() override;
};

typedef QAX_var<QAXIAddLibrary> QAXIAddLibrary_var;

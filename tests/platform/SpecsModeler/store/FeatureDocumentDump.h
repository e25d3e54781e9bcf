// A text dump of everything a document holds, read through the public interfaces only: its
// containers, their members in order, each with its start-up, reference, father, stamps and
// every attribute (local or inherited, with its value). Two documents that dump alike hold the
// same model.
#pragma once

#include <sstream>
#include <string>

#include "QAXDocument.h"
#include "QAXIContainer.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXLinkNameServices.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecObjServices.h"
#include "QAXSpecServices.h"

namespace feature_dump {

// Writes a document as text so that two models can be compared as strings. Dump walks the
// containers, DumpFeature writes a header and the attributes of each member, and DumpValue prints
// one value or a list. Name, Held and Link turn features and links into text, with "-" for no
// feature. Features appear by name rather than by address, which lets a dump taken before a save
// match one taken after the reload.
inline std::string Name(QAXBaseUnknown* iFeature) {
  QAXISpecObject_var f(iFeature);
  return f ? f->GetName().ToUTF8() : std::string("-");
}

// Takes over the caller's reference: the name is read first, then the feature is released. It
// suits getters that return a counted pointer, and accepts null, giving "-".
inline std::string Held(QAXISpecObject* iFeature) {
  std::string n = Name(iFeature);
  if (iFeature)
    iFeature->Release();
  return n;
}

// Joins the parts as target@container@type@identifier. A name that does not parse gives a fixed
// text, so the dump goes on and still shows the difference.
inline std::string Link(const _SEQUENCE_octet& iName) {
  qax::links::ParsedName p;
  if (!qax::links::Parse(iName, p))
    return "<malformed>";
  return p.target + "@" + p.container + "@" + p.type + "@" + p.identifier;
}

// Prints a value by its kind code. Position 0 stands for a single value and list elements count
// from 1, so the integers 3, 1, 2 come out as "[3;1;2;]".
inline void DumpValue(std::ostringstream& o, QAXISpecAttrAccess* a, QAXISpecAttrKey* k) {
  const int kind = a->GetType(k);
  const int element = a->GetListType(k);
  // Shared by single values and list elements. A kind without a case prints nothing.
  auto one = [&](int iKind, int iPos) {
    switch (iKind) {
    case 28:
      o << a->GetInteger(k, iPos);
      break;
    case 7:
      o << a->GetReal(k, iPos);
      break;
    case 8:
      o << int(a->GetBoolean(k, iPos));
      break;
    case 18:
      o << '"' << a->GetString(k, iPos).ToUTF8() << '"';
      break;
    case 26:
      o << Held(a->GetSpecObject(k, iPos));
      break;
    case 24: {
      _SEQUENCE_octet n;
      if (SUCCEEDED(a->GetLinkName(k, n, iPos)))
        o << Link(n);
      else
        o << "unset";
      break;
    }
    }
  };
  if (kind != 25) {
    one(kind, 0);
    return;
  }
  // Lists with element kind 10 are read in one call instead of by position, and each byte prints
  // as a number: 0, 255 gives "octets:0,255,".
  if (element == 10) {
    _SEQUENCE_octet bytes;
    if (SUCCEEDED(a->GetOctetList(k, bytes))) {
      o << "octets:";
      for (unsigned i = 0; i < bytes.length(); ++i)
        o << int(bytes[i]) << ',';
    }
    return;
  }
  o << "[";
  for (int i = 1; i <= a->GetListSize(k); ++i) {
    one(element, i);
    o << ';';
  }
  o << "]";
}

// Writes one header line, then one line for each attribute key. The feature must be alive and
// answer both interfaces, as neither handle is checked.
inline void DumpFeature(std::ostringstream& o, QAXBaseUnknown* iFeature) {
  QAXISpecObject_var f(iFeature);
  QAXISpecAttrAccess_var a(iFeature);
  QAXTime created, modified;
  QAXSpecObjServices::GetTimeStamps(f, created, modified);
  // GetReference and GetFather return counted pointers, so they go through Held, which releases
  // them.
  o << "  feature " << f->GetName().ToUTF8() << " : " << f->IsA() << " ref "
    << Held(QAXSpecDUAServices::GetReference(f)) << " father " << Held(f->GetFather()) << "."
    << (const char*)f->GetFatherAttribute() << " stamps " << created.ConvertToTimeT() << "/"
    << modified.ConvertToTimeT() << "\n";
  QAXListValQAXBaseUnknown_var keys;
  a->ListAttrKeys(keys);
  for (const QAXBaseUnknown_var& kb : keys) {
    QAXISpecAttrKey_var k(kb);
    // Local and unvaluated are written apart from the value, so an empty local list and a list
    // that was never set give different lines.
    o << "    " << k->GetName() << " " << a->GetType(k) << "/" << a->GetListType(k) << "/"
      << a->GetQuality(k) << (QAXSpecIsLocalValue(a, k) == S_OK ? " local " : " ")
      << (a->IsValuated(k) ? "" : "unvaluated ");
    if (a->IsValuated(k))
      DumpValue(o, a, k);
    o << "\n";
  }
}

// Containers and members keep the order in which they are listed, so a change of order alone makes
// two dumps differ. The storage path is left out, and copies under other names can match.
inline std::string Dump(QAXDocument* iDocument) {
  std::ostringstream o;
  o << "document " << (const char*)iDocument->GetType() << "\n";
  QAXIContainer* compound = iDocument->GetCompoundContainer();
  std::unique_ptr<QAXListValQAXBaseUnknown_var> containers(compound->ListMembers("QAXIContainer"));
  compound->Release();
  for (const QAXBaseUnknown_var& cb : *containers) {
    QAXIContainer_var c(cb);
    o << "container " << c->GetImpl()->IsA() << "\n";
    std::unique_ptr<QAXListValQAXBaseUnknown_var> members(c->ListMembers("QAXISpecObject"));
    for (const QAXBaseUnknown_var& f : *members)
      DumpFeature(o, f);
  }
  return o.str();
}

} // namespace feature_dump

/*
 * Copies features in two stages: Take records each feature and its components as shots, and
 * PasteInto later builds one copy per shot. The position in _shots ties them together: _index maps
 * an original to it, and a shot's father and the list of copies use the same number. Both methods
 * make a first pass over the features and a second over the links between them. The references
 * gathered by Hold keep the recorded pointers valid, but a held feature may have died since, so
 * pasting checks outside features before it points a value at them.
 */
#include "QAXSpecSnapshot.h"

#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecCatalog.h"
#include "QAXSpecChange.h"
#include "QAXSpecComponents.h"
#include "QAXSpecContainer.h"
#include "QAXSpecDocState.h"
#include "QAXSpecFeature.h"
#include "QAXSpecInstances.h"
#include "QAXSpecRemoval.h"
#include "QAXTie.h"

QAXImplementClassWithoutCreation(QAXSpecSnapshot, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 "QAXSpecClipboard", "SpecsModeler");

using namespace qax::spec;

QAXSpecSnapshot::~QAXSpecSnapshot() {
  for (QAXSpecFeature* f : _held)
    f->Release();
}

void QAXSpecSnapshot::Hold(QAXSpecFeature* iFeature) {
  if (!iFeature)
    return;
  iFeature->AddRef();
  // A feature held twice is listed twice, each entry with its own reference, which the
  // destructor's one Release per entry balances.
  _held.push_back(iFeature);
}

QAXSpecSnapshot* QAXSpecSnapshot::Take(const std::vector<QAXSpecFeature*>& iFeatures) {
  auto* snap = new QAXSpecSnapshot;
  for (QAXSpecFeature* top : iFeatures) {
    if (!top || top->IsDead() || top->IsCatalogStartUp() || snap->_index.count(top))
      continue;
    std::vector<QAXSpecFeature*> set;
    CollectRemoved(top, set); // the feature and its components, depth first
    for (QAXSpecFeature* f : set) {
      if (snap->_index.count(f))
        continue;
      Shot shot;
      shot.original = f;
      shot.startUp = f->StartUpFeature();
      shot.reference = f->Reference();
      shot.top = f == top;
      shot.name = f->Name();
      shot.instanceCounter = 0;
      for (const QAXSpecAttrKeyImpl* k : f->AddedKeys())
        shot.added.push_back(k->Def());
      shot.values = f->Values().All();
      snap->Hold(f);
      if (shot.startUp != f)
        snap->Hold(shot.startUp);
      snap->Hold(shot.reference);
      for (const LocalValue& v : shot.values) {
        snap->Hold(FeatureOf(v.single));
        for (const Element& e : v.items)
          snap->Hold(FeatureOf(e));
      }
      // Indexed before the push, so the current size is the position this shot is about to get: 0
      // for the first.
      snap->_index.emplace(f, snap->_shots.size());
      snap->_shots.push_back(std::move(shot));
    }
  }
  for (Shot& shot : snap->_shots)
    if (QAXSpecFeature* father = shot.original->Father()) {
      auto it = snap->_index.find(father);
      // A top gets no father even when the father was taken too: given a component and then its
      // father, both are tops and the component is pasted on its own.
      if (it != snap->_index.end() && !shot.top) {
        shot.father = int(it->second);
        shot.fatherAttr = shot.original->FatherAttr();
      }
    }
  if (snap->_shots.empty()) {
    snap->Release();
    return nullptr;
  }
  return snap;
}

std::vector<QAXSpecFeature*> QAXSpecSnapshot::Tops() const {
  std::vector<QAXSpecFeature*> tops;
  for (const Shot& s : _shots)
    if (s.top)
      tops.push_back(s.original);
  return tops;
}

namespace {
// The start-up a copy in iContainer is made from: the container's own of that catalog and name
// when it can open the catalog, else the original's.
QAXSpecFeature* StartUpIn(QAXSpecContainer* iContainer, QAXSpecFeature* iStartUp) {
  const QAXSpecStartUpData* data = iStartUp->OwnStartUpData();
  if (!data || data->def.catalog.empty())
    return iStartUp;
  QAXSpecCatalog* catalog = iContainer->OpenCatalog(data->def.catalog);
  QAXSpecFeature* own = catalog ? catalog->FindStartUp(data->def.name) : nullptr;
  return own ? own : iStartUp;
}
} // namespace

std::vector<QAXSpecFeature*>
QAXSpecSnapshot::PasteInto(QAXSpecContainer* iContainer,
                           QAXBaseUnknown_Associations& ioAssociations) const {
  std::vector<QAXSpecFeature*> tops;
  if (!iContainer || iContainer->IsDead())
    return tops;
  QAXDocument* doc = iContainer->Document();
  QAXSpecDocState& state = QAXSpecDocState::Of(doc);
  auto usable = [&](QAXSpecFeature* f) { return f && !f->IsDead() && f->Document() == doc; };
  std::vector<QAXSpecFeature*> copies;
  copies.reserve(_shots.size());
  for (const Shot& s : _shots) {
    QAXSpecFeature* copy = nullptr;
    if (s.startUp == s.original) { // a feature outside any catalog
      auto data = std::make_unique<QAXSpecStartUpData>();
      data->def.name = s.original->StartUpData()->def.name;
      data->Build(nullptr);
      copy = new QAXSpecFeature(iContainer, state.NewFeatureId(), s.name, std::move(data),
                                QAXSpecFeature::Kind::Free);
      const int64_t now = Now();
      copy->SetStamps(now, now);
      iContainer->AddMember(copy);
      state.Register(copy);
    } else {
      copy = NewFeature(iContainer, StartUpIn(iContainer, s.startUp), s.name);
    }
    // Added keys must exist before the second pass, which drops a value whose attribute has no key
    // on the copy.
    for (const QAXSpecAttrDef& def : s.added)
      copy->AddKey(new QAXSpecAttrKeyImpl(def));
    copies.push_back(copy);
  }
  // Looks among the copied features first, so a pointer inside the snapshot goes to the copy even
  // while the original is still alive.
  auto mapped = [&](QAXSpecFeature* f) -> QAXSpecFeature* {
    auto it = _index.find(f);
    if (it != _index.end())
      return copies[it->second];
    return usable(f) ? f : nullptr;
  };
  // Needs every copy made: a value of shot 0 may point at shot 2.
  for (size_t i = 0; i < _shots.size(); ++i) {
    const Shot& s = _shots[i];
    QAXSpecFeature* copy = copies[i];
    if (s.father >= 0)
      copy->SetFather(copies[size_t(s.father)], s.fatherAttr);
    if (usable(s.reference))
      copy->SetReference(s.reference);
    for (const LocalValue& v : s.values) {
      LocalValue out;
      out.attr = v.attr;
      out.isList = v.isList;
      out.single = v.single;
      if (QAXSpecFeature* f = FeatureOf(v.single)) {
        QAXSpecFeature* m = mapped(f);
        // An unusable single feature drops the whole value, so the copy has no local value there.
        // In a list only the element goes: a copied feature, a dead outside one and a number
        // become the copy and the number.
        if (!m)
          continue;
        out.single = m;
      }
      for (const Element& e : v.items) {
        if (QAXSpecFeature* f = FeatureOf(e)) {
          if (QAXSpecFeature* m = mapped(f))
            out.items.emplace_back(m);
        } else {
          out.items.push_back(e);
        }
      }
      // The copy's start-up may come from the target's own catalog, so an attribute of the
      // original need not exist on it.
      const QAXSpecAttrKeyImpl* key = copy->FindKey(v.attr);
      if (!key)
        continue;
      LocalValue& slot = copy->Values().Ensure(v.attr, v.isList);
      slot = std::move(out);
      PointValue(copy, slot, key->ValueKind() == QAXSpecKindLink);
    }
    ioAssociations.Associate(s.original, copy);
  }
  // Announced only once all fathers and values are set, so a subscriber told of one top finds
  // every copy complete.
  for (size_t i = 0; i < _shots.size(); ++i)
    if (_shots[i].top) {
      tops.push_back(copies[i]);
      Created(copies[i]);
    }
  return tops;
}

void QAXSpecSnapshot::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXSpecClipboard");
}

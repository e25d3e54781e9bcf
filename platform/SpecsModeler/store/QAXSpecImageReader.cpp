#include "QAXSpecImageReader.h"

#include <algorithm>
#include <climits>
#include <map>
#include <unordered_map>

#include "QAXCompoundContainer.h"
#include "QAXDocContentDriver.h"
#include "QAXDocument.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecAttrNames.h"
#include "QAXSpecCatalog.h"
#include "QAXSpecComponents.h"
#include "QAXSpecContainer.h"
#include "QAXSpecDocState.h"
#include "QAXSpecFeature.h"

namespace qax::spec {

namespace {

using Image = QAXSpecDocImage;

std::string Where(const Image::Feature& iFeature, const std::string& iWhat) {
  return "feature " + std::to_string(iFeature.id) + ": " + iWhat;
}

// The catalog's definitions: the file's current ones, replaced by those the document embeds.
std::vector<QAXSpecStartUpDef> Definitions(const std::string& iCatalog, const Image& iImage) {
  std::vector<QAXSpecStartUpDef> defs;
  QAXSpecCatalog::ReadDefinitions(iCatalog, defs);
  for (const QAXSpecStartUpDef& embedded : iImage.startUps) {
    if (embedded.catalog != iCatalog)
      continue;
    auto it = std::find_if(defs.begin(), defs.end(),
                           [&](const QAXSpecStartUpDef& d) { return d.name == embedded.name; });
    if (it != defs.end())
      *it = embedded;
    else
      defs.push_back(embedded);
  }
  return defs;
}

// One element of a value checked against the kind it must have.
bool ToElement(const Image::Data& iData, int iKind, const QAXSpecDocState& iState,
               Element& oElement) {
  switch (iKind) {
  case QAXSpecKindInteger:
  case QAXSpecKindBoolean: {
    const int64_t* i = std::get_if<int64_t>(&iData);
    if (!i || *i < INT_MIN || *i > INT_MAX || (iKind == QAXSpecKindBoolean && *i != 0 && *i != 1))
      return false;
    oElement = *i;
    return true;
  }
  case QAXSpecKindReal:
    if (const double* r = std::get_if<double>(&iData)) {
      oElement = *r;
      return true;
    }
    return false;
  case QAXSpecKindString:
    if (const std::string* s = std::get_if<std::string>(&iData)) {
      oElement = *s;
      return true;
    }
    return false;
  case QAXSpecKindLink:
  case QAXSpecKindOctet:
    if (const Octets* o = std::get_if<Octets>(&iData)) {
      oElement = *o;
      return true;
    }
    return false;
  case QAXSpecKindFeature:
    if (const Image::FeatureRef* f = std::get_if<Image::FeatureRef>(&iData))
      if (QAXSpecFeature* target = iState.FindFeature(f->id)) {
        oElement = target;
        return true;
      }
    return false;
  default:
    return false;
  }
}

class Reader {
public:
  Reader(const Image& iImage, QAXDocument* iDocument)
      : _image(iImage), _doc(iDocument), _state(QAXSpecDocState::Of(iDocument)) {}

  bool Run(std::string& oReason) {
    _doc->SetUuid(_image.documentUuid);
    std::vector<QAXDocument::Property> properties;
    for (const Image::Property& p : _image.properties) {
      QAXDocument::Property out{p.key, int64_t(0)};
      std::visit([&](const auto& v) { out.value = v; }, p.value);
      properties.push_back(std::move(out));
    }
    _doc->SetProperties(std::move(properties));
    _doc->SetPreviewData(_image.preview);
    return Containers(oReason) && Features(oReason) && Links(oReason) && Values(oReason);
  }

private:
  bool Containers(std::string& oReason) {
    QAXDocContentDriver* driver = QAXDocContentDriver::Get();
    for (const Image::Container& c : _image.containers) {
      auto* made = new QAXSpecContainer(_doc, c.id, c.name, c.type, c.lateType);
      _state.AddContainer(made);
      for (const std::string& catalog : c.catalogs)
        if (!made->FindCatalog(catalog))
          made->AddCatalog(new QAXSpecCatalog(made, catalog, Definitions(catalog, _image)));
      if (driver && driver->IsKnownContainerType(c.type.c_str()))
        _doc->Compound()->AddMember(made, c.name, c.type, c.isRoot, c.applicative);
      else if (c.applicative)
        _doc->AddUnmadeApplicativeContainer(c.name);
    }
    oReason.clear();
    return true;
  }

  QAXSpecFeature* StartUp(const Image::Feature& iFeature, QAXSpecContainer* iContainer) {
    QAXSpecCatalog* catalog = iContainer->FindCatalog(iFeature.startUpCatalog);
    if (!catalog) {
      catalog = new QAXSpecCatalog(iContainer, iFeature.startUpCatalog,
                                   Definitions(iFeature.startUpCatalog, _image));
      iContainer->AddCatalog(catalog);
    }
    return catalog->FindStartUp(iFeature.startUp);
  }

  bool Features(std::string& oReason) {
    for (const Image::Feature& f : _image.features) {
      QAXSpecContainer* c = _state.FindContainer(f.containerId);
      if (!c || _state.FindFeature(f.id)) {
        oReason = Where(f, "no container, or an identifier used twice");
        return false;
      }
      const QAXUnicodeString name(qax::text::FromUTF8(f.name.data(), f.name.size()));
      QAXSpecFeature* made = nullptr;
      if (!f.startUpCatalog.empty()) {
        QAXSpecFeature* su = StartUp(f, c);
        if (!su) {
          oReason = Where(f, "no start-up \"" + f.startUp + "\"");
          return false;
        }
        made = new QAXSpecFeature(c, f.id, name, su);
      } else if (f.referenceId == 0) {
        auto data = std::make_unique<QAXSpecStartUpData>();
        data->def.name = f.startUp;
        data->Build(nullptr);
        made = new QAXSpecFeature(c, f.id, name, std::move(data), QAXSpecFeature::Kind::Free);
      } else {
        made = new QAXSpecFeature(c, f.id, name, nullptr); // its origin's start-up, below
      }
      made->SetStamps(f.created, f.modified);
      made->SetInstanceCounter(f.instanceCounter);
      for (const QAXSpecAttrDef& def : f.addedAttrs)
        made->AddKey(new QAXSpecAttrKeyImpl(def));
      c->AddMember(made);
      _state.Register(made);
    }
    return true;
  }

  bool Links(std::string& oReason) {
    std::vector<QAXSpecFeature*> referenced;
    for (const Image::Feature& f : _image.features) {
      QAXSpecFeature* made = _state.FindFeature(f.id);
      if (f.referenceId) {
        QAXSpecFeature* ref = _state.FindFeature(f.referenceId);
        if (!ref) {
          oReason = Where(f, "no reference feature");
          return false;
        }
        made->SetReference(ref);
        referenced.push_back(ref);
      }
      if (f.fatherId) {
        QAXSpecFeature* father = _state.FindFeature(f.fatherId);
        if (!father || f.fatherAttr.empty()) {
          oReason = Where(f, "no father feature");
          return false;
        }
        made->SetFather(father, AttrId(f.fatherAttr));
      }
    }
    for (const Image::Feature& f : _image.features) {
      QAXSpecFeature* made = _state.FindFeature(f.id);
      if (!f.startUpCatalog.empty() || !f.referenceId)
        continue;
      QAXSpecFeature* origin = made->Reference();
      for (int guard = 0; origin && origin->Reference() && guard < 1000000; ++guard)
        origin = origin->Reference();
      if (!origin || origin->StartUpFeature() == made) {
        oReason = Where(f, "no start-up along its references");
        return false;
      }
      made->SetStartUpAtLoad(origin->StartUpFeature());
    }
    // Instances in creation order, which identifiers follow.
    std::sort(referenced.begin(), referenced.end());
    referenced.erase(std::unique(referenced.begin(), referenced.end()), referenced.end());
    for (QAXSpecFeature* ref : referenced)
      ref->OrderInstancesById();
    return true;
  }

  bool Values(std::string& oReason) {
    for (const Image::Feature& f : _image.features) {
      QAXSpecFeature* made = _state.FindFeature(f.id);
      size_t i = 0;
      while (i < f.values.size()) {
        size_t end = i;
        while (end < f.values.size() && f.values[end].attr == f.values[i].attr)
          ++end;
        if (!Value(f, made, i, end, oReason))
          return false;
        i = end;
      }
    }
    // The reverse index, once every feature is there (links name features by identifier).
    for (const Image::Feature& f : _image.features) {
      QAXSpecFeature* made = _state.FindFeature(f.id);
      for (const LocalValue& v : made->Values().All()) {
        const QAXSpecAttrKeyImpl* key = made->FindKey(v.attr);
        PointValue(made, v, key->ValueKind() == QAXSpecKindLink);
      }
    }
    return true;
  }

  // The values [iBegin, iEnd) of one attribute.
  bool Value(const Image::Feature& iFeature, QAXSpecFeature* iMade, size_t iBegin, size_t iEnd,
             std::string& oReason) {
    const std::string& attr = iFeature.values[iBegin].attr;
    const int id = AttrId(attr);
    const QAXSpecAttrKeyImpl* key = iMade->FindKey(id);
    auto bad = [&](const std::string& iWhat) {
      oReason = Where(iFeature, "value \"" + attr + "\": " + iWhat);
      return false;
    };
    if (!key)
      return bad("an attribute the feature does not have");
    LocalValue v;
    v.attr = id;
    v.isList = key->IsList();
    const Image::Value& first = iFeature.values[iBegin];
    if (key->IsOctetList()) {
      if (iEnd - iBegin != 1 || (first.pos != -1 && first.pos != 1))
        return bad("an octet list in pieces");
      v.single = Octets();
      if (first.pos == 1 && !ToElement(first.data, QAXSpecKindOctet, _state, v.single))
        return bad("not octets");
    } else if (key->IsList()) {
      if (first.pos == -1) {
        if (iEnd - iBegin != 1)
          return bad("an empty list with elements");
      } else {
        for (size_t i = iBegin; i < iEnd; ++i) {
          Element e;
          if (iFeature.values[i].pos != int(i - iBegin + 1))
            return bad("a list with a hole");
          if (!ToElement(iFeature.values[i].data, key->ValueKind(), _state, e))
            return bad("an element of another kind");
          v.items.push_back(std::move(e));
        }
      }
    } else {
      if (iEnd - iBegin != 1 || first.pos != 0)
        return bad("a single value at a list position");
      if (!ToElement(first.data, key->Kind(), _state, v.single))
        return bad("a value of another kind");
    }
    if (key->HoldsComponents()) {
      std::vector<Element> all = v.items;
      all.push_back(v.single);
      for (const Element& e : all)
        if (QAXSpecFeature* c = FeatureOf(e); c && (c->Father() != iMade || c->FatherAttr() != id))
          return bad("a component whose father is another feature");
    }
    LocalValue& slot = iMade->Values().Ensure(id, v.isList);
    slot = std::move(v);
    return true;
  }

  const Image& _image;
  QAXDocument* _doc;
  QAXSpecDocState& _state;
};

} // namespace

bool ReadImage(const QAXSpecDocImage& iImage, QAXDocument* iDocument, std::string& oReason) {
  Reader reader(iImage, iDocument);
  return reader.Run(oReason);
}

} // namespace qax::spec

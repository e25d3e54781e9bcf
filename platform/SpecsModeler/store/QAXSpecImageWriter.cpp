#include "QAXSpecImageWriter.h"

#include <set>

#include "QAXCompoundContainer.h"
#include "QAXDocument.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecAttrNames.h"
#include "QAXSpecCatalog.h"
#include "QAXSpecChange.h"
#include "QAXSpecContainer.h"
#include "QAXSpecDocState.h"
#include "QAXSpecFeature.h"

namespace qax::spec {

namespace {

using Image = QAXSpecDocImage;

Image::Data DataOf(const Element& iElement) {
  if (const int64_t* i = std::get_if<int64_t>(&iElement))
    return *i;
  if (const double* r = std::get_if<double>(&iElement))
    return *r;
  if (const std::string* s = std::get_if<std::string>(&iElement))
    return *s;
  if (const Octets* o = std::get_if<Octets>(&iElement))
    return *o;
  if (QAXSpecFeature* f = FeatureOf(iElement))
    return Image::FeatureRef{f->Id()};
  return std::monostate();
}

void AddValues(const QAXSpecFeature* iFeature, std::vector<Image::Value>& oValues) {
  for (const LocalValue& v : iFeature->Values().All()) {
    const std::string& attr = AttrName(v.attr);
    const QAXSpecAttrKeyImpl* key = iFeature->FindKey(v.attr);
    if (key && key->IsOctetList()) {
      const Octets* o = std::get_if<Octets>(&v.single);
      if (o && !o->empty())
        oValues.push_back({attr, 1, *o});
      else
        oValues.push_back({attr, -1, std::monostate()});
    } else if (v.isList) {
      if (v.items.empty())
        oValues.push_back({attr, -1, std::monostate()});
      for (size_t i = 0; i < v.items.size(); ++i)
        oValues.push_back({attr, int(i + 1), DataOf(v.items[i])});
    } else if (v.single.index() != 0) {
      oValues.push_back({attr, 0, DataOf(v.single)});
    }
  }
}

// The start-up definitions features use, each once, supers included.
class StartUps {
public:
  explicit StartUps(Image& ioImage) : _image(ioImage) {}

  void Use(const QAXSpecFeature* iStartUp) {
    const QAXSpecStartUpData* data = iStartUp->StartUpData();
    if (!data)
      return;
    if (!_seen.insert({data->def.catalog, data->def.name}).second)
      return;
    if (data->super)
      Use(data->super);
    QAXSpecStartUpDef def = data->def;
    if (def.catalog.empty())
      def.attrs.clear(); // a free feature's attributes are its own
    _image.startUps.push_back(std::move(def));
  }

private:
  Image& _image;
  std::set<std::pair<std::string, std::string>> _seen;
};

} // namespace

QAXSpecDocImage MakeImage(QAXDocument* iDocument) {
  Image image;
  image.documentType = iDocument->GetType().Str();
  image.documentUuid = iDocument->GetUuid();
  image.lastSaveTime = Now();
  for (const QAXDocument::Property& p : iDocument->GetProperties()) {
    Image::Property out;
    out.key = p.key;
    std::visit([&](const auto& v) { out.value = v; }, p.value);
    image.properties.push_back(std::move(out));
  }
  image.preview = iDocument->GetPreviewData();

  QAXSpecDocState* state = QAXSpecDocState::Find(iDocument);
  if (!state)
    return image;
  const QAXCompoundContainer::Member* root =
      iDocument->Compound() ? iDocument->Compound()->FindRoot() : nullptr;
  StartUps startUps(image);
  size_t count = 0;
  for (QAXSpecContainer* c : state->Containers())
    count += c->MemberCount();
  image.features.reserve(count);
  for (QAXSpecContainer* c : state->Containers()) {
    Image::Container out;
    out.id = c->Id();
    out.name = c->Name();
    out.type = c->Type();
    out.lateType = c->LateType();
    out.applicative = c->IsApplicative();
    out.isRoot = root && root->container->GetImpl() == c;
    for (QAXSpecCatalog* catalog : c->Catalogs())
      out.catalogs.push_back(catalog->FileName());
    image.containers.push_back(std::move(out));

    for (QAXSpecFeature* f = c->FirstMember(); f; f = f->NextMember()) {
      QAXSpecFeature* su = f->StartUpFeature();
      startUps.Use(su);
      const QAXSpecStartUpData* data = su->StartUpData();
      Image::Feature feature;
      feature.id = f->Id();
      feature.containerId = c->Id();
      feature.name = f->Name().ToUTF8();
      feature.startUpCatalog = data ? data->def.catalog : std::string();
      feature.startUp = data ? data->def.name : std::string();
      feature.lateType = feature.startUp;
      feature.referenceId = f->Reference() ? f->Reference()->Id() : 0;
      feature.fatherId = f->Father() ? f->Father()->Id() : 0;
      feature.fatherAttr = f->Father() ? AttrName(f->FatherAttr()) : std::string();
      feature.alias = feature.name;
      feature.created = f->Created();
      feature.modified = f->Modified();
      feature.instanceCounter = f->InstanceCounter();
      for (const QAXSpecAttrKeyImpl* k : f->AddedKeys())
        feature.addedAttrs.push_back(k->Def());
      AddValues(f, feature.values);
      image.features.push_back(std::move(feature));
    }
  }
  return image;
}

} // namespace qax::spec

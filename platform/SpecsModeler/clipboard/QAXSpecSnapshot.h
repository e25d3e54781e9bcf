// What Extract puts on the clipboard: snapshots of features (the objects and their components,
// recursively), their values as they were when taken, so later edits of the sources change
// nothing that is pasted. Each snapshot remembers its original. The snapshot holds a reference on
// every original and on every feature its values point at outside the snapshot.
//
// Pasting makes one copy per snapshot in the target container: feature values and fathers
// between copied features point to the copies; pointers to features outside are kept when they
// are alive in the target's document, else dropped; copied instances keep their original
// references (until Update re-points them), also only within the target's document.
#pragma once

#include <unordered_map>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXBaseUnknown_Associations.h"
#include "QAXClassMacros.h"
#include "QAXSpecAttrDef.h"
#include "QAXSpecValue.h"
#include "QAXUnicodeString.h"

class QAXSpecContainer;
class QAXSpecFeature;

class QAXSpecSnapshot : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  // Snapshots of the features and their components (a feature once, even when given twice or as
  // another's component); null when none is a live feature.
  static QAXSpecSnapshot* Take(const std::vector<QAXSpecFeature*>& iFeatures);

  // The copies of the top snapshots, in order (the container holds them); every copy is
  // associated with its original in ioAssociations.
  std::vector<QAXSpecFeature*> PasteInto(QAXSpecContainer* iContainer,
                                         QAXBaseUnknown_Associations& ioAssociations) const;

  // The originals of the top snapshots.
  std::vector<QAXSpecFeature*> Tops() const;

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXSpecSnapshot() override;

private:
  struct Shot {
    QAXSpecFeature* original = nullptr; // one reference
    QAXSpecFeature* startUp = nullptr;  // its start-up (the original itself when free)
    QAXSpecFeature* reference = nullptr;
    int father = -1; // index of the father among the snapshots
    int fatherAttr = 0;
    bool top = false;
    QAXUnicodeString name;
    std::vector<QAXSpecAttrDef> added;
    std::vector<qax::spec::LocalValue> values; // feature elements point at originals
    int64_t instanceCounter = 0;
  };

  QAXSpecSnapshot() = default;
  void Hold(QAXSpecFeature* iFeature);

  std::vector<Shot> _shots;
  std::unordered_map<const QAXSpecFeature*, size_t> _index;
  std::vector<QAXSpecFeature*> _held; // one reference each
};

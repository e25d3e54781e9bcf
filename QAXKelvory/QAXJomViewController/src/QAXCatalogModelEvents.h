// The model events of chapters, descriptions, query results and the catalog container: the
// platform's adapter as it stands, through a TIE adapter of QAXIModelEvents. Views subscribe to
// an object's dispatcher; a chapter connected to its descriptions hears their events too.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>

#include "QAXExtIModelEvents.h"
#include "QAXKelvoryRegistration.h"

class QAXCatalogModelEvents : public QAXExtIModelEvents {
  QAXDeclareClass;

public:
  QAXCatalogModelEvents() = default;

  // Connects this one to the model events of iImpl, an object whose father is this one's and
  // whose model events are not made yet, when they are made: a build's new descriptions mostly
  // never have theirs asked for, and each would outlive the build.
  void ConnectWhenMade(QAXBaseUnknown* iImpl);
  // Drops what ConnectWhenMade kept for iImpl: that object goes.
  void Forget(QAXBaseUnknown* iImpl);
  // The connections waiting, over every chapter.
  static std::size_t Waiting();

protected:
  ~QAXCatalogModelEvents() override;
  void Adopt() override;

private:
  std::unique_ptr<std::unordered_set<QAXBaseUnknown*>> _waiting;
};

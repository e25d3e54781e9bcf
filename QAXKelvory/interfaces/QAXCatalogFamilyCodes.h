// Codes of a description's role in a part family, used by the whole library.
#pragma once

// Role of a description in a part family.
enum QAXCatalogFamilyType : int {
  DescriptionInstance = 0,  // no design-table link on it nor on its reference feature
  DescriptionReference = 1, // never computed; kept for completeness
  FamilyReference = 2,      // its own "linkWithDT" is valuated: the family itself
  FamilyInstance = 3        // its reference feature's "linkWithDT" is valuated: a member
};

// State of a family member's resolved document.
enum QAXCatalogComputedState : int {
  NotComputed = 0, // still points to the family's reference object
  Computed = 1,    // points to a document of its own; synchronisation unknown
  ComputedKO = 2,  // resolved, not synchronised
  ComputedOK = 3   // resolved and synchronised
};

// Resolution mode of a member or a family (attribute "ResolutionMode").
enum QAXCatalogResolutionMode : int {
  ResolutionDefault = 0,   // nothing recorded
  ResolutionRequested = 1, // the design-table row asks for resolution
  ResolutionRefused = 2    // the row refuses it: never resolved
};

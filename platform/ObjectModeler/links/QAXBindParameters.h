// How a link is bound: parameter 1 the access mode, parameter 2 = 1 binds only when the target
// document is loaded already (never loads it). The platform also passes the document the link
// is read from, where a moved target file is looked for.
#pragma once

class QAXDocument;

class QAXBindParameters {
public:
  explicit QAXBindParameters(int iAccessMode = 0, int iLoadedOnly = 0)
      : _params{iAccessMode, iLoadedOnly} {}

  static const QAXBindParameters Default;

  // Parameters 1 and 2; 0 for any other index.
  int GetParameter(int iIndex) const {
    return iIndex >= 1 && iIndex <= 2 ? _params[iIndex - 1] : 0;
  }
  void SetParameter(int iIndex, int iValue) {
    if (iIndex >= 1 && iIndex <= 2)
      _params[iIndex - 1] = iValue;
  }
  bool LoadedOnly() const { return _params[1] == 1; }

  QAXDocument* GetPointingDocument() const { return _from; }
  void SetPointingDocument(QAXDocument* iDocument) { _from = iDocument; }

private:
  int _params[2];
  QAXDocument* _from = nullptr;
};

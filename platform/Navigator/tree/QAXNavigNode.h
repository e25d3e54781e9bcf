// The component of one navigation tree node: late type "<object's late type>_node" (then the
// other late types of the object's chain with "_node", then "QAXDefault_node"), answering
// QAXIGraphNode itself. Made by its tree, which holds one reference; once the node leaves the
// tree (Detach) it keeps what was drawn but knows no instance, father or owner any more.
#pragma once

#include <string>
#include <vector>

#include "QAXIGraphNode.h"

class QAXNavigNode : public QAXIGraphNode {
public:
  QAXNavigNode(QAXNavigInstance* iInstance, std::vector<std::string> iLateTypes);

  void SetPixmap(const char* iIconName) override;
  void SetDecoration(int iDecoration) override { _decoration = iDecoration; }
  void AddMask(const char* iIconName, int iX, int iY, int iMode) override;
  int GetFatherCount() override;
  QAXIGraphNode* GetFather(int iIndex) override;
  QAXINavigElement* GetTreeElement() override;
  QAXNavigInstance* GetAssociatedInstance() override { return _instance; }
  QAXBaseUnknown* GetObject() override;
  int IsActionLocked() override;

  const std::string& GetPixmap() const { return _pixmap; }
  int GetDecoration() const { return _decoration; }
  const std::vector<std::string>& GetMasks() const { return _masks; }
  // Before each update: the masks are added again.
  void ClearMasks() { _masks.clear(); }
  void Detach() { _instance = nullptr; }

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  using QAXBaseUnknown::QueryInterface;
  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXNavigNode() override;

private:
  QAXNavigInstance* _instance;
  std::vector<std::string> _lateTypes;
  std::string _pixmap;
  int _decoration = 0;
  std::vector<std::string> _masks;
};

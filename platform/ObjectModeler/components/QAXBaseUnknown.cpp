#include "QAXBaseUnknown.h"

#include <cstring>
#include <new>

#include "QAXMetaClass.h"
#include "QAXOmNode.h"
#include "QAXSysAssert.h"
#include "QAXTie.h"

// {00000000-0000-0000-C000-000000000046}
const IID IID_QAXBaseUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

using qax::om::Access;
using qax::om::AsAdapter;
using qax::om::AsBinding;
using qax::om::Node;
using qax::om::Role;

QAXBaseUnknown::QAXBaseUnknown() : _refCount(1) {
  Access::Link(this);
}

QAXBaseUnknown::~QAXBaseUnknown() {
  if (_omNode)
    qax::om::FreeNode(this);
}

HRESULT QAXBaseUnknown::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  *oPtr = nullptr;
  if (const qax::om::ExtensionNode* binding = AsBinding(_omNode)) {
    if (binding->role == Role::Adapter)
      return Tie_Query(this, iIID, oPtr);
    return binding->component ? binding->component->QueryInterface(iIID, oPtr) : E_NOINTERFACE;
  }
  return qax::om::ResolveInterface(this, iIID, oPtr);
}

HRESULT QAXBaseUnknown::QueryInterface(const char* iInterfaceName, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  *oPtr = nullptr;
  const QAXMetaClass* meta = nullptr;
  IID iid{};
  if (FAILED(QAXMetaClass::QueryMetaObject(iInterfaceName, meta, iid)))
    return E_NOINTERFACE;
  return QueryInterface(iid, oPtr);
}

namespace {
// What a count change does beyond the count itself, out of the common path: adapters forward,
// an extension object holds its component while it has users, the last release destroys.
[[gnu::noinline]] ULONG AddRefBound(QAXBaseUnknown* iObject, const Node* iNode) {
  if (iNode->role == Role::Adapter)
    return Tie_AddRef(iObject);
  ULONG n = ++Access::Count(iObject);
  if (n == 1)
    if (QAXBaseUnknown* component = AsBinding(Access::NodeOf(iObject))->component)
      component->AddRef();
  return n;
}

[[gnu::noinline]] ULONG ReleaseRest(QAXBaseUnknown* iObject) {
  Node* node = Access::NodeOf(iObject);
  if (node && node->role == Role::Adapter)
    return Tie_Release(iObject);
  uint32_t& count = Access::Count(iObject);
  if (count == 0) {
    // A release while a component tears itself down, or one too many.
    if (node && node->dying)
      return 0;
    QAXFatalError("AssertionFailed:_refCount > 0", __FILE__, __LINE__);
  }
  ULONG n = --count;
  if (n != 0)
    return n;
  if (node && node->role == Role::Extension) {
    // The component keeps its extension objects; this one only stops holding it.
    QAXBaseUnknown* component = AsBinding(node)->component;
    if (component) {
      qax::om::DropIfUnused(iObject); // a transient one nobody uses goes now
      component->Release();
    } else
      Access::Delete(iObject); // orphaned: its component is gone
    return 0;
  }
  qax::om::DestroyComponent(iObject);
  return 0;
}
} // namespace

ULONG QAXBaseUnknown::AddRef() {
  const Node* node = _omNode;
  // Only an adapter, or an extension object's first user, does more than count.
  if (!node || node->role == Role::Component || (node->role == Role::Extension && _refCount != 0))
    return ++_refCount;
  return AddRefBound(this, node);
}

ULONG QAXBaseUnknown::Release() {
  const Node* node = _omNode;
  if ((!node || node->role != Role::Adapter) && _refCount > 1)
    return --_refCount;
  return ReleaseRest(this);
}

QAXBaseUnknown* QAXBaseUnknown::GetImpl(int) {
  if (const qax::om::ExtensionNode* binding = AsBinding(_omNode))
    return binding->component;
  return this;
}

QAXBaseUnknown* QAXBaseUnknown::GetTiedObject() {
  if (const qax::om::AdapterNode* adapter = AsAdapter(_omNode))
    return adapter->tied;
  return this;
}

int QAXBaseUnknown::IsNull() {
  if (!_omNode)
    return 0;
  if (const qax::om::ExtensionNode* binding = AsBinding(_omNode))
    return binding->component ? binding->component->IsNull() : 1;
  return _omNode->dead ? 1 : 0;
}

const QAXMetaClass* QAXBaseUnknown::GetMetaObject() const {
  if (const qax::om::AdapterNode* adapter = AsAdapter(_omNode))
    return adapter->meta;
  return MetaObject();
}

const char* QAXBaseUnknown::IsA() const {
  std::vector<const char*> chain;
  GetLateTypeChain(chain);
  if (!chain.empty())
    return chain.front();
  const QAXMetaClass* meta = GetMetaObject();
  return meta ? meta->GetClassName() : "QAXBaseUnknown";
}

int QAXBaseUnknown::IsAKindOf(const char* iName) const {
  if (!iName)
    return 0;
  std::vector<const char*> chain;
  GetLateTypeChain(chain);
  for (const char* lt : chain)
    if (std::strcmp(lt, iName) == 0)
      return 1;
  for (const QAXMetaClass* m = GetMetaObject(); m; m = m->GetBase())
    if (std::strcmp(m->GetClassName(), iName) == 0)
      return 1;
  return 0;
}

void QAXBaseUnknown::GetLateTypeChain(std::vector<const char*>& oChain) const {
  if (_omNode && _omNode->role == Role::Adapter)
    return;
  const QAXMetaClass* meta = GetMetaObject();
  for (const QAXMetaClass* m = meta; m; m = m->GetBase())
    if (m->IsClass())
      oChain.push_back(m->GetClassName());
  if (meta && meta->GetKind() == QAXMetaClass::Implementation && meta->GetLateType())
    oChain.push_back(meta->GetLateType());
}

const char* QAXBaseUnknown::ClassName() {
  return "QAXBaseUnknown";
}
const IID& QAXBaseUnknown::ClassId() {
  return IID_QAXBaseUnknown;
}
const QAXMetaClass* QAXBaseUnknown::MetaObject() {
  static QAXMetaClass* meta = nullptr;
  return fct_RetrieveMetaObject(meta, IID_QAXBaseUnknown, "QAXBaseUnknown", nullptr, "System");
}

namespace {
// Extension objects, adapters and change notifications of a few words come and go by the hundred
// thousand when many components are each asked once for a transient interface or changed once:
// their blocks are kept for reuse, a few thousand at most per size. Larger extension objects, which
// a walk over many components makes one each and which stay with their components, are cut from
// large slabs, without the general heap's work and header per block; freed ones are kept for the
// next. Not under the address sanitizer, which must see every block.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kPoolStep = 16;
constexpr std::size_t kPoolLargest = 96;  // an object with its live link
constexpr std::size_t kSlabLargest = 128; // up to this, from slabs
constexpr unsigned kPoolKept = 4096;
struct FreeBlock {
  FreeBlock* next;
};
struct Pool {
  FreeBlock* head = nullptr;
  unsigned count = 0;
  qax::om::SlabRest rest; // slab sizes
};
Pool& PoolFor(std::size_t iSize) {
  static Pool pools[kSlabLargest / kPoolStep];
  return pools[(iSize - 1) / kPoolStep];
}
} // namespace

namespace {
// A block no pool keeps: from the heap, or cut from the pool's slab.
[[gnu::noinline]] void* AllocateFresh(std::size_t n) {
  if (!kPooled || n > kSlabLargest)
    return ::operator new(n);
  const std::size_t size = (n + kPoolStep - 1) / kPoolStep * kPoolStep;
  if (n <= kPoolLargest)
    return ::operator new(size);
  return PoolFor(n).rest.Cut(size);
}
void* Allocate(std::size_t n) {
  if (kPooled && n <= kSlabLargest) {
    Pool& pool = PoolFor(n);
    if (FreeBlock* block = pool.head) {
      pool.head = block->next;
      --pool.count;
      return block;
    }
  }
  return AllocateFresh(n);
}
void Free(void* p, std::size_t n) {
  if (kPooled && n <= kSlabLargest) {
    Pool& pool = PoolFor(n);
    // A slab's block has no way back to the heap.
    if (n > kPoolLargest || pool.count < kPoolKept) {
      auto* block = static_cast<FreeBlock*>(p);
      block->next = pool.head;
      pool.head = block;
      ++pool.count;
      return;
    }
  }
  ::operator delete(p);
}
} // namespace

void* QAXBaseUnknown::operator new(std::size_t n) {
  return Access::Place(Allocate(n + Access::LinkSize()), n);
}
void QAXBaseUnknown::operator delete(void* p, std::size_t n) {
  if (p)
    Free(Access::Unplace(p), n + Access::LinkSize());
}

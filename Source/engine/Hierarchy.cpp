/*
 * Loads skeleton files into shared, reference-counted assets: a path already loaded only gains a
 * reference, and the asset goes when its last one is dropped.
 */
#include "engine/Hierarchy.h"

#include "base/ByteReader.h"
#include "engine/AssetKinds.h"
#include "engine/Log.h"

namespace {

constexpr int HIER_SUBTYPE = 3;

bool ReadNodes(ByteSpan file, KelmoHier& hier)
{
    ByteReader reader(file);
    reader.Seek(reader.Read<HierHeader>().nodeOffset);
    for (int i = 0; i < ANIM_NODE_COUNT; ++i) {
        HierNode& node = hier.aNodes[i];
        node.vPointA = Hier_SwapAxes(reader.Read<Vector3>());
        const int iParent = reader.U32() & 0xFF;
        node.vPointB = Hier_SwapAxes(reader.Read<Vector3>());
        reader.Skip(4);
        // Only an earlier node is taken as parent, so node 4 may name 0 to 3, and a walk in index
        // order meets parents before their children. Node 0 keeps the default.
        if (i > 0 && reader.Require(iParent < i))
            node.iParent = iParent;
    }
    return reader.Ok();
}

} // namespace

int KR_CreateHier(std::string_view path, KelmoHier*& pHier)
{
    if (Asset_FindHier(path, pHier); pHier)
        return Asset_AddRef(pHier);

    const auto file = Asset_ReadFile(path);
    auto pNew = std::make_unique<KelmoHier>();
    // Nothing is registered until the whole file has been read; on failure the unique_ptr frees
    // the half-built hierarchy.
    if (!file || Asset_Init(*pNew, path) || !ReadNodes(*file, *pNew))
        return 1;
    pNew->type = KELMO_ASSET_HIER;
    pNew->iSubtype = HIER_SUBTYPE;
    Log_Record("KelmoHier: Create", pNew->name, pNew.get());
    pHier = pNew.get();
    return Asset_Add(std::move(pNew));
}

int KR_DestroyHier(KelmoHier* pHier)
{
    if (Asset_Release(pHier))
        return 1;
    if (pHier->nReferences > 0)
        return 0;
    Log_Record("KelmoHier: Destroy", pHier->name, pHier);
    return Asset_Remove(pHier);
}

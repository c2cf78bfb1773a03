/*
 * Keeps the tree of groups and draws it. g_scene.groups owns the groups, while each parent's child
 * list, or g_scene.topGroups for a group without a parent, holds plain pointers that creation and
 * destruction must keep in step. Edits to an always-sorted group end in a fresh sort. Drawing goes
 * depth first, and a nonzero result from any callback ends it all the way up.
 */
#include "engine/Group.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <algorithm>

namespace {

using ColorSetter = int (*)(KelmoObject* pObject, float r, float g, float b, float a);

std::vector<KelmoGroup*>& ChildrenOf(KelmoGroup* pParent)
{
    return pParent ? pParent->children : g_scene.topGroups;
}

// A nonzero result speaks of the sort alone: the 1000th object of an always-sorted group is in the
// list, unsorted at the end, although the call that added it returns 1.
int KeepSorted(KelmoGroup* pGroup)
{
    return pGroup && pGroup->sortMode == GROUP_SORT_ALWAYS ? KR_SortGroup(pGroup) : 0;
}

int SetOnEveryObject(KelmoGroup* pGroup, ColorSetter set, const KelmoColor& color)
{
    if (!pGroup)
        return 1;
    for (KelmoGroup* pChild : pGroup->children)
        SetOnEveryObject(pChild, set, color);
    for (KelmoObject* pObject : pGroup->objects)
        set(pObject, color.r, color.g, color.b, color.a);
    return 0;
}

bool Fails(KelmoObject::Callback callback, KelmoObject& object)
{
    return callback && callback(object) != 0;
}

} // namespace

int KR_CreateGroup(std::string_view name, KelmoGroup*& pGroup, KelmoGroup* pParent)
{
    pGroup = g_scene.groups.emplace_back(std::make_unique<KelmoGroup>()).get();
    pGroup->name = name;
    pGroup->pParent = pParent;
    Log_Record("KelmoGroup: Create", name, pGroup);
    ChildrenOf(pParent).push_back(pGroup);
    return KeepSorted(pParent);
}

int KR_DestroyGroup(KelmoGroup* pGroup)
{
    const auto owned = std::ranges::find(g_scene.groups, pGroup, &std::unique_ptr<KelmoGroup>::get);
    if (owned == g_scene.groups.end())
        return 1;
    Log_Record("KelmoGroup: Destroy", pGroup->name, pGroup);
    // Walks a copy, so that the loop holds up if destroying an object takes it out of the group's
    // own list.
    for (KelmoObject* pObject : std::vector(pGroup->objects))
        KR_DestroyObject(pObject);

    // An object that was taken out of the group earlier still names it.
    for (const auto& pObject : g_scene.objects) {
        // Left in place, the pointer would lead KR_AddObjectToGroup into a freed group.
        if (pObject->pGroup == pGroup)
            pObject->pGroup = nullptr;
    }
    // The children don't join topGroups. Destroying one later searches that list, erases nothing
    // and carries on.
    for (KelmoGroup* pChild : pGroup->children)
        pChild->pParent = nullptr;
    std::erase(ChildrenOf(pGroup->pParent), pGroup);
    // Frees the group, so whatever reads pGroup has to come before this.
    g_scene.groups.erase(owned);
    return 0;
}

int KR_SetGroup2D(KelmoGroup* pGroup)
{
    if (!pGroup)
        return 1;
    pGroup->b2D = true;
    return 0;
}

int KR_SetGroupVisible(KelmoGroup* pGroup, bool bVisible)
{
    if (!pGroup)
        return 1;
    pGroup->bEnabled = bVisible;
    return 0;
}

int KR_AddObjectToGroup(KelmoObject* pObject, KelmoGroup* pGroup)
{
    if (!pObject || !pGroup)
        return 1;
    // The result is ignored, because an object without a group fails here. Adding an object to the
    // group it is already in moves it to the end.
    KR_RemoveObjectFromGroup(pObject, pObject->pGroup);
    pGroup->objects.push_back(pObject);
    pObject->pGroup = pGroup;
    return KeepSorted(pGroup);
}

int KR_RemoveObjectFromGroup(KelmoObject* pObject, KelmoGroup* pGroup)
{
    if (!pGroup || std::erase(pGroup->objects, pObject) == 0)
        return 1;
    return KeepSorted(pGroup);
}

int KR_SortGroup(KelmoGroup* pGroup)
{
    if (!pGroup || std::ssize(pGroup->objects) > GROUP_MAX_SORTED_OBJECTS)
        return 1;
    std::ranges::stable_sort(pGroup->objects, std::ranges::greater(), &KelmoObject::fSortKey);
    return 0;
}

int KR_SetGroupColorScale(KelmoGroup* pGroup, float r, float g, float b, float a)
{
    return SetOnEveryObject(pGroup, KR_SetObjectColorScale, {r, g, b, a});
}

int KR_DrawGroup(KelmoGroup* pGroup)
{
    if (!pGroup)
        return 1;
    for (KelmoGroup* pChild : pGroup->children) {
        // A disabled child hides its whole subtree. The flag of the group passed in is not looked
        // at, so that is up to the caller.
        if (pChild->bEnabled && KR_DrawGroup(pChild))
            return 1;
    }
    for (KelmoObject* pObject : pGroup->objects) {
        if (!(pObject->uFlags & OBJECT_VISIBLE))
            continue;
        // A failed update skips the draw; a callback that is null counts as success.
        if (Fails(pObject->pfnUpdate, *pObject) || Fails(pObject->pfnDraw, *pObject))
            return 1;
    }
    DEVICE_EndGroup();
    return 0;
}

// Groups hold the objects, and form trees under the scene that decide what is drawn and in which order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct KelmoObject;

enum GroupSortMode : int {
    GROUP_SORT_MANUAL = 0,
    GROUP_SORT_ALWAYS = 2, ///< Whenever an object comes or goes, or a child group is added.
};

constexpr int GROUP_MAX_SORTED_OBJECTS = 999;

struct KelmoGroup {
    std::string name;
    bool bEnabled = true;
    bool b2D = false; ///< Of a top-level group: drawn by the 2D viewports instead of the 3D ones.
    GroupSortMode sortMode = GROUP_SORT_MANUAL;
    KelmoGroup* pParent = nullptr;
    std::vector<KelmoGroup*> children;
    std::vector<KelmoObject*> objects;
};

/// As the parent's last child, or without one as the scene's last top-level group.
int KR_CreateGroup(std::string_view name, KelmoGroup*& pGroup, KelmoGroup* pParent);

/// Destroys its objects too. Its child groups live on, undrawn, until they are destroyed or the scene ends.
int KR_DestroyGroup(KelmoGroup* pGroup);

int KR_SetGroup2D(KelmoGroup* pGroup);
int KR_SetGroupVisible(KelmoGroup* pGroup, bool bVisible);

/// At the end. An object is in one group at most, so it leaves the one it was in.
int KR_AddObjectToGroup(KelmoObject* pObject, KelmoGroup* pGroup);
int KR_RemoveObjectFromGroup(KelmoObject* pObject, KelmoGroup* pGroup);

/// Largest key first; equal keys keep their order. Fails, changing nothing, above GROUP_MAX_SORTED_OBJECTS.
int KR_SortGroup(KelmoGroup* pGroup);

int KR_SetGroupColorScale(KelmoGroup* pGroup, float r, float g, float b, float a);

/// Its enabled children, then its own visible objects. Stops at the first failure.
int KR_DrawGroup(KelmoGroup* pGroup);

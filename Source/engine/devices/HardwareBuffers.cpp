// The hardware device's vertex and index buffers. All writing goes to the system copy, which is sent to the device
// when it is next drawn.
#include "engine/Log.h"
#include "engine/devices/HardwareSlots.h"

#include <algorithm>

namespace {

// A slot's number is its index here, good until Destroy and then free to be handed out again.
// Methods that take a number test it with IsUsed before indexing; SendBound works on iBound
// untested, so Bound() must have given contents first.
template <class Element, int SLOT_COUNT>
class BufferTable {
public:
    explicit BufferTable(const char* pszLogName) : pszName(pszLogName) {}

    // Takes the lowest free slot and writes iSlot only on success. No device buffer is made yet,
    // so this works with the display closed. A count of 0 gives a used slot with an empty copy; a
    // negative one is refused, as it would turn into a huge vector size.
    int Create(int iCount, int& iSlot)
    {
        const auto pFree = std::find_if(aSlots.begin(), aSlots.end(), [](const Slot& slot) { return !slot.bUsed; });
        if (pFree == aSlots.end() || iCount < 0)
            return 1;
        *pFree = {.bUsed = true, .copy = std::vector<Element>(iCount)};
        iSlot = static_cast<int>(pFree - aSlots.begin());
        Log_Write("KelmoDevD3D: Create %s %d\n", pszName, iSlot);
        return 0;
    }

    bool IsUsed(int iSlot) const { return iSlot >= 0 && iSlot < SLOT_COUNT && aSlots[iSlot].bUsed; }

    // Marks the slot before the caller writes, since writes through the span can't be seen.
    // SendBound clears the mark, so each new round of writes needs a new call.
    std::span<Element> Change(int iSlot)
    {
        if (!IsUsed(iSlot))
            return {};
        aSlots[iSlot].bChanged = true;
        return aSlots[iSlot].copy;
    }

    // A short fill replaces only the front: 4 elements into a copy of 10 leave the last 6 as they
    // were. The size is checked before Change, so a refused fill causes no resend.
    int Fill(int iSlot, std::span<const Element> elements)
    {
        if (!IsUsed(iSlot) || elements.size() > aSlots[iSlot].copy.size())
            return 1;
        std::copy(elements.begin(), elements.end(), Change(iSlot).begin());
        return 0;
    }

    // A bad slot also unbinds the last one, so that later draws fail instead of using the wrong
    // contents.
    int Bind(int iSlot)
    {
        iBound = IsUsed(iSlot) ? iSlot : NO_DEVICE_SLOT;
        return IsUsed(iSlot) ? 0 : 1;
    }

    std::span<const Element> Bound() const { return IsUsed(iBound) ? aSlots[iBound].copy : std::span<const Element>(); }

    GfxBuffer SendBound()
    {
        Slot& slot = aSlots[iBound];
        // A buffer just made has no contents, so the copy is sent even if nobody has written to it
        // since the last one was forgotten.
        if (slot.buffer == 0) {
            slot.buffer = Gfx_CreateBuffer();
            slot.bChanged = true;
            Log_Write("KelmoDevD3D: Create %s[d3d] %8.8X\n", pszName, slot.buffer);
        }
        if (slot.bChanged) {
            Gfx_FillBuffer(slot.buffer, {reinterpret_cast<const std::uint8_t*>(slot.copy.data()),
                                         slot.copy.size() * sizeof(Element)});
            slot.bChanged = false;
        }
        return slot.buffer;
    }

    int Destroy(int iSlot)
    {
        if (!IsUsed(iSlot))
            return 1;
        Log_Write("KelmoDevD3D: Destroy %s %d\n", pszName, iSlot);
        // Has to come before ForgetDeviceObject, which zeroes the handle.
        if (aSlots[iSlot].buffer != 0)
            Gfx_DestroyBuffer(aSlots[iSlot].buffer);
        ForgetDeviceObject(iSlot);
        aSlots[iSlot] = {};
        if (iBound == iSlot)
            iBound = NO_DEVICE_SLOT;
        return 0;
    }

    void DestroyAll()
    {
        for (int iSlot = 0; iSlot < SLOT_COUNT; ++iSlot)
            Destroy(iSlot);
    }

    void ForgetDeviceObjects()
    {
        for (int iSlot = 0; iSlot < SLOT_COUNT; ++iSlot) {
            if (IsUsed(iSlot))
                ForgetDeviceObject(iSlot);
        }
    }

private:
    struct Slot {
        bool bUsed = false;
        std::vector<Element> copy;
        GfxBuffer buffer = 0;
        bool bChanged = false; ///< since the copy was last sent
    };

    void ForgetDeviceObject(int iSlot)
    {
        Log_Write("KelmoDevD3D: Free %s %d\n", pszName, iSlot);
        aSlots[iSlot].buffer = 0;
    }

    const char* pszName;
    std::array<Slot, SLOT_COUNT> aSlots;
    int iBound = NO_DEVICE_SLOT;
};

BufferTable<DeviceVertex, VERTEX_BUFFER_SLOT_COUNT> vertexBuffers("vbuf");
BufferTable<std::uint16_t, INDEX_BUFFER_SLOT_COUNT> indexBuffers("ibuf");

} // namespace

int KelmoDevD3D_CreateVertexBuffer(int iVertexCount, int& iSlot)
{
    return vertexBuffers.Create(iVertexCount, iSlot);
}

int KelmoDevD3D_FillVertexBuffer(int iSlot, std::span<const DeviceVertex> vertices)
{
    return vertexBuffers.Fill(iSlot, vertices);
}

std::span<DeviceVertex> KelmoDevD3D_LockVertexBuffer(int iSlot)
{
    return vertexBuffers.Change(iSlot);
}

int KelmoDevD3D_UnlockVertexBuffer(int iSlot)
{
    // Nothing is sent here: locking has already marked the slot through Change.
    return vertexBuffers.IsUsed(iSlot) ? 0 : 1;
}

int KelmoDevD3D_SetVertexBuffer(int iSlot)
{
    return vertexBuffers.Bind(iSlot);
}

int KelmoDevD3D_DestroyVertexBuffer(int iSlot)
{
    return vertexBuffers.Destroy(iSlot);
}

int KelmoDevD3D_CreateIndexBuffer(int iIndexCount, int& iSlot)
{
    return indexBuffers.Create(iIndexCount, iSlot);
}

int KelmoDevD3D_FillIndexBuffer(int iSlot, std::span<const std::uint16_t> indices)
{
    return indexBuffers.Fill(iSlot, indices);
}

int KelmoDevD3D_SetIndexBuffer(int iSlot)
{
    return indexBuffers.Bind(iSlot);
}

int KelmoDevD3D_DestroyIndexBuffer(int iSlot)
{
    return indexBuffers.Destroy(iSlot);
}

void Buffers_ForgetDeviceObjects()
{
    indexBuffers.ForgetDeviceObjects();
    vertexBuffers.ForgetDeviceObjects();
}

void Buffers_DestroyAll()
{
    indexBuffers.DestroyAll();
    vertexBuffers.DestroyAll();
}

std::span<const DeviceVertex> Buffers_GetBoundVertices()
{
    return vertexBuffers.Bound();
}

std::optional<BoundBuffers> Buffers_PrepareFaces(int iFirstFace, int iFaceCount)
{
    const std::span<const std::uint16_t> indices = indexBuffers.Bound();
    // Subtracting avoids the overflow that adding first face and count could cause. 12 indices
    // make 4 faces, so first face 3 with count 2 fails, as 2 > 4 - 3.
    if (iFirstFace < 0 || iFaceCount <= 0 || iFaceCount > std::ssize(indices) / 3 - iFirstFace)
        return std::nullopt;
    const auto drawn = indices.subspan(iFirstFace * 3, iFaceCount * 3);
    // The largest index speaks for all of them. With no vertex buffer bound the size is 0 and this
    // fails too, so both SendBound calls below have a used slot.
    if (*std::max_element(drawn.begin(), drawn.end()) >= vertexBuffers.Bound().size())
        return std::nullopt;
    return BoundBuffers{vertexBuffers.SendBound(), indexBuffers.SendBound()};
}

// Chooses a palette by splitting, again and again, the cluster of colours that its mean fits worst.
#include "datagen/formats/ImageWriter.h"
#include "engine/models/ImageLayout.h"

#include <algorithm>

namespace {

/// How much an error in blue, green and red shows.
constexpr int CHANNEL_WEIGHTS[3] = {1, 4, 2};

struct Shade {
    std::uint32_t uColor;
    int nPixels;
};

// Some of the shades with their weighted mean, how badly it fits them, and where to split them.
// The mean starts as opaque black because Measure ORs the channels into it.
struct Cluster {
    std::span<Shade> shades;
    std::uint32_t uMean = 0xFF000000;
    double fError = 0;
    int iWidestChannel = 0;
    double fSplitAt = 0;
};

// Channel 0 is blue, 1 green and 2 red, in the order of CHANNEL_WEIGHTS.
int Channel(std::uint32_t uColor, int iChannel)
{
    return uColor >> 8 * iChannel & 0xFF;
}

// Besides low alpha, near magenta counts: the mask drops the two lowest bits of each channel, so
// 0xFFFD02FE is transparent too.
bool IsTransparent(std::uint32_t uPixel)
{
    return !(uPixel & 0x80000000) || (uPixel & 0xFCFCFC) == 0xFC00FC;
}

/// The opaque colours, in ascending order.
std::vector<Shade> CountShades(const Image& image)
{
    std::vector<std::uint32_t> colors;
    for (const std::uint32_t uPixel : image.pixels) {
        if (!IsTransparent(uPixel))
            colors.push_back(uPixel | 0xFF000000);
    }
    std::ranges::sort(colors);
    std::vector<Shade> shades;
    for (const std::uint32_t uColor : colors) {
        if (shades.empty() || shades.back().uColor != uColor)
            shades.push_back({uColor, 0});
        ++shades.back().nPixels;
    }
    return shades;
}

// Needs at least one shade, or the mean would divide by zero.
Cluster Measure(std::span<Shade> shades)
{
    Cluster cluster = {shades};
    double fWidest = -1;
    for (int iChannel = 0; iChannel < 3; ++iChannel) {
        double fCount = 0, fSum = 0, fSquares = 0;
        for (const Shade& shade : shades) {
            const double fValue = Channel(shade.uColor, iChannel);
            fCount += shade.nPixels;
            fSum += shade.nPixels * fValue;
            fSquares += shade.nPixels * fValue * fValue;
        }
        // The sum of squared distances from the mean, found in one pass: single pixels of 10 and
        // 20 give 500 - 30 * 15 = 50, before the channel's weight.
        const double fMean = fSum / fCount, fError = CHANNEL_WEIGHTS[iChannel] * (fSquares - fSum * fMean);
        cluster.uMean |= static_cast<std::uint32_t>(fMean + 0.5) << 8 * iChannel;
        cluster.fError += fError;
        if (fError > fWidest) {
            fWidest = fError;
            cluster.iWidestChannel = iChannel;
            cluster.fSplitAt = fMean;
        }
    }
    return cluster;
}

// The shades are taken by value because partition reorders them, while Image_Quantize still
// searches its own sorted list.
std::vector<std::uint32_t> ChooseColors(std::vector<Shade> shades, std::size_t count)
{
    if (shades.empty())
        return {};
    std::vector<Cluster> clusters = {Measure(shades)};
    while (clusters.size() < count) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::fError);
        const std::span<Shade> all = worst.shades;
        // A single shade has no error. If it is the worst, no cluster has any, and the palette is
        // already exact.
        if (all.size() == 1)
            break;
        // Neither side comes out empty, as the mean lies above the channel's lowest value and not
        // above its highest. Values 10, 20 and 60, one pixel each, split at 30 into two shades and
        // one.
        const auto upper = std::ranges::partition(
            all, [&](const Shade& shade) { return Channel(shade.uColor, worst.iWidestChannel) < worst.fSplitAt; });
        // `worst` refers into the vector, so it is replaced before push_back, which may move the
        // clusters.
        worst = Measure(all.first(all.size() - upper.size()));
        clusters.push_back(Measure(all.last(upper.size())));
    }
    std::vector<std::uint32_t> colors;
    for (const Cluster& cluster : clusters)
        colors.push_back(cluster.uMean);
    return colors;
}

// Needs at least one colour; the first of equally near ones wins. Being off by 3 in green costs
// 36, more than 5 in blue at 25.
std::size_t FindNearest(std::span<const std::uint32_t> colors, std::uint32_t uColor)
{
    const auto distance = [uColor](std::uint32_t uOther) {
        int iSum = 0;
        for (int iChannel = 0; iChannel < 3; ++iChannel) {
            const int iDifference = Channel(uColor, iChannel) - Channel(uOther, iChannel);
            iSum += CHANNEL_WEIGHTS[iChannel] * iDifference * iDifference;
        }
        return iSum;
    };
    return std::ranges::min_element(colors, {}, distance) - colors.begin();
}

} // namespace

IndexedImage Image_Quantize(const Image& image)
{
    IndexedImage indexed;
    if (std::ranges::any_of(image.pixels, IsTransparent))
        indexed.palette.push_back(IMAGE_MAGENTA);
    // Either 0, or 1 when magenta holds the first entry and leaves one fewer for the opaque
    // colours.
    const std::size_t firstOpaque = indexed.palette.size();

    const std::vector<Shade> shades = CountShades(image);
    const std::vector<std::uint32_t> colors = ChooseColors(shades, PALETTE_ENTRY_COUNT - firstOpaque);
    indexed.palette.insert(indexed.palette.end(), colors.begin(), colors.end());

    Bytes indexOfShade;
    for (const Shade& shade : shades)
        indexOfShade.push_back(static_cast<std::uint8_t>(firstOpaque + FindNearest(colors, shade.uColor)));
    for (const std::uint32_t uPixel : image.pixels) {
        // The search relies on the ascending order from CountShades. A transparent pixel may find
        // nothing, so its result must not be used; it gets index 0, which is magenta.
        const auto found = std::ranges::lower_bound(shades, uPixel | 0xFF000000, {}, &Shade::uColor);
        indexed.indices.push_back(IsTransparent(uPixel) ? 0 : indexOfShade[found - shades.begin()]);
    }
    return indexed;
}

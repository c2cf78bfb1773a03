// A map from ids to records, kept as sorted arrays: the statistics of a season's thousands of players. Every line a
// game adds, merges or clears starts with a look-up by id, and a search through one small array of ids stays in a few
// cache lines where a tree of separately allocated nodes costs a cache miss at each of its dozen levels. New ids come
// seldom (a draft, the All-Stars) and mostly at the end. A map of one game's few players, whose ids are two clubs'
// runs far apart, finds them through a small table by id instead.
//
// Unlike a tree, making or removing an entry moves the others: no reference, pointer or iterator into the map
// survives an insertion or an erasure. The ids must not be changed through an iterator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

template <class Value>
class FlatIdMap {
public:
    using value_type = std::pair<int, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }

    void clear()
    {
        ids.clear();
        entries.clear();
        places.clear();
    }

    iterator lower_bound(int id) { return entries.begin() + Place(id); }
    const_iterator lower_bound(int id) const { return entries.begin() + Place(id); }

    iterator find(int id)
    {
        const std::size_t i = Place(id);
        return IsAt(i, id) ? entries.begin() + i : entries.end();
    }
    const_iterator find(int id) const
    {
        const std::size_t i = Place(id);
        return IsAt(i, id) ? entries.begin() + i : entries.end();
    }

    bool contains(int id) const { return IsAt(Place(id), id); }
    std::size_t count(int id) const { return contains(id) ? 1 : 0; }

    Value& at(int id) { return const_cast<Value&>(std::as_const(*this).at(id)); }
    const Value& at(int id) const
    {
        const auto found = find(id);
        if (found == end())
            throw std::out_of_range("FlatIdMap::at: no such id");
        return found->second;
    }

    /// Makes the id's value from the arguments unless the id is there already, like std::map's.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(int id, Args&&... args)
    {
        const std::size_t i = Place(id);
        if (IsAt(i, id))
            return {entries.begin() + i, false};
        return {MakeAt(i, id, std::forward<Args>(args)...), true};
    }

    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }

    /// Most calls find the id, as a game adds to those whose nodes it has: the look-up stays in the caller.
    Value& operator[](int id)
    {
        const std::size_t i = Place(id);
        return IsAt(i, id) ? entries[i].second : MakeAt(i, id)->second;
    }

    std::size_t erase(int id)
    {
        const std::size_t i = Place(id);
        if (!IsAt(i, id))
            return 0;
        ids.erase(ids.begin() + i);
        entries.erase(entries.begin() + i);
        TabulatePlaces();
        return 1;
    }

    iterator erase(const_iterator first, const_iterator last)
    {
        const auto iFirst = first - entries.cbegin();
        const auto iLast = last - entries.cbegin();
        ids.erase(ids.begin() + iFirst, ids.begin() + iLast);
        const auto next = entries.erase(first, last);
        TabulatePlaces();
        return next;
    }

    /// Gives the entries, in order, the ids, which must rise: values past the last id go, and ids past the last value
    /// get new ones. The values that stay keep whatever they hold, such as room reserved in them.
    void renumber(std::span<const int> risingIds)
    {
        entries.resize(risingIds.size());
        ids.assign(risingIds.begin(), risingIds.end());
        for (std::size_t i = 0; i < ids.size(); i++)
            entries[i].first = ids[i];
        TabulatePlaces();
    }

private:
    /// Where the id is or would go: the first place whose id is not less. Each halving picks its side without a
    /// branch, since which side it takes is as good as random and a mispredicted branch costs more than the compare.
    std::size_t Place(int id) const
    {
        if (ids.empty())
            return 0;
        const std::size_t iFromFirst = static_cast<std::size_t>(id) - static_cast<std::size_t>(ids.front());
        if (iFromFirst < places.size() && places[iFromFirst] != NOT_TABLED)
            return places[iFromFirst];
        // A league numbers its players one after another, and few ever leave the map, so the id is mostly found as
        // far from the first as its number is from the first's: one compare in place of a dozen halvings.
        if (iFromFirst < ids.size() && ids[iFromFirst] == id)
            return iFromFirst;
        const int* pFirst = ids.data();
        for (std::size_t n = ids.size(); n > 1; n -= n / 2)
            pFirst = pFirst[n / 2] < id ? pFirst + n / 2 : pFirst;
        return static_cast<std::size_t>(pFirst - ids.data()) + (*pFirst < id ? 1 : 0);
    }
    bool IsAt(std::size_t i, int id) const { return i < ids.size() && ids[i] == id; }

    template <class... Args>
    [[gnu::noinline]] iterator MakeAt(std::size_t i, int id, Args&&... args)
    {
        ids.insert(ids.begin() + i, id);
        const auto made = entries.emplace(entries.begin() + i, std::piecewise_construct, std::forward_as_tuple(id),
                                          std::forward_as_tuple(std::forward<Args>(args)...));
        TabulatePlaces();
        return made;
    }

    /// A game's scorer and managers find its players in its map many times a pitch, where a search of fifty ids
    /// takes six halvings, each waiting on the one before. Every change of the ids tabulates again, which for so few
    /// costs less than the searches it saves; the season's thousands keep to their search.
    void TabulatePlaces()
    {
        places.clear();
        if (ids.empty() || ids.size() > MOST_TABLED_ENTRIES)
            return;
        const auto nSpan = static_cast<long long>(ids.back()) - ids.front() + 1;
        if (nSpan > MOST_TABLED_SPAN)
            return;
        places.assign(static_cast<std::size_t>(nSpan), NOT_TABLED);
        for (std::size_t i = 0; i < ids.size(); i++)
            places[static_cast<std::size_t>(ids[i] - ids.front())] = static_cast<std::uint8_t>(i);
    }

    static constexpr std::size_t MOST_TABLED_ENTRIES = 254;
    static constexpr long long MOST_TABLED_SPAN = 8192;
    static constexpr std::uint8_t NOT_TABLED = 255;

    std::vector<int> ids; ///< The entries' ids again, where a search reads nothing else.
    std::vector<value_type> entries;
    std::vector<std::uint8_t> places; ///< By id less the first id: the entry's place, or NOT_TABLED; often empty.
};

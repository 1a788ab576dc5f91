// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "registry_memo.h"

#include "services/game_search.h"
#include "services/registry.h"
#include "services/registry_names.h"
#include "services/wine_prefix.h"

#include <QString>

// The finder's tests run twice: as they are, with no cache, and as their
// _cached runs (GRV_TEST_WARM_CACHE set), where each search is first made
// once, and what it learned forgotten but for the cache file it wrote, so
// that the search under test answers from that file.

inline bool warmCacheRun() {
    return qEnvironmentVariableIsSet("GRV_TEST_WARM_CACHE");
}

// The places the programs look in at start, as they take them.
inline PrefixPlaces programPlaces() {
    return {registryIniValue(RegistryNames::wineKey, RegistryNames::winePrefix).value_or(QString()),
            qEnvironmentVariable("WINEPREFIX"), qEnvironmentVariable("HOME")};
}

// In a _cached run, a search of places that fills the cache file.
inline void warmFinderCache(const PrefixPlaces& places = programPlaces()) {
    if (!warmCacheRun())
        return;
    searchGame(places, SearchReach::Everywhere);
    RegistryMemo::forget();
}

inline GameSearch finderSearch(const PrefixPlaces& places,
                               SearchReach reach = SearchReach::Everywhere) {
    warmFinderCache(places);
    return searchGame(places, reach);
}

inline QString finderPrefix(const PrefixPlaces& places) {
    warmFinderCache(places);
    return findGamePrefix(places);
}

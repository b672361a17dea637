#pragma once
// The catalogue's skeleton files parsed ahead on a worker (Prefetch.h) once the catalogues are
// loaded, so a level's first frame does not parse its rigs; the catalogue takes a skeleton when it
// is first looked up and logs its faults then.

#include <vector>

#include "engine/assets/AssetFault.h"
#include "engine/assets/Prefetch.h"
#include "engine/assets/SkeletonData.h"

namespace engine {

// One skeleton file read and parsed, its faults in the order found and not logged.
struct SkeletonFile {
    bool readable = false;  // false: the file could not be read (data and faults empty)
    SkeletonData data;
    std::vector<AssetFault> faults;
};

using SkeletonPrefetch = Prefetch<SkeletonFile>;

}  // namespace engine

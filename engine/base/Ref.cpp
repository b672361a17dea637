/*
 * Builds the NullRefError message and throws it, outside the Ref template.
 */
#include "engine/base/Ref.h"

namespace engine {

void ThrowNullRef(const char* typeName) {
    throw NullRefError(std::string("NullReferenceException: reference to ") + typeName +
                       " is null or destroyed");
}

}  // namespace engine

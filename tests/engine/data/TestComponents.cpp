/*
 * Registers the data tests' components with the engine's type registry, one macro each at file
 * scope, so that test templates can name them.
 */
#include "tests/engine/data/DataTestSupport.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(datatest::Target)
ENGINE_REGISTER_COMPONENT(datatest::SpecialTarget)
ENGINE_REGISTER_COMPONENT(datatest::KindsProbe)
ENGINE_REGISTER_COMPONENT(datatest::SkeletonHolder)
ENGINE_REGISTER_COMPONENT(datatest::AnimationUser)
ENGINE_REGISTER_COMPONENT(datatest::Pointer)
ENGINE_REGISTER_COMPONENT(datatest::Needy)
ENGINE_REGISTER_COMPONENT(datatest::Recorder)
ENGINE_REGISTER_COMPONENT(datatest::Thrower)

// Which of a pool's two lists: the idle items or the handed-out ones.
#pragma once

namespace ORBA::Core::Collection::IntrusivePool::Type {

enum class ListType { Free = 0, Used = 1 };

}  // namespace ORBA::Core::Collection::IntrusivePool::Type

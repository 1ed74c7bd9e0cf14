# Box2D stays behind the physics components: fails (and names the files) when
# a source outside them includes a Box2D header or engine/physics/internal/PhysicsInternal.h.
# The benches that measure the engine against bare Box2D may do both.
#   cmake -DROOT=<source dir> -P cmake/CheckPhysicsIncludes.cmake
cmake_minimum_required(VERSION 3.25)
set(allowed
  engine/physics/internal/Physics.cpp engine/physics/internal/PhysicsColliders.cpp engine/physics/internal/PhysicsHinge.cpp engine/physics/internal/PhysicsRigidbody.cpp
  engine/physics/internal/PhysicsInternal.h
  bench/BareWorld.h bench/PhysicsBench.cpp bench/FrameTimeBench.cpp bench/PhysicsMatchBench.cpp)
set(folders app arenas bench engine flow foundation fuzz kit match platform scenes screens services tests ui web wrestlers)
set(globs)
foreach(folder ${folders})
  list(APPEND globs "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.cc")
endforeach()
file(GLOB_RECURSE sources RELATIVE "${ROOT}" ${globs})
set(offenders)
foreach(source ${sources})
  if(source IN_LIST allowed)
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](box2d/|Box2D/|engine/physics/internal/PhysicsInternal\\.h)")
  if(hits)
    list(APPEND offenders "${source}: ${hits}")
  endif()
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources found under ${ROOT}")
endif()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "Box2D outside the physics components:\n  ${text}")
endif()
message(STATUS "${count} sources checked: Box2D stays behind the physics components")

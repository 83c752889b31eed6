#include "engine/core/object.h"

namespace engine {

Object::~Object() { MarkDead(); }

}  // namespace engine

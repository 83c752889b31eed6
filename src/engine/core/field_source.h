#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Object;
class Resources;

// Where a declared field's value comes from when a scene is read: an attribute's text, or a child
// element for lists and records. The scene reader implements it; codecs only read through it.
class FieldNode {
 public:
  virtual ~FieldNode() = default;
  virtual std::optional<std::string_view> Attribute(std::string_view name) const = 0;
  virtual std::vector<const FieldNode*> Children() const = 0;
  virtual std::string_view Tag() const = 0;
  virtual std::string_view Text() const = 0;
  virtual std::string Where() const = 0;  // "file:line", for errors
};

struct FieldInput {
  std::optional<std::string_view> text;  // an attribute, when the value is given inline
  const FieldNode* node = nullptr;       // a child element, when the value has structure
  std::string where;
};

// What resolving a value may need: other objects of the scene by id, and assets by name.
struct ParseContext {
  virtual ~ParseContext() = default;
  virtual GameObject* FindObject(std::string_view id) const = 0;
  virtual Resources& Assets() const = 0;
};

// Maps the objects of a cloned tree to their copies, so references inside the tree follow the copy
// and references outside it stay.
struct CloneMap {
  virtual ~CloneMap() = default;
  virtual Object* Remap(Object* original) const = 0;
};

}  // namespace engine

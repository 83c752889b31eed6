#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"

namespace Kestrune::Tumbleyard::UI {

// Rescales its object once, when it starts, on a tall screen (see tall_screen.h).
class IPhoneXScaler : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "IPhoneXScaler";
  static void Describe(engine::TypeBuilder<IPhoneXScaler>& t) {
    t.Field("iPhoneXScale", &IPhoneXScaler::m_iPhoneXScale)
        .Field("tallScale", &IPhoneXScaler::m_1Point9Scale)
        .Field("iPhoneXOnly", &IPhoneXScaler::m_biPhoneXOnly);
  }

  void Start() override;

  glm::vec3 m_iPhoneXScale{1, 1, 1};
  // Taken instead of the scale above unless it is the zero vector.
  glm::vec3 m_1Point9Scale{0, 0, 0};
  // On, the object is never rescaled.
  bool m_biPhoneXOnly = false;
};

}  // namespace Kestrune::Tumbleyard::UI

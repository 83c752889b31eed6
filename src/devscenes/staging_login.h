#pragma once

#include <string_view>

#include "devscenes/staging_sign_in.h"

namespace Kestrune::Tumbleyard::Staging {

// Signs in, shows the player's name, ID, picture and coins, and logs the friend list.
class StagingLogin : public StagingSignIn {
 public:
  static constexpr std::string_view kTypeName = "StagingLogin";
  static void Describe(engine::TypeBuilder<StagingLogin>& type);

 protected:
  void _onReady() override;
  void _onSignedIn() override;
};

}  // namespace Kestrune::Tumbleyard::Staging

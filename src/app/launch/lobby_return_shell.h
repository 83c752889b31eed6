#pragma once

#include <cstdint>

namespace app {

// What the way back to the lobby touches around the wallet.
class LobbyReturnShell {
 public:
  virtual ~LobbyReturnShell() = default;

  virtual void ShowConnectingOverlay() = 0;
  // Overlay, searching dialog and match screen go, music stops and the lobby comes.
  virtual void BringBackLobby() = 0;
  virtual void RedrawInventory(bool smooth) = 0;
  // The coins the local player won in the match just over.
  virtual std::int64_t LocalPlayerReward() = 0;
  virtual bool HasRated() = 0;
  virtual void ShowRatingDialog() = 0;
  // Level, experience and medal animate, the open profile is rebuilt and a new medal announced.
  virtual void RefreshProfileViews() = 0;
  // Pending dialogs, lobby-only ones included, and the lobby music.
  virtual void _onBackToLobby() = 0;
};

}  // namespace app

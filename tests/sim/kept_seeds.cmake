# seed:plain or seed:faults, one for each fault the simulation found; the comment says which.
set(sim_kept_seeds
  2:plain  # an automatic roll refused while the last move was in flight was never asked for again
  5050:faults  # a rejoin sequence that ran out of attempts stayed marked as running into the next match
  5053:faults  # a finished match whose other seats had left never showed its end screen
  2001:faults  # a player back after the seating found no seat: one held a computer seat of this device that never got in
  2011:faults  # a device back from a drop kept the board it had before it, without the moves made while it was away
  300:plain  # a pawn was hidden mid-walk by the move before it, which took the engine's home for its own
)

# seed:plain or seed:faults, one for each fault the simulation found; the comment says which.
set(sim_kept_seeds
  2:plain  # an automatic roll refused while the last move was in flight was never asked for again
  5050:faults  # a rejoin sequence that ran out of attempts stayed marked as running into the next match
  5053:faults  # a finished match whose other seats had left never showed its end screen
  2001:faults  # a player back after the seating found no seat: one held a computer seat of this device that never got in
  2011:faults  # a device back from a drop kept the board it had before it, without the moves made while it was away
  300:plain  # a pawn was hidden mid-walk by the move before it, which took the engine's home for its own
  2029:faults  # computer seats that dropped with their device while seating never came back, and the table never filled
  2095:faults  # a drop before the device was told it had entered its table was checked as a drop to rejoin
  2013:faults  # a drop after the player had won was counted as quitting, and its prize as a payment to a quitter
  1045:plain  # a computer seat owed a roll by its kill reported done instead, and the table stood still
  2026:faults  # a device back from a drop dropped the moves of the turn that had begun while it was away
  3344:faults  # a short drop of a device ended a long one that overlapped it
  2706:faults  # a device away while its table was seated never saw the Ready and waited for ever
  3022:faults  # the animation queue waited for ever on the walk of a seat that had left
  3139:faults  # a master that dropped as the table filled came back to a table that nobody seated
  1158:plain  # a fifth roll left from before a token went home made the seat's rolls read as broken
  2334:faults  # a computer seat refused on its way back left the turns of its returned device waiting for ever
  3108:faults  # a player who quit between the seating and the Ready left the other to play on alone
  2408:faults  # a player who left the board while it was being rejoined was taken back to the table
  3791:faults  # a table whose master was gone between its seating and its Ready stayed closed and was never filled
  3735:faults  # a device back from a drop kept the seats of players who had left meanwhile, and played on alone
)

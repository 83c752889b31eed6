# seed:plain or seed:faults, one for each fault the simulation found; the comment says which.
set(sim_kept_seeds
)

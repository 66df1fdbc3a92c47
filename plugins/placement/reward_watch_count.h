// The number of rewarded ads watched on this UTC day, and its milestones.
#pragma once

namespace brisko {

// Counts one more, and reports each milestone once a day.
void AddRewardWatchCount();

}  // namespace brisko

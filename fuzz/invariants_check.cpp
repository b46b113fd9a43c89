/*
 * Runs the state's own invariant check first, and only if that passes compares each skill's USE
 * label with the stock number the state holds. On the first mismatch it prints the reason to
 * standard error and aborts.
 */
#include "invariants_check.h"

#include <cstdio>
#include <cstdlib>

#include "state/invariants.h"
#include "state/texts.h"

namespace sledloop::fuzz {

void checkInvariants(const HeadlessGame& game) {
    std::string broken = brokenInvariant(game.state);
    // The `broken.empty()` test ends the loop at the first bad label, so only one reason is ever
    // reported.
    for (int k = 0; k < kSkillCount && broken.empty(); ++k) {
        const NumberText shown(game.state.SkillStock[k]);
        if (game.ports.labelText(useLabel(k)) != shown.view()) {
            broken = "USE(" + std::to_string(k) + ") shows \"" +
                     std::string(game.ports.labelText(useLabel(k))) + "\", stock is " +
                     std::string(shown.view());
        }
    }
    if (broken.empty()) return;
    std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
    std::abort();
}

}  // namespace sledloop::fuzz

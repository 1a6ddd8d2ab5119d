#include "radio/link/link_state.h"

namespace vesparin {
namespace {
LinkState g_link;
}  // namespace

LinkState& Link() { return g_link; }
void ResetLinkState() { g_link = LinkState{}; }

}  // namespace vesparin

/*
 * Holds the one process-wide hooks pointer, which is null until SetTestHooks is called.
 */
#include "platform/ui/detail/TestHooks.h"

namespace ui::detail {
namespace {

TestHooks* g_Hooks = nullptr;

}  // namespace

void SetTestHooks(TestHooks* hooks) {
    g_Hooks = hooks;
}

TestHooks* GetTestHooks() {
    return g_Hooks;
}

}  // namespace ui::detail

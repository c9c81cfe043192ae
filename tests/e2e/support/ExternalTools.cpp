/*
 * Looks programs up on the PATH and runs command lines synchronously through GLib, succeeding only
 * on a zero exit status.
 */
#include "tests/e2e/support/ExternalTools.h"

#include <glib.h>

namespace qx::e2e {

bool HasTool(const char* name) {
    gchar* path = g_find_program_in_path(name);
    g_free(path);
    return path != nullptr;
}

bool RunTool(const std::string& command) {
    gint status = 0;
    return g_spawn_command_line_sync(command.c_str(), nullptr, nullptr, &status, nullptr) && status == 0;
}

}  // namespace qx::e2e

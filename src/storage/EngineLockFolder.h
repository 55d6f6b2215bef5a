#pragma once

// The embedded engine keeps its lock files in FIREBIRD_LOCK, by default a folder that only root may
// create. When the variable is unset, point it at a private folder of the current user.
void prepareEngineLockFolder();

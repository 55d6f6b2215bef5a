#pragma once

#include "storage/DatabaseError.h"

#include <cstdint>

// What an engine status vector (isc_arg_… items ending in isc_arg_end) says went wrong, judged by its
// error codes and the operating system's error number, never by its texts.
DatabaseError::Kind engineFailureKind(const std::intptr_t *status);

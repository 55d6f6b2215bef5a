// Must not build: the league works on results handed to it and never sees the database.
#include "storage/Database.h"

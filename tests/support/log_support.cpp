// Test helpers live in tests/support; this file keeps the support library non-empty.
#include "platform/log.h"

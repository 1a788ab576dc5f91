// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratch_names.h"

namespace scratch_names {

// Windows' process ids are multiples of four: this one is no process.
qint64 endedProcessId() {
    return 999999;
}

} // namespace scratch_names

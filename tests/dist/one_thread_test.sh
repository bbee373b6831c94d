#!/bin/sh

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Everything of the program's own runs on the GUI thread: neither the program
# nor its launcher calls anything that starts a thread. The toolkit may start
# threads of its own from its libraries; a thread the program started would
# show as one of these among what its executable takes from them.
# Usage: one_thread_test.sh <executable>...
set -eu

starters='pthread_create|thrd_create|std::thread::_M_start_thread|std::jthread|QThread::start|QThread::create|QThreadPool::|QtConcurrent::'
for executable in "$@"; do
    [ -f "$executable" ] || { echo "FAIL: $executable is missing" >&2; exit 1; }
    found=$(nm --dynamic --demangle --undefined-only "$executable" | grep -E "$starters" || true)
    if [ -n "$found" ]; then
        echo "FAIL: $executable starts threads of its own through:" >&2
        echo "$found" >&2
        exit 1
    fi
done
echo "PASS"

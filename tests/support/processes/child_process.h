// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <chrono>
#include <functional>
#include <string>

// Runs `body` in a forked child process and gives back the text it returned,
// or a description of how the child ended when it did not return normally.
// For what must happen in another process: holding locks, dropping root,
// lowering resource limits.
std::string runInChild(const std::function<std::string()> &body);

// As runInChild, but a child still running after `limit` is killed and
// reported so, for a step that might hang: the test then fails instead.
std::string runInChildFor(std::chrono::milliseconds limit, const std::function<std::string()> &body);

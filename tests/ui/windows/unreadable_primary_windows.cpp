// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "unreadable_primary.h"

#include "support/processes/lock_holder.h"

// Keeps the month's file held through a LockHolder in LockMode::Alone from construction to
// destruction, and answers made() from that holder.
const bool UnreadablePrimary::keptWhileHeld = false;
const char *const UnreadablePrimary::name = "a primary held open with no sharing";

struct UnreadablePrimary::Held {
    Held(const std::string &path, LockMode mode) : holder(path, mode) {}
    LockHolder holder;
};

UnreadablePrimary::UnreadablePrimary(const QString &path)
    : m_held(std::make_unique<Held>(path.toStdString(), LockMode::Alone))
{}

// Defined here, after Held is complete: deleting it through unique_ptr needs the full type.
UnreadablePrimary::~UnreadablePrimary() = default;

bool UnreadablePrimary::made() const { return m_held->holder.holding(); }

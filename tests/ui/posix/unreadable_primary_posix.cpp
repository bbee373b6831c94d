// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "unreadable_primary.h"

#include "support/processes/unprivileged.h"

#include <QFile>

#include <optional>

#include <sys/stat.h>

const bool UnreadablePrimary::keptWhileHeld = true;
const char *const UnreadablePrimary::name = "a primary its user may write but not read";

struct UnreadablePrimary::Held {
    QString path;
    std::optional<ActingAsNobody> nobody;
};

UnreadablePrimary::UnreadablePrimary(const QString &path) : m_held(std::make_unique<Held>())
{
    m_held->path = path;
    ::chmod(QFile::encodeName(path).constData(), 0200);
    giveWorkingFolderToNobody();
    // Comes last: the steps above need the rights the process started with.
    m_held->nobody.emplace();
}

// Readable again, so that the test can read what is left of it.
UnreadablePrimary::~UnreadablePrimary()
{
    // Given up before the chmod, which needs the earlier rights back.
    m_held->nobody.reset();
    ::chmod(QFile::encodeName(m_held->path).constData(), 0600);
}

// Confirms the state by trying it. The existence check matters because a missing file would also
// fail to open, and would otherwise pass for an unreadable one.
bool UnreadablePrimary::made() const
{
    QFile file(m_held->path);
    return m_held->nobody->acting() && file.exists() && !file.open(QIODevice::ReadOnly);
}

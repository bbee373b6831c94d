// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/registry/scratch_registry.h"

#include <windows.h>

namespace {

// Points HKEY_CLASSES_ROOT and HKEY_CURRENT_USER of this process at two keys made under the real
// HKEY_CURRENT_USER, and undoes it in the destructor. The setters write through those two roots,
// so they reach the scratch keys only while ready() is true.
constexpr const wchar_t *scratchParent = L"Software\\Oblakan tests";

// The process id keeps tests running side by side apart; two objects in one process would share
// the key.
std::wstring scratchName()
{
    return std::wstring(scratchParent) + L"\\registry " + std::to_wstring(::GetCurrentProcessId());
}

bool setString(HKEY root, const std::wstring &key, const wchar_t *value, const std::wstring &text)
{
    // The size is in bytes with the ending null: "abc" takes (3 + 1) * 2 = 8.
    return ::RegSetKeyValueW(root, key.c_str(), value, REG_SZ, text.c_str(),
                             static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)))
        == ERROR_SUCCESS;
}

} // namespace

ScratchRegistry::ScratchRegistry()
{
    const std::wstring scratch = scratchName();
    HKEY classes = nullptr;
    HKEY user = nullptr;
    // Both keys are created before either root is redirected, and the first failure skips the
    // rest.
    m_ready = ::RegCreateKeyExW(HKEY_CURRENT_USER, (scratch + L"\\classes").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &classes, nullptr)
            == ERROR_SUCCESS
        && ::RegCreateKeyExW(HKEY_CURRENT_USER, (scratch + L"\\user").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &user, nullptr)
            == ERROR_SUCCESS
        && ::RegOverridePredefKey(HKEY_CLASSES_ROOT, classes) == ERROR_SUCCESS
        && ::RegOverridePredefKey(HKEY_CURRENT_USER, user) == ERROR_SUCCESS;
    // The redirection keeps its own reference to the keys, so these handles can be closed.
    if (classes)
        ::RegCloseKey(classes);
    if (user)
        ::RegCloseKey(user);
}

ScratchRegistry::~ScratchRegistry()
{
    ::RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, scratchName().c_str());
    // Only once no other test's scratch key is left in it.
    ::RegDeleteKeyW(HKEY_CURRENT_USER, scratchParent);
}

bool ScratchRegistry::setOpenCommand(const std::wstring &name, const std::wstring &command)
{
    // A null value name sets the key's default value.
    return setString(HKEY_CLASSES_ROOT, name + L"\\shell\\open\\command", nullptr, command);
}

bool ScratchRegistry::setUserChoice(const std::wstring &scheme, const std::wstring &progId)
{
    return setString(HKEY_CURRENT_USER,
                     L"Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\" + scheme + L"\\UserChoice",
                     L"ProgId", progId);
}

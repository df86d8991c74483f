#pragma once

class User;

namespace ormel_internal {

// The process's one User: the accounts manager, made on first use (UserManager::Instance(), which
// defines this). The library's dialogs reach the login state and the account API through it,
// below the manager that opens them.
User *current_user();

} // namespace ormel_internal

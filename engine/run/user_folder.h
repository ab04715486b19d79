// Where the player's files and the log live. With user folders on:
// "<XDG data home>/QuarrowGames/<app>", else "<XDG config home>/QuarrowGames/<app>", else
// "<working dir>/userdata"; with them off always "<working dir>/userdata". A candidate is
// taken when a new file can be created in it (created first when missing); no existing
// file is ever touched.
#pragma once

#include <string>

std::string Q_FindUserDataFolder(bool userFolders, const char* appName, const std::string& cwd);

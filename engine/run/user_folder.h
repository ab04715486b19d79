// Where the player's files and the log live. With user folders on:
// "<XDG data home>/QuarrowGames/<app>", else "<XDG config home>/QuarrowGames/<app>"; with
// them off "<working dir>/userdata". A candidate is taken when a new file can be created
// in it (created first when missing); no existing file is ever touched. The folder of the
// shipped defaults is never a fallback: with no usable folder the answer is "" and the
// program runs without saving.
#pragma once

#include <string>
#include <vector>

// notes, when given, receives why each candidate before the chosen one was passed over.
std::string Q_FindUserDataFolder(bool userFolders, const char* appName, const std::string& cwd,
                                 std::vector<std::string>* notes = nullptr);

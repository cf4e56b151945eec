#pragma once
// The shared module's file and sound routines. Every level-file access and
// every sound of the program goes through these three.
#include <cstdint>
#include <string>

// The value of Key in Section of the profile file File (a full path), or the
// empty text; at most 254 characters come back.
std::string ReadINI(const std::string& Section, const std::string& Key, const std::string& File);

// Writes Value under Key in Section of File, creating file and section as
// needed. Returns nonzero when written, 0 when the write failed.
std::int16_t WriteINI(const std::string& Section, const std::string& Key, const std::string& Value,
                      const std::string& File);

// Plays "<application folder>\<Name>.wav" asynchronously; a name that would
// leave the application folder plays nothing.
void PlayWave(const std::string& Name);

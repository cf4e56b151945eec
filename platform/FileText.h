#pragma once
// Texts kept as the level files hold them, bytes, and shown as Qt text. Files
// written today are UTF-8; files written where the levels come from hold
// Windows-1252 (the Western ANSI code page), which cannot be told apart by a
// marker, only by whether the bytes are valid UTF-8.
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// The text that a value's bytes stand for: UTF-8 when the value is valid
// UTF-8, else Windows-1252, read as Windows reads it (its five unassigned
// bytes become the control characters of the same number). A value that is
// UTF-8 with letters beyond ASCII but for a last letter cut off, as a read
// that stops at its buffer's end leaves it, is UTF-8 without that piece.
QString FileText(std::string_view bytes);

// The same text as UTF-8 bytes, for code that cuts a value into parts before
// drawing them: the value as a whole decides how it is read.
std::string FileTextUtf8(std::string_view bytes);

// The bytes a file keeps for a text the user typed: UTF-8.
std::string TypedBytes(const QString& text);

// Puts a widget's text into a value the logic keeps, unless the text is what
// the value already shows: an untouched value keeps its bytes, whatever their
// encoding.
void StoreTyped(std::string& value, const QString& text);

}  // namespace platform

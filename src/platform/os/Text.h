#pragma once
// Small text helpers shared by the platform and the program: the Windows code page at file
// boundaries, case folding the way Windows compares names, blank trimming and XML escaping.
#include <string>
#include <string_view>

namespace os {

// Windows-1252 bytes to UTF-8. The five bytes that code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the C1 controls of the same number, as Windows itself maps them, so that
// every byte survives a round trip.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character the code page cannot hold, or a malformed UTF-8 byte,
// becomes "?", which is what Windows writes for an unmappable character.
std::string utf8ToCp1252(std::string_view text);

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

// Number of characters (code points) of a UTF-8 text, and its first `count` characters.
std::size_t utf8Length(std::string_view text);
std::string_view utf8Prefix(std::string_view text, std::size_t count);
// The first `count` characters of bytes from outside as well-formed UTF-8: each byte that starts no
// valid sequence becomes U+FFFD. Reads no further than it keeps; `cut` tells whether bytes were left.
std::string utf8RepairedPrefix(std::string_view bytes, std::size_t count, bool* cut = nullptr);

// The name of the wide Unicode encoding a file's first bytes are in, "UTF-16" or "UTF-32", for a message;
// empty for any other (ASCII, UTF-8, a Windows code page). Told by its byte-order mark, or, saved without
// one, by the NULs beside every character of its start (a text file of ours starts with ASCII: a
// section, a date, a code): one of every two bytes for UTF-16, three of every four for UTF-32.
std::string_view wideUnicodeName(std::string_view start);

// `CortarEnNulo`: the text up to its first NUL character, or the whole text when it holds none.
std::string_view CortarEnNulo(std::string_view text);

// Upper case of the ASCII letters only (host names, switches, registry values).
std::string asciiUpper(std::string_view text);

// Upper case as the original's UCase gives it for Spanish texts: ASCII and the accented Latin-1
// letters (ñ -> Ñ, á -> Á); other characters unchanged.
std::string upperCase(std::string_view text);

// Case-insensitive equality as Windows compares file, section and key names: ASCII letters and
// the accented Latin-1 letters (á/Á, ñ/Ñ, ...) fold; everything else compares exactly.
bool equalsNoCase(std::string_view a, std::string_view b);

// Blank trimming, one function for each idea of a blank; a caller keeps the one it has always had.
// Spaces removed at both ends, as the original's Trim (tabs, CR and LF stay); Trim gives a copy.
std::string_view trimSpaces(std::string_view text);
std::string Trim(std::string_view text);

// Spaces and tabs removed at both ends, as Windows trims private-profile names and values (CR and
// LF stay).
std::string_view trimWhitespace(std::string_view text);

// Any white space of the C locale removed at both ends (space, tab, CR, LF, VT, FF): texts machines
// write, such as SQL, connection strings and XML content.
std::string_view trimAsciiWhitespace(std::string_view text);

// CR LF line ends: every LF not already preceded by CR gets one.
std::string toCrLf(std::string_view text);

// Whether xmlEscape writes the apostrophe as an entity: needed in a single-quoted attribute, not in
// an HTML body, where the mail's text keeps its apostrophes as they are.
enum class Apostrophe : bool { Escape, Keep };

// The text as XML character data or attribute value: & < > " (and ') written as entities.
std::string xmlEscape(std::string_view text, Apostrophe apostrophe = Apostrophe::Escape);

}  // namespace os
